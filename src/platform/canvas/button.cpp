/*
 * Raises the button's event when a pointer click arrives and the control is interactable.
 */
#include "platform/canvas/button.h"

#include "platform/scene/schema.h"

inline namespace Engine {

void Button::Describe(Schema<Button>& schema) { schema.Field("onClick", &Button::onClick); }

void Button::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace Engine
