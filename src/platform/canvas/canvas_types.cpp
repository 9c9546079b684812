/*
 * Registers the canvas component types with a type list in a single call. They go in as four
 * batches: canvas and event types, graphics, controls, and layouts. The types are template
 * arguments, so a new component needs its header included here as well as its name in a batch.
 */
#include "platform/canvas/canvas_types.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/event_trigger.h"
#include "platform/canvas/grid_layout.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/option_list.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void AddCanvasTypes(TypeList& types) {
  types.Add<Canvas, CanvasComponent, CanvasGroup, ClipRect, EventSystem, EventTrigger>();
  types.Add<Graphic, Image, Text>();
  types.Add<Control, Button, InputField, OptionList, ScrollView, Slider, Toggle, ToggleGroup>();
  types.Add<LayoutGroup, LinearLayout, GridLayout, HorizontalLayout, IgnoreLayout, VerticalLayout>();
}

}  // namespace Engine
