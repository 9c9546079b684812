/*
 * Works out where the camera may stand so that its view stays on the backdrop. Depth decides the
 * rest: GetZoomAmount turns it into a share, that gives the field of view, and GetPlaneForPosition
 * derives the sideways limits from both. OnCreated fits the far distance to the screen first, then
 * moves the camera inside.
 */
#include "playset/scene/camera_bounds.h"

#include "platform/graphics/screen.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/camera_controller.h"

namespace Vantel::Playset {
namespace {

float Tan(float degrees) { return std::tan(glm::radians(degrees)); }

}  // namespace

void CameraBounds::Describe(Schema<CameraBounds>& schema) {
  schema.Field("rectSize", &CameraBounds::rectSize);
  schema.Field("fovMin", &CameraBounds::fovMin);
  schema.Field("nearOffset", &CameraBounds::nearOffset);
  schema.Field("fovMax", &CameraBounds::fovMax);
  schema.Field("farOffset", &CameraBounds::farOffset);
  schema.Field("cameraTilt", &CameraBounds::cameraTilt);
}

void CameraBounds::OnCreated() {
  farOffset = std::min(farOffset, FullWidthDistance(Screen::Aspect()));
  for (const Ref<SceneObject>& child : Owner().Children()) {
    if (!child->GetComponent<CameraController>()) continue;
    const Ref<Transform> camera = child->GetTransform();
    camera->SetLocalPosition(GetClosestInternalPosition(camera->LocalPosition()));
  }
}

float CameraBounds::VerticalToHorizontalFov(float verticalFov) {
  return glm::degrees(2 * std::atan(Screen::Aspect() * Tan(verticalFov / 2)));
}

// Half the visible width at distance d is d * aspect * tan(fov / 2). A width of 40, an aspect of 2
// and 90 degrees give 20 / 2 = 10.
float CameraBounds::FullWidthDistance(float aspect) const { return rectSize.x / 2 / (aspect * Tan(fovMax / 2)); }

Mat4 CameraBounds::LocalToWorldMatrix() const { return GetTransform()->LocalToWorld(); }

float CameraBounds::GetZoomAmount(const Vec3& position) const {
  // Equal offsets would divide by zero; 0 selects fovMax.
  if (farOffset == nearOffset) return 0;
  return 1 - (-position.z - nearOffset) / (farOffset - nearOffset);
}

CameraBounds::CameraPlane CameraBounds::GetPlaneForPosition(const Vec3& position) const {
  const float fov = GetFovForPosition(position);
  const float z = position.z;
  const float right = rectSize.x / 2 + Tan(VerticalToHorizontalFov(fov) / 2) * z;
  // As z is negative, the limits close in with distance. With a height of 20, 60 degrees, z = -10
  // and a tilt of 5, top is 5.34 and bottom -3.
  const float top = rectSize.y / 2 + Tan(fov / 2 - cameraTilt) * z;
  const float bottom = -rectSize.y / 2 - Tan(fov / 2 + cameraTilt) * z;
  return {.tr = {right, top, z}, .bl = {-right, bottom, z}};
}

Vec3 CameraBounds::GetClosestInternalPosition(const Vec3& position) const {
  // Depth comes first, because the plane depends on it.
  const float z = -Clamp(-position.z, nearOffset, farOffset);
  const CameraPlane plane = GetPlaneForPosition({position.x, position.y, z});
  return {Clamp(position.x, plane.bl.x, plane.tr.x), Clamp(position.y, plane.bl.y, plane.tr.y), z};
}

}  // namespace Vantel::Playset
