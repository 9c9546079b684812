#pragma once

#include "platform/canvas/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

inline namespace Engine {

/// Passes what happens to its object on to listeners, whether or not a control there is interactable.
class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public ISelectHandler {
 public:
  static void Describe(Schema<EventTrigger>& schema);

  Event<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick;
  Event<> onSelect;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnSelect() override;
};

}  // namespace Engine
