/*
 * Turns a camera's transform and fields into matrices, maps points between world, viewport and
 * screen, and draws the renderers that the camera sees. Enabling a camera puts it on a shared
 * list, which the search for the main camera and the visibility report walk, and among the frame
 * passes. In each frame ReportVisibility first tests the renderers against all listed cameras and
 * then tells those whose state changed. DrawPass gathers one list sorted from far to near and
 * walks it twice: backwards for solids, forwards for blended parts. Culling and drawing both build
 * on Projection and WorldToCamera, so an overridden projection affects them alike.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

constexpr float kDepthSteps = 4096;  // to a unit; things that are closer together stand at the same depth

// Holds the enabled cameras in the order in which they were enabled; one that is disabled and
// enabled again moves to the end, which can change what Main returns.
std::vector<Ref<Camera>> cameras;

/// The world axis nearest to a direction. Sorting along it keeps the parts of one upright prop at one depth, however
/// the camera is tilted.
Vec3 NearestAxis(const Vec3& direction) {
  const Vec3 size = glm::abs(direction);
  // On a tie z wins over y and y over x. A camera tilted down with forward (0, -0.6, 0.8) still
  // sorts along (0, 0, 1).
  const int axis = size.z >= size.x && size.z >= size.y ? 2 : size.y >= size.x ? 1 : 0;
  Vec3 nearest;
  nearest[axis] = Sign(direction[axis]);
  return nearest;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographic", &Camera::orthographic);
  schema.Field("orthographicSize", &Camera::orthographicSize);
  schema.Field("fieldOfView", &Camera::fieldOfView);
  schema.Field("nearClip", &Camera::nearClip);
  schema.Field("farClip", &Camera::farClip);
  schema.Field("cullingMask", &Camera::cullingMask);
  schema.Field("background", &Camera::background);
  schema.Field("order", &Camera::order);
}

Ref<Camera> Camera::Main() {
  const auto main = std::ranges::find_if(cameras, [](const auto& camera) { return camera->Owner().Tag() == kMainTag; });
  return main == cameras.end() ? nullptr : *main;
}

void Camera::OnEnabled() {
  cameras.push_back(this);
  Graphics::AddPass(this);
}

void Camera::OnDisabled() {
  std::erase(cameras, this);
  Graphics::RemovePass(this);
}

Int2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }
// The cast comes before the division, which would otherwise drop the fraction: 1920 by 1080 gives
// 1.78, not 1.
float Camera::Aspect() const { return static_cast<float>(PixelSize().x) / PixelSize().y; }

Mat4 Camera::WorldToCamera() const {
  // The translation applies to a point first and the inverse rotation second. The conjugate is
  // that inverse because a rotation is a unit quaternion. Seen from (0, 0, -10) without rotation,
  // the world's origin lands at z = 10.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform()->Rotation())), -GetTransform()->Position());
}

Mat4 Camera::Projection() const {
  if (projection) return *projection;
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
  // With a size of 5 and an aspect of 2 the view reaches 10 units to each side and 5 up and down.
  const Vec2 half(orthographicSize * Aspect(), orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec4 local = WorldToCamera() * Vec4(point, 1);
  const Vec4 clipped = Projection() * local;
  // Clip space runs from -1 to 1, so halving and adding 0.5 gives 0 to 1. A w of 0, as in the
  // plane of a perspective camera, cannot be divided by and yields 0, 0. Behind such a camera w is
  // negative and x and y come out mirrored, which callers can tell by the negative z.
  return {clipped.w == 0 ? Vec2() : Vec2(clipped) / clipped.w / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  const Mat4 matrix = Projection();
  // The point straight ahead at this distance gives the w to multiply back in, and the shift of an
  // off-centre projection. That leaves a 2 by 2 matrix to invert, for perspective and orthographic
  // views alike. At 90 degrees on 100 by 100 pixels, (100, 50, 10) has a w of 10 and a clip
  // position of (10, 0), so it lies 10 to the right and 10 ahead.
  const Vec4 ahead = matrix * Vec4(0, 0, point.z, 1);
  const Vec2 clipped = (Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f) * ahead.w;
  const Vec2 local = glm::inverse(glm::mat2(matrix)) * (clipped - Vec2(ahead));
  return GetTransform()->Position() + GetTransform()->Rotation() * Vec3(local, point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, nearClip});
  // Taking the direction from two points on the same pixel suits both projections: the rays of an
  // orthographic camera come out parallel.
  return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

bool Camera::Sees(const Renderer& renderer, const Frustum& frustum) const {
  // Bounds are asked for last, so a renderer with nothing to draw is never measured, nor does it
  // reach the draw calls.
  return cullingMask.Contains(renderer.Owner().Layer()) && renderer.HasAnythingToDraw() &&
         frustum.Intersects(renderer.WorldBounds());
}

void Camera::ReportVisibility() {
  std::vector<std::pair<const Camera*, Frustum>> views;
  // Each frustum is built once here, not once for every renderer. Without cameras the list is
  // empty and every renderer counts as unseen.
  for (const Ref<Camera>& camera : cameras) views.emplace_back(camera.Get(), camera->ViewFrustum());

  // A listener may enable and disable renderers, so none is told while the list is walked.
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (Renderer* renderer : Renderer::All()) {
    const bool seen =
        std::ranges::any_of(views, [&](const auto& view) { return view.first->Sees(*renderer, view.second); });
    if (seen != renderer->visible) changes.emplace_back(renderer, seen);
  }
  for (const auto& [renderer, seen] : changes) {
    // An earlier listener in this loop may have destroyed or disabled this renderer, hence the
    // second look.
    if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(seen);
  }
}

std::vector<Renderer*> Camera::SeenFromFarToNear() const {
  const Frustum frustum = ViewFrustum();
  const Vec3 axis = NearestAxis(GetTransform()->Forward());
  std::vector<std::tuple<long, int, std::uint64_t, Renderer*>> keyed;
  for (Renderer* renderer : Renderer::All()) {
    if (!Sees(*renderer, frustum)) continue;
    const float depth = glm::dot(renderer->SortPoint(), axis) + renderer->sortOffset;
    // The minus sign puts the farthest first: depth 2 becomes -8192 and sorts before depth 1 at
    // -4096. Rounding to whole steps lets order decide between renderers at nearly the same depth,
    // and the serial after it keeps ties from flickering between frames.
    keyed.emplace_back(std::lround(-depth * kDepthSteps), renderer->order, renderer->serial, renderer);
  }
  std::ranges::sort(keyed);

  std::vector<Renderer*> seen;
  for (const auto& entry : keyed) seen.push_back(std::get<Renderer*>(entry));
  return seen;
}

void Camera::DrawPass() {
  const CameraView view{Projection() * WorldToCamera(), GetTransform()->Position(), GetTransform()->Rotation(),
                        orthographic};
  const std::vector<Renderer*> seen = SeenFromFarToNear();

  Painter painter(target);
  if (background) painter.Clear(*background);
  if (std::ranges::any_of(seen, &Renderer::HasSolids)) painter.EnableDepth();
  painter.SetProjection(view.viewProjection, view.eye);
  // Near solids first, since a hidden pixel costs a quarter of a drawn one.
  for (auto renderer = seen.rbegin(); renderer != seen.rend(); ++renderer) (*renderer)->DrawSolid(painter, view);
  // Blending mixes with what is already there, so these come after the solids and from far to
  // near.
  for (Renderer* renderer : seen) renderer->DrawBlended(painter, view);
}

}  // namespace Engine
