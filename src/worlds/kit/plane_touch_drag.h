#pragma once

#include "platform/math/geometry.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset::BrambelCarnival {

/// Turns a drag that starts on a prop into points on a plane. The camera stands still meanwhile, and a second finger
/// is ignored.
class PlaneTouchDrag : public Component, public IInteractable {
 public:
  static void Describe(Schema<PlaneTouchDrag>& schema);

  /// An override calls it first.
  void OnAwake() override;
  void OnStart() override {}

 protected:
  /// In the world. It is read in every frame of a drag, so it may move.
  virtual Plane TouchPlane() const = 0;
  /// A drag whose first point misses the plane never starts.
  virtual void StartDrag(const Vec3& initialTouchPosition) = 0;
  /// In every later frame in which the finger is over the plane, that of the release too.
  virtual void UpdateDrag(const TouchInfo& touchInfo, const Vec3& lastWorldPosition,
                          const Vec3& currentWorldPosition) = 0;
  virtual void EndDrag() = 0;

  /// Hides the hint among its children, if it has one.
  void DismissHint();

 private:
  void OnDrag(Ref<TouchInfo> touchInfo);
  Task DoTouchDrag(int touchIndex);
  std::optional<Vec3> PointUnder(const TouchInfo& touch) const;

  Ref<TappableInteractable> trappable;
  TaskHandle touchDragTask;
};

}  // namespace Vantel::Playset::BrambelCarnival
