#pragma once

#include "platform/base/ref.h"
#include "platform/graphics/picture.h"

inline namespace Engine {

/// Something that draws its share of every frame: a camera, or a canvas.
class FramePass {
 public:
  /// Cameras stand at 0 unless they say otherwise, and the canvas here.
  static constexpr float kCanvasOrder = 100;

  /// Lower ones draw first, and equal ones in the order in which they were added.
  virtual float PassOrder() const = 0;
  /// Makes a `Painter` and draws. It is called for some frames only, and for some twice, so it changes nothing that
  /// the app could notice.
  virtual void DrawPass() = 0;
  /// Passes that draw into a render target come before all that draw on the screen.
  virtual bool DrawsOnScreen() const { return true; }
  /// Once in every frame, drawn or not, after all passes.
  virtual void AfterPass() {}

 protected:
  ~FramePass() = default;
};

namespace Graphics {

/// A pass that is destroyed removes itself.
void AddPass(Ref<FramePass> pass);
void RemovePass(const Ref<FramePass>& pass);

/// The drawing step of a frame. Visibility reports and the cameras' `rendered` events come whether or not it draws.
void RenderFrame(bool draw);
/// Frees the memory of deleted textures now, which a software renderer would keep for a while.
void ReleaseDeletedTextures();
/// Draws the scene as it stands and reads it back, opaque and at the size of the `Screen`.
Picture Capture();

}  // namespace Graphics
}  // namespace Engine
