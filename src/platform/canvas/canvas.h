#pragma once

#include "platform/graphics/graphics.h"
#include "platform/scene/rect_transform.h"

inline namespace Engine {

enum class SortingLayer {
  Background,  // behind what cameras draw
  Default,
  UI,  // above every canvas of the default layer
};

/// The root of a screen's controls. It covers the screen, and its world is in screen pixels. Its own units are those of
/// a 1920 x 1080 layout that is always wholly visible: a narrower screen adds height, and a wider one adds width.
///
/// A canvas inside another keeps its place and size. It is only sorted by itself, and escapes its ancestors' clipping.
class Canvas final : public Component, public FramePass {
 public:
  static void Describe(Schema<Canvas>& schema);

  /// Screen pixels to a unit of any canvas.
  static float Scale();
  /// The top-most object that takes a pointer at a screen point, or none.
  static Ref<SceneObject> HitAt(Vec2 point);
  /// Lays out an object with its active descendants now, for a caller that cannot wait for the end of the frame.
  static void LayOut(const SceneObject& root);
  /// The layout step of a frame.
  static void LayOutAll();

  float PassOrder() const override;
  void DrawPass() override;

  SortingLayer layer = SortingLayer::Default;
  /// Within the layer, from -32767 to 32767; higher is in front. Of equals, the one enabled last is in front.
  int order = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  bool IsNested() const;
  void CoverScreen();
};

}  // namespace Engine
