#pragma once

#include <optional>

#include "platform/graphics/graphics.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"

inline namespace Engine {

class Renderer;
class RenderTarget;

/// Looks along its object's z axis, whatever the object's scale, and draws the renderers on its layers. Screen points
/// are in pixels of the screen, or of its target when it has one.
class Camera final : public Component, public FramePass {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  static void Describe(Schema<Camera>& schema);
  /// The first active and enabled camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();
  /// For the frame: tells every renderer whether any camera has it in view.
  static void ReportVisibility();

  Int2 PixelSize() const;
  float Aspect() const;
  Mat4 WorldToCamera() const;
  Mat4 Projection() const;
  /// Overrides the projection that follows from the fields. Nothing brings that one back.
  void SetProjection(const std::optional<Mat4>& matrix) { projection = matrix; }
  Frustum ViewFrustum() const { return Frustum(Projection() * WorldToCamera()); }

  // In both, z is the distance in front of the camera.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;
  /// The same with x and y from 0 to 1 across the view.
  Vec3 WorldToViewport(const Vec3& point) const;
  /// Starts on the near plane.
  Ray ScreenRay(Vec2 point) const;

  float PassOrder() const override { return order; }
  bool DrawsOnScreen() const override { return !target; }
  void DrawPass() override;
  void AfterPass() override { rendered.Raise(); }

  bool orthographic = false;
  float orthographicSize = 5;  // half the height of the view
  float fieldOfView = 60;      // vertical, in degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask cullingMask = LayerMask::All();
  /// None draws over what the earlier passes drew.
  std::optional<Color> background = kBlack;
  /// Above `kCanvasOrder` it draws over the canvas.
  float order = 0;
  /// Cameras with a target draw before all others.
  Shared<RenderTarget> target;
  /// Raised in every frame, after the cameras have drawn, also in one whose drawing is skipped.
  Event<> rendered;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool Sees(const Renderer& renderer, const Frustum& frustum) const;
  std::vector<Renderer*> SeenFromFarToNear() const;

  std::optional<Mat4> projection;
};

}  // namespace Engine
