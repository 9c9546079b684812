/*
 * Holds what canvas components share: alignment, resizing along one axis, and the two components
 * that change the style passed down to descendants.
 */
#include "platform/canvas/canvas_component.h"

#include "platform/scene/schema.h"

inline namespace Engine {

Vec2 RoomBefore(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // Relies on the enumerators running row by row: Right is 5, so column 2 and row 1 give (1, 0.5).
  return Vec2(index % 3, index / 3) / 2.0f;
}

void CanvasComponent::Describe(Schema<CanvasComponent>& schema) { schema.NeedsRectangle(); }

void CanvasComponent::SetLength(int axis, float length) {
  Vec2 size = Frame().Size();
  // exchange returns the old length, so an unchanged one sets nothing.
  if (std::exchange(size[axis], length) != length) Frame().SetSize(size);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha);
  schema.Field("interactable", &CanvasGroup::interactable);
  schema.Field("blocksPointer", &CanvasGroup::blocksPointer);
}

void CanvasGroup::Restyle(CanvasStyle& style) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  style.tint.a *= Clamp01(alpha);
  style.blocksPointer &= blocksPointer;
}

void ClipRect::Restyle(CanvasStyle& style) const { style.clip = style.clip.Intersection(Frame().WorldRect()); }

}  // namespace Engine
