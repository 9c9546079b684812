/*
 * Lays out, draws and hit-tests the enabled canvases, which register in one list and as frame
 * passes. LayOutAll fits the outer canvases to the screen and arranges their contents. DrawPass
 * and HitAt both start from ItemsOf, which flattens a canvas into components from back to front,
 * each with the style it inherits. Drawing goes forward through that list and hit testing
 * backward, so what is drawn last is touched first.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/canvas_component.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/screen.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

const Vec2 kReferenceSize{1920, 1080};
/// Keeps every order of a layer short of the next layer.
constexpr float kPassOrderStep = 1.0f / 1024;

/// The enabled ones, in the order of their enabling.
std::vector<Ref<Canvas>> canvases;

struct Item {
  const CanvasComponent* component;
  CanvasStyle style;
};

template <class Visit>
void ForEachComponent(const SceneObject& object, Visit visit) {
  for (const auto& component : object.OwnedComponents()) {
    auto* part = dynamic_cast<CanvasComponent*>(component.get());
    if (part && part->IsEnabled() && object.GetRectTransform()) visit(*part);
  }
}

/// Unlike `Rect::Overlaps` it holds for a rectangle without size, from which a text may still reach out.
bool Touches(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width >= 0 && common.height >= 0;
}

/// From back to front, leaving out nested canvases and what is clipped away.
void Collect(const SceneObject& object, CanvasStyle style, std::vector<Item>& items) {
  const size_t first = items.size();
  ForEachComponent(object, [&](const CanvasComponent& part) {
    part.Restyle(style);
    items.push_back({&part, {}});
  });
  // Drops only this object's items; the children are still visited, as they may reach outside its
  // rectangle.
  if (items.size() > first && !Touches(object.GetRectTransform()->WorldRect(), style.clip)) items.resize(first);
  // The style is filled in only now, since a component may restyle those listed before it on the
  // same object: a CanvasGroup after an image still fades the image.
  for (Item& item : std::span(items).subspan(first)) item.style = style;
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive() && !child->GetComponent<Canvas>()) Collect(*child, style, items);
  }
}

std::vector<Item> ItemsOf(const Canvas& canvas) {
  CanvasStyle style;
  // A nested canvas takes tint and pointer blocking from above, while motion and clip are set anew
  // below.
  for (Ref<SceneObject> ancestor = canvas.Object()->Parent(); ancestor; ancestor = ancestor->Parent()) {
    ForEachComponent(*ancestor, [&](const CanvasComponent& part) { part.Restyle(style); });
  }
  style.motion = Mat4();
  style.clip = Screen::Area();
  std::vector<Item> items;
  Collect(*canvas.Object(), style, items);
  return items;
}

bool IsHit(const Item& item, Vec2 point) {
  if (!item.style.blocksPointer || !item.style.clip.Contains(point)) return false;
  const RectTransform& frame = *item.component->GetRectTransform();
  if (!frame.WorldRect().Contains(point)) return false;
  const Vec2 local = frame.InverseTransformPoint({point, 0});
  // IsHitAt is promised a point inside the object's own rectangle, so the world rectangle alone is
  // not enough for a rotated object.
  return frame.LocalRect().Contains(local) && item.component->IsHitAt(local);
}

bool HidesScreen(const Item& item) {
  if (!item.component->IsOpaque(item.style) || item.style.motion != Mat4()) return false;
  const RectTransform& frame = *item.component->GetRectTransform();
  const Vec2 missing = Screen::Area().Size() - frame.WorldRect().Intersection(item.style.clip).Size();
  // Allows for rounding: a gap of 0.4 pixels still counts as covered.
  return frame.Rotation() == Quat() && missing.x < 0.5f && missing.y < 0.5f;
}

void ListComponents(const SceneObject& object, std::vector<CanvasComponent*>& parts) {
  ForEachComponent(object, [&](CanvasComponent& part) { parts.push_back(&part); });
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive()) ListComponents(*child, parts);
  }
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.NeedsRectangle();
  schema.Priority(std::numeric_limits<int>::min());  // Other created hooks find their rectangles at full size.
  schema.Field("layer", &Canvas::layer);
  schema.Field("order", &Canvas::order);
}

float Canvas::Scale() {
  const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Ref<SceneObject> Canvas::HitAt(Vec2 point) {
  std::vector<Ref<Canvas>> frontFirst(canvases.rbegin(), canvases.rend());
  // The copy is in reverse order of enabling and the sort is stable, so of equal orders the canvas
  // enabled last comes first.
  std::ranges::stable_sort(frontFirst, std::greater(), [](const Ref<Canvas>& canvas) { return canvas->PassOrder(); });
  for (const Ref<Canvas>& canvas : frontFirst) {
    const std::vector<Item> items = ItemsOf(*canvas);
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return IsHit(item, point); });
    if (hit != items.rend()) return hit->component->Object();
  }
  return nullptr;
}

void Canvas::LayOut(const SceneObject& root) {
  std::vector<CanvasComponent*> parts;
  ListComponents(root, parts);
  for (const int axis : {0, 1}) {
    // Parents are listed before their children, so going backward fits children first. Axis 0 is
    // finished before axis 1 starts, so heights can follow from arranged widths.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) Guarded([&] { (*part)->FitSelf(axis); });
    for (CanvasComponent* part : parts) Guarded([&] { part->Arrange(axis); });
  }
}

void Canvas::LayOutAll() {
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas->IsNested()) continue;
    canvas->CoverScreen();
    LayOut(canvas->Owner());
  }
}

float Canvas::PassOrder() const {
  constexpr float kOfLayer[] = {-kCanvasOrder, kCanvasOrder, 2 * kCanvasOrder};
  // An order of 512 adds 0.5, and the highest, 32767, adds just under 32.
  return kOfLayer[static_cast<int>(layer)] + static_cast<float>(order) * kPassOrderStep;
}

void Canvas::DrawPass() {
  const std::vector<Item> items = ItemsOf(*this);
  const auto backdrop = std::find_if(items.rbegin(), items.rend(), HidesScreen);
  Painter painter;
  // What lies behind the backdrop is skipped. base() points one past it, so one less starts with
  // it: with the backdrop at index 2 of five items, 2, 3 and 4 are drawn.
  for (const Item& item : std::span(backdrop == items.rend() ? items.begin() : backdrop.base() - 1, items.end())) {
    if (item.style.tint.a <= 0 || item.style.clip.IsEmpty()) continue;
    painter.SetClip(item.style.clip);
    item.component->Draw(painter, item.style);
  }
}

void Canvas::OnEnabled() {
  if (!IsNested()) CoverScreen();
  canvases.emplace_back(this);
  Graphics::AddPass(this);
}

void Canvas::OnDisabled() {
  std::erase(canvases, Ref(this));
  Graphics::RemovePass(this);
}

// The search starts at the parent, so a canvas does not find itself.
bool Canvas::IsNested() const { return Owner().Parent() && Owner().Parent()->GetComponentInParent<Canvas>(); }

void Canvas::CoverScreen() {
  RectTransform& frame = *GetRectTransform();
  // A 960 x 1080 screen has the ratios 0.5 and 1, so the scale is 0.5 and the canvas measures 1920
  // x 2160 units.
  const Vec2 size = Vec2(Screen::Size()) / Scale();
  if (frame.Size() != size) frame.SetSize(size);
  frame.SetPivot(Vec2(0.5f));
  frame.SetPosition({Screen::Area().Center(), 0});
  if (frame.WorldScale() != Vec3(Scale())) frame.SetWorldScale(Vec3(Scale()));
}

}  // namespace Engine
