/*
 * Adds the core services, views and components to the `TypeList` that the caller passes in, with
 * one `Add` for each group of related types. The audio types come first, from their own function,
 * which fills the same list. The code keeps no state: its whole result is what it leaves in
 * `types`.
 */
#include "core/types.h"

#include "core/audio/audio_types.h"
#include "core/console/console_view.h"
#include "core/device/app_store_handler.h"
#include "core/gate/age_gate_view.h"
#include "core/input/hardware_button_services.h"
#include "core/input/raycast_services.h"
#include "core/insights/in_app_review_controller.h"
#include "core/insights/vantel_insights.h"
#include "core/language/language_controller.h"
#include "core/language/language_variants.h"
#include "core/remote/remote_config.h"
#include "core/services/service_updater.h"
#include "core/splash/splash_screen.h"
#include "core/subtitles/subtitle_displayer.h"
#include "core/tutorial/tutorial.h"
#include "core/utils/template_lightmap_data.h"
#include "core/widgets/ozzet_widgets.h"
#include "platform/scene/schema.h"

// The directives stand inside the body, so that they do not reach the rest of the translation
// unit. Partly qualified names such as `UI::ConsoleView` are looked up through them, so another
// directive with a like-named member can make one ambiguous.
void AddCoreTypes(TypeList& types) {
  using namespace Quorrin;
  using namespace Configuration::Remote;
  using namespace Vantel::Core::Insights;

  AddAudioTypes(types);
  types.Add<Core::ServiceUpdater, Ozzet::Tutorial::Tutorial, UI::ConsoleView>();
  types.Add<Inputs::HardwareButtonService, Vantel::Inputs::VantelHardwareButtonService,
            Ozzet::Inputs::OzzetHardwareButtonService>();
  types.Add<RaycastService>();
  types.Add<S3RemoteConfig, S3RemoteConfigEditor, OzzetRemoteConfig>();
  types.Add<Insights::AgeGateView, Insights::AppStoreHandler>();
  types.Add<VantelInsights, VantelInAppReviewController>();
  types.Add<LanguageController, LanguageManager, LanguageSwitch, SwitchSpriteByLanguage,
            SwitchMaterialTextureByLanguage>();
  types.Add<UI::SplashSequence, UI::SplashScreen, InGameSplash, SubtitleDisplayer>();
  types.Add<OzzetSafeArea, OzzetButton, OzzetPassword, Vantel::Core::TemplateLightmapData>();
}
