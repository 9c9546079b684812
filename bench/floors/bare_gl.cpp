/*
 * Opens a window with its own OpenGL ES 3.0 context and draws one textured quad over all of it, as
 * the least work that a frame can be compared with. The constructor leaves program, texture and
 * blending set in the new context, so `DrawLayer` is only a draw call and a wait. It works on its
 * own or inside a process that already has a context, which the destructor makes current again.
 */
#include "bare_gl.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kTextureSide = 1024;

// The corners come from the vertex number alone, so no buffers are needed. Numbers 0 to 3 give
// (0,0), (1,0), (0,1) and (1,1), which become the corners of the window.
constexpr char kVertexShader[] = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

}  // namespace

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

BareGl::BareGl() {
  if (!SDL_GetCurrentVideoDriver() && SDL_VideoInit("offscreen") != 0) throw std::runtime_error(SDL_GetError());
  // Creating a context makes it current, so the outer one has to be noted before that.
  outerWindow = SDL_GL_GetCurrentWindow();
  outerContext = SDL_GL_GetCurrentContext();
  // SDL reads these attributes when the window and the context are created, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) throw std::runtime_error(SDL_GetError());

  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);

  std::vector<std::uint32_t> pixels(kTextureSide * kTextureSide);
  // On a little-endian machine the top byte is alpha, so every texel is about half transparent and
  // blending has real work to do.
  for (std::uint32_t index = 0; index < pixels.size(); ++index) pixels[index] = 0x80000000 | (index & 0x7f7f7f);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter expects mipmaps, and with only one level the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, kWidth, kHeight);
}

BareGl::~BareGl() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  if (outerContext) SDL_GL_MakeCurrent(outerWindow, outerContext);
}

void BareGl::DrawLayer() {
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glFinish();
}
