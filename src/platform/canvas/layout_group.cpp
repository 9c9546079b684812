/*
 * Places a group's children in a row or column and can size the group to fit them. FitSelf on axis
 * 0 gathers the children into a list that the later steps for both axes read, so it has to run
 * first. LinearLayout then measures and places them, using offsets that run right and down from
 * the group's top left corner.
 */
#include "platform/canvas/layout_group.h"

#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

const Vec2 kTopLeft{0, 1};

}  // namespace

void Padding::ReadFrom(const Json& json, Reader& reader) {
  const Vec4 sides = ReadAs<Vec4>(json, reader);
  *this = {.left = sides[0], .right = sides[2], .top = sides[3], .bottom = sides[1]};
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("padding", &LayoutGroup::padding);
  schema.Field("alignment", &LayoutGroup::alignment);
  schema.Field("fitWidth", &LayoutGroup::fitWidth);
  schema.Field("fitHeight", &LayoutGroup::fitHeight);
}

void LayoutGroup::FitSelf(int axis) {
  if (axis == 0) FindChildren();
  // The padding is added because ContentLength leaves it out.
  if (axis == 0 ? fitWidth : fitHeight) SetLength(axis, ContentLength(axis) + padding.Total()[axis]);
}

void LayoutGroup::Arrange(int axis) { axis == 0 ? SetLayoutHorizontal() : SetLayoutVertical(); }

float LayoutGroup::StartOffset(int axis, float length) const {
  // Spare room is split by the alignment. With left padding 10, room 200, length 80 and a share of
  // 0.5, the block starts at 10 + 120 * 0.5 = 70.
  return (axis == 0 ? padding.left : padding.top) + (Room()[axis] - length) * RoomBefore(alignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float length) {
  Vec2 size = child.SizeDelta(), position = child.AnchoredPosition();
  size[axis] = length;
  // Turns the near edge into the pivot's place; y is negated because it grows upwards. Offset 10
  // and length 40 with a centred pivot give 30 across, or -30 down.
  position[axis] = axis == 0 ? offset + length * child.Pivot().x : -offset - length * (1 - child.Pivot().y);
  if (size != child.SizeDelta()) child.SetSizeDelta(size);
  if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

void LayoutGroup::FindChildren() {
  children.clear();
  for (const auto& object : Owner().OwnedChildren()) {
    const Ref<RectTransform> child = object->GetRectTransform();
    if (!child || !object->IsActive() || object->GetComponent<IgnoreLayout>()) continue;
    children.push_back(child);
    if (child->AnchorMin() == kTopLeft && child->AnchorMax() == kTopLeft) continue;
    // The size is read before the anchors change, since it depends on them. With both anchors on
    // one point, the size delta is the size itself.
    const Vec2 size = child->Size();
    child->SetAnchors(kTopLeft, kTopLeft);
    child->SetSizeDelta(size);
  }
}

void LinearLayout::Describe(Schema<LinearLayout>& schema) {
  schema.Field("spacing", &LinearLayout::spacing);
  schema.Field("stretch", &LinearLayout::stretch);
  schema.Field("share", &LinearLayout::share);
}

float LinearLayout::ContentLength(int axis) const {
  float length = axis == lineAxis ? Gaps() : 0;
  for (const Ref<RectTransform>& child : Children()) {
    // Lengths add up along the line, while across it the longest child counts.
    length = axis == lineAxis ? length + child->Size()[axis] : std::max(length, child->Size()[axis]);
  }
  return length;
}

void LinearLayout::PlaceChildren(int axis) {
  const float room = Room()[axis];
  float offset = StartOffset(axis, share ? room : ContentLength(axis));
  for (const Ref<RectTransform>& child : Children()) {
    if (axis == lineAxis) {
      // Room 320 with three children and spacing 10 gives each (320 - 20) / 3 = 100.
      const float length = share ? (room - Gaps()) / static_cast<float>(Children().size()) : child->Size()[axis];
      Place(*child, axis, offset, length);
      offset += length + spacing;
    } else {
      const float length = stretch ? room : child->Size()[axis];
      // Across the line each child is aligned by its own length, not as part of a block.
      Place(*child, axis, StartOffset(axis, length), length);
    }
  }
}

float LinearLayout::Gaps() const {
  // Without children the unsigned size() - 1 would wrap round to a huge number.
  return Children().empty() ? 0 : spacing * static_cast<float>(Children().size() - 1);
}

}  // namespace Engine
