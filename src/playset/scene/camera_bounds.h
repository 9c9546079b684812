#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::Playset {

/// The box in which the playset's camera may move, so that its view never leaves the backdrop. The camera is a child of
/// this object, and every position here is local to it: the backdrop lies around the origin, and the camera before it,
/// at a negative z.
class CameraBounds final : public Component {
 public:
  /// Where the camera may be at one depth.
  struct CameraPlane {
    Vec3 TopRight() const { return tr; }
    Vec3 BottomLeft() const { return bl; }
    Vec3 BottomRight() const { return {tr.x, bl.y, bl.z}; }
    Vec3 TopLeft() const { return {bl.x, tr.y, tr.z}; }

    Vec3 tr, bl;
  };

  static void Describe(Schema<CameraBounds>& schema);

  /// On this screen.
  static float VerticalToHorizontalFov(float verticalFov);
  float FovMinHorizontal() const { return VerticalToHorizontalFov(fovMin); }
  float FovMaxHorizontal() const { return VerticalToHorizontalFov(fovMax); }

  Mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  Mat4 LocalToWorldMatrix() const;

  Vec3 GetClosestInternalPosition(const Vec3& position) const;
  /// 1 at the nearest position and 0 at the farthest; beyond them outside the box.
  float GetZoomAmount(const Vec3& position) const;
  float GetFovForPosition(const Vec3& position) const { return Lerp(fovMax, fovMin, GetZoomAmount(position)); }
  CameraPlane GetPlaneForPosition(const Vec3& position) const;

  /// The distance from which a screen of this shape sees the backdrop's whole width.
  float FullWidthDistance(float aspect) const;

  Vec2 rectSize;  // of the backdrop
  float fovMin = 0, nearOffset = 0;
  float fovMax = 0, farOffset = 0;  // The distance is lowered on a screen that is too wide for it.
  float cameraTilt = 0;             // degrees downwards

 private:
  void OnCreated() override;
};

}  // namespace Vantel::Playset
