#pragma once

struct SDL_Window;

/// Compiles a shader of that kind (an OpenGL enum) and attaches it to the program.
void AttachShader(unsigned program, unsigned kind, const char* source);

/// A window of 1920 x 1080 with nothing but the libraries in it. While it lives, its context is the current one.
class BareGl final {
 public:
  BareGl();
  BareGl(const BareGl&) = delete;
  ~BareGl();

  /// Draws one blended, textured quad over the whole window, and waits until it is there.
  void DrawLayer();

 private:
  SDL_Window* window = nullptr;
  SDL_Window* outerWindow = nullptr;
  void* context = nullptr;
  void* outerContext = nullptr;
};
