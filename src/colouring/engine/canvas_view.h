#pragma once

#include "platform/base/ref.h"
#include "platform/math/math.h"

inline namespace Engine {
class Camera;
}

namespace Vantel::Painting {

/// Two fingers, in screen pixels.
struct PinchPose {
  PinchPose(Vec2 first, Vec2 second) : centre((first + second) / 2.0f), distance(glm::distance(first, second)) {}

  Vec2 centre;
  float distance;
};

/// Zooms and pans the painting camera, which starts on the whole page and never loses sight of it. The view size is
/// half the height of what it sees, in canvas sides.
class CanvasView final {
 public:
  explicit CanvasView(Ref<Camera> camera);

  // One of the three steps between the farthest view and the closest.
  void AddViewSize() { ZoomBySteps(1); }
  void DecViewSize() { ZoomBySteps(-1); }
  bool CheckCanAddView() const;
  bool CheckCanDecView() const;

  void Pinch(const PinchPose& from, const PinchPose& to);

 private:
  void ZoomBySteps(int steps);
  void SetViewSize(float size);
  void MoveBy(Vec2 offset);

  Ref<Camera> camera;
  float minZoomMultiplier;  // the largest view size
  float maxZoomMultiplier;  // the smallest
};

}  // namespace Vantel::Painting
