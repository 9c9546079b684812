/*
 * Adds the component types of the UI widgets to a type list. A new widget needs its header
 * included here and its type named in one of the calls.
 */
#include "ui/widgets/widget_types.h"

#include "platform/scene/schema.h"
#include "ui/widgets/animations.h"
#include "ui/widgets/audio_mixer_controller.h"
#include "ui/widgets/drag_hint.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/irregular_button.h"
#include "ui/widgets/screen_fit.h"
#include "ui/widgets/tutorial_mask.h"
#include "ui/widgets/wheel_pickers.h"

void AddWidgetTypes(TypeList& types) {
  using namespace Vantel::UI;
  types.Add<Layout::SafeArea, Layout::SafeAreaBoundsSetter, Layout::SafeAreaScrollPadding>();
  types.Add<FullScreenBackground, SetOrthographicSize, SetCameraTag>();
  types.Add<TutorialMask, IrregularButton, DragHint>();
  // WheelPicker is not listed: it serves only as the base of the date and time pickers.
  types.Add<WheelItem, EndlessWheel, FiniteWheel, WheelDatePicker, WheelTimePicker, SampleScript>();
  types.Add<AudioMixerController, Common::ButtonAnimation, AnimateScale, ImageSpriteAnimation>();
  types.Add<DownloadProgressBar, StickersNewlyCount, PortalButtonState, Utility::ImageAlphaThreshold>();
  types.Add<Scan::SelectionButton>();
}
