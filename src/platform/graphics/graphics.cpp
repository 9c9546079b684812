#include "platform/graphics/graphics.h"

#include <GLES3/gl3.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/gl_state.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/window.h"

inline namespace Engine {
namespace Graphics {
namespace {

std::vector<Ref<FramePass>> passes;

std::vector<Ref<FramePass>> PassesInOrder() {
  std::erase(passes, nullptr);
  std::vector<Ref<FramePass>> sorted = passes;
  std::ranges::stable_sort(sorted, {}, &FramePass::PassOrder);
  return sorted;
}

void DrawPasses(bool onScreen) {
  for (const Ref<FramePass>& pass : PassesInOrder()) {
    if (pass->DrawsOnScreen() == onScreen) Guarded([&] { pass->DrawPass(); });
  }
}

void DrawScreen() {
  // This also paints the bars. A software renderer drops it when a camera's own clearing follows.
  Window::RequireContext();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawPasses(true);
}

}  // namespace

// A software renderer queues its passes in slots, and a slot keeps its textures in memory, deleted or not, until it is
// used again. A light scene never reaches the slots that a heavy one filled, so an empty pass is queued in each.
void ReleaseDeletedTextures() {
  constexpr int kSlots = 48;
  constexpr int kWorthIt = 12;
  if (Gl::deletedTextures < kWorthIt) return;
  Gl::deletedTextures = 0;

  Painter painter(RenderTarget::Create(1, 1));
  for (int slot = 0; slot < kSlots; ++slot) {
    painter.Clear(kWhite);
    glFlush();
  }
}

void AddPass(Ref<FramePass> pass) { passes.push_back(std::move(pass)); }
void RemovePass(const Ref<FramePass>& pass) { std::erase(passes, pass); }

void RenderFrame(bool draw) {
  Camera::ReportVisibility();
  if (draw) {
    Painter::BeginFrame();
    DrawPasses(false);
    DrawScreen();
    ReleaseDeletedTextures();
    Painter::EndFrame();
  }
  for (const Ref<FramePass>& pass : PassesInOrder()) {
    if (pass) pass->AfterPass();
  }
}

Picture Capture() {
  DrawPasses(false);
  DrawScreen();
  const Rect area = Window::ScreenArea();
  Picture picture(area.width, area.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture.Size() == Screen::Size() ? picture : picture.Scaled(Screen::Size());
}

}  // namespace Graphics
}  // namespace Engine
