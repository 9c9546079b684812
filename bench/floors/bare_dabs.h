#pragma once

#include <span>
#include <string>

/// Quads of a brush drawn into a texture with one call and nothing but OpenGL in between: the least that a redraw of
/// the same dabs can cost. It draws with the context that is current when it is made, and needs no window of its own.
class BareDabs final {
 public:
  struct Quad {
    float x, y, side;       // its middle and its side, in fractions of the canvas
    float uvLeft, uvWidth;  // the part of the brush's picture that it shows, across its whole height
  };

  /// The shader is GLSL text that declares the brush's uniforms and attributes. The textures are names that the
  /// context knows; the canvas holds premultiplied colours, as the brush writes them.
  BareDabs(const std::string& vertexShader, const std::string& fragmentShader, std::span<const Quad> quads,
           unsigned brushTexture, unsigned canvasTexture, int canvasSide);
  BareDabs(const BareDabs&) = delete;
  ~BareDabs();

  /// Draws every quad into the canvas, and waits until they are there.
  void Draw();

 private:
  unsigned program = 0, vertexArray = 0, buffers[2] = {}, samplers[2] = {}, white = 0, framebuffer = 0;
  unsigned brush;
  int side, indexCount;
};
