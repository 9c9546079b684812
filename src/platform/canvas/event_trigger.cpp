/*
 * Forwards handler calls on an object to events. Each override raises the matching event with the
 * argument it was given, and the four events are also schema fields. Losing the selection raises
 * nothing here.
 */
#include "platform/canvas/event_trigger.h"

#include "platform/scene/schema.h"

inline namespace Engine {

void EventTrigger::Describe(Schema<EventTrigger>& schema) {
  schema.Field("onPointerDown", &EventTrigger::onPointerDown);
  schema.Field("onPointerUp", &EventTrigger::onPointerUp);
  schema.Field("onPointerClick", &EventTrigger::onPointerClick);
  schema.Field("onSelect", &EventTrigger::onSelect);
}

void EventTrigger::OnPointerDown(const PointerEvent& event) { onPointerDown.Raise(event); }
void EventTrigger::OnPointerUp(const PointerEvent& event) { onPointerUp.Raise(event); }
void EventTrigger::OnPointerClick(const PointerEvent& event) { onPointerClick.Raise(event); }
void EventTrigger::OnSelect() { onSelect.Raise(); }

}  // namespace Engine
