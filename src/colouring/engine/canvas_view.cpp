/*
 * Keeps the camera's view size between two limits worked out from the screen, and its position
 * within a reach that depends on that size. Pinches and button steps set the size first and then
 * move, because MoveBy needs the new size. A smaller view size is a closer view.
 */
#include "colouring/engine/canvas_view.h"

#include <cmath>

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/scene/transform.h"

namespace Vantel::Painting {
namespace {

// The page's side, as a share of the square that the tool panel leaves free.
constexpr float startZoomAmount = 0.9f;
constexpr float maxZoomAmount = 4;
constexpr float zoomSensitivity = 2.2f;
constexpr float kPanelStrip = 0.5f;  // screen heights
constexpr int kZoomSteps = 3;

// Whole thousandths are compared, so that float rounding left after the last step does not count
// as room for another.
double Thousandths(double size) { return std::nearbyint(size * 1000); }

}  // namespace

CanvasView::CanvasView(Ref<Camera> camera) : camera(std::move(camera)) {
  const Vec2 screen = Screen::Size();
  const float freeSquare = std::max(std::min(screen.x - screen.y * kPanelStrip, screen.y), 1.0f);
  // The view size at which the page fills the free square. On a 2000 by 1000 screen it is 0.5,
  // which makes the limits about 0.556 and 0.125.
  const float filling = screen.y / 2 / freeSquare;
  minZoomMultiplier = filling / startZoomAmount;
  maxZoomMultiplier = filling / maxZoomAmount;
  SetViewSize(minZoomMultiplier);
}

bool CanvasView::CheckCanAddView() const {
  return Thousandths(camera->orthographicSize) > Thousandths(maxZoomMultiplier);
}

bool CanvasView::CheckCanDecView() const {
  return Thousandths(camera->orthographicSize) < Thousandths(minZoomMultiplier);
}

void CanvasView::Pinch(const PinchPose& from, const PinchPose& to) {
  const Vec2 centreWorld = camera->ScreenToWorld({to.centre, 0});
  const float before = camera->orthographicSize;
  SetViewSize(before - (to.distance - from.distance) * zoomSensitivity * before / Screen::Width());

  const float after = camera->orthographicSize;
  // Pixels become world units: at size 0.5 on a screen 1000 pixels high, 100 pixels are 0.1 units.
  const Vec2 pan = (to.centre - from.centre) * (2 * after / Screen::Height());
  MoveBy(centreWorld * (before - after) - pan);
}

void CanvasView::ZoomBySteps(int steps) {
  SetViewSize(camera->orthographicSize - steps * (minZoomMultiplier - maxZoomMultiplier) / kZoomSteps);
  // Zooming out shrinks the reach, so the position is clamped again even without an offset.
  MoveBy({});
}

void CanvasView::SetViewSize(float size) {
  camera->orthographicSize = std::clamp(size, maxZoomMultiplier, minZoomMultiplier);
}

void CanvasView::MoveBy(Vec2 offset) {
  // Zero at the farthest view, which is therefore always centred.
  const float reach = minZoomMultiplier - camera->orthographicSize;
  const Vec3 position = camera->GetTransform()->LocalPosition();
  camera->GetTransform()->SetLocalPosition({glm::clamp(Vec2(position) + offset, -reach, reach), position.z});
}

}  // namespace Vantel::Painting
