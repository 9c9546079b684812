#include "platform/graphics/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/graphics/screen.h"

inline namespace Engine {
namespace Window {
namespace {

const Int2 kFullSize{1920, 1080};
constexpr float kShareOfDisplay = 0.9f;

struct {
  std::optional<WindowOptions> options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
} state;
int contextsMade = 0;

Int2 ChooseSize(const WindowOptions& options) {
  if (options.size) return *options.size;
  SDL_Rect display{};
  if (options.offscreen || SDL_GetDisplayBounds(0, &display) != 0) return kFullSize;
  if (options.fullscreen) return {display.w, display.h};
  return Fit(kFullSize, glm::min(kFullSize, Int2(Vec2(display.w, display.h) * kShareOfDisplay))).Size();
}

Status CreateContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (state.options->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  state.window = SDL_CreateWindow(state.options->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  Screen::Width(), Screen::Height(), flags);
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  if (!state.context) return Fail("OpenGL ES 3 is not available: {}", SDL_GetError());

  ++contextsMade;
  SDL_GL_SetSwapInterval(state.options->offscreen ? 0 : 1);
  return {};
}

/// Left to itself, the library would end up offscreen when there is no display, where nobody could see or end the app.
const char* VideoDrivers(const WindowOptions& options) {
  if (options.offscreen) return "offscreen";
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
}

Status Start(const WindowOptions& options) {
  // The other way to a context, GLX, ends the process when it fails.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_VideoInit(VideoDrivers(options)) != 0) return Fail("No display to open a window on: {}", SDL_GetError());

  float dpi = 0;
  if (options.offscreen || SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || !std::isfinite(dpi)) dpi = 0;
  Screen::SetDpi(dpi);
  Screen::SetSize(ChooseSize(options));
  return options.offscreen ? Status() : CreateContext();
}

}  // namespace

Status Open(const WindowOptions& options) {
  Close();
  state.options = options;
  // Only a real window's events are read, and with them the request to end that a signal is turned into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  Status started = Start(options);
  if (!started) Close();
  return started;
}

void Close() {
  if (state.context) SDL_GL_DeleteContext(state.context);
  if (state.window) SDL_DestroyWindow(state.window);
  if (state.options) SDL_VideoQuit();
  state = {};
}

void RequireContext() {
  if (state.context) return;
  if (!state.options) throw std::runtime_error("Nothing can be drawn without a window");
  CreateContext().ThrowIfFailed();
}

int ContextId() { return state.context ? contextsMade : 0; }

bool IsContextCurrent() { return state.context && SDL_GL_GetCurrentContext() == state.context; }

Int2 Size() {
  Int2 size = Screen::Size();
  if (state.window) SDL_GL_GetDrawableSize(state.window, &size.x, &size.y);
  return glm::max(size, Int2(1));
}

Rect ScreenArea() { return Fit(Screen::Size(), Size()); }

Vec2 ToScreen(Vec2 windowPoint) {
  const Rect shown = ScreenArea();
  return (Vec2(windowPoint.x, Size().y - windowPoint.y) - shown.Min()) * (Vec2(Screen::Size()) / shown.Size());
}

Vec2 FractionToScreen(Vec2 windowFraction) { return ToScreen(windowFraction * Vec2(Size())); }

void Present() {
  if (state.context) SDL_GL_SwapWindow(state.window);
}

void WaitUntilShown() {
  if (state.context) glFinish();
}

Rect Fit(Int2 screen, Int2 window) {
  const Vec2 scales = Vec2(window) / Vec2(screen);
  const Vec2 size = glm::max(glm::round(Vec2(screen) * std::min(scales.x, scales.y)), Vec2(1));
  const Vec2 corner = glm::floor((Vec2(window) - size) / 2.0f);
  return Rect::Between(corner, corner + size);
}

}  // namespace Window
}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or the leak checker would take what its globals hold for lost.
extern "C" int dlclose(void*) { return 0; }
// The desktop's message bus library loses a buffer when there is no bus to connect to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
// The leak checker notes where each thread's block of a loaded library's thread-local data lies, to scan it at the end.
// For a block that starts 16 bytes into a page it takes the allocator's own header before it for the block's bounds,
// and the check then scans from a wild address and dies. The driver's shader compiler holds such a block on the main
// thread, wherever the heap happens to put it, so the checker does without these notes.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
#endif
