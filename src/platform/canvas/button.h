/*
 * Joins a control with the pointer click interface, and offers clicks as an event.
 */
#pragma once

#include "platform/canvas/control.h"

inline namespace Engine {

class Button : public Control, public IPointerClickHandler {
 public:
  static void Describe(Schema<Button>& schema);
  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
};

}  // namespace Engine
