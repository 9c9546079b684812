/*
 * Draws a brush's quads with plain OpenGL, as a floor for the app's own redraw. The constructor
 * does all that needs doing once: it links the given shader, sets its uniforms, lays out the
 * corners in buffers and attaches the canvas to a framebuffer. `Draw` then sets the state that it
 * depends on and issues a single call. All of this happens in the context that is current, which
 * must be the one that knows the two textures handed in.
 */
#include "bare_dabs.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "bare_gl.h"

namespace {

/// What the brush's shader reads of a corner: where it is, its two sets of texture coordinates and its colour.
struct Corner {
  // The fields are 12, 16 and 16 bytes, so they start at 0, 12 and 28 and one corner follows the
  // next after 44. `Describe` hands these numbers to OpenGL.
  std::array<float, 3> position;
  std::array<float, 4> uvs;
  std::array<float, 4> color;
};

// The values serve both as texture units and as indices into `samplers`, so they have to stay 0
// and 1.
enum Unit { kBrushUnit, kPatternUnit };

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad needs four corners
// and six indices.
constexpr std::array<std::uint32_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
// From the canvas's fractions to the whole of the target, as the app looks at a canvas.
constexpr std::array<float, 16> kViewProjection{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1e-4f, 0, -1, -1, 0, 1};
constexpr std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr std::array<float, 4> kWhole{1, 1, 0, 0};  // a texture's placement: its scale, and no offset
constexpr std::array<float, 4> kWhite{1, 1, 1, 1};

// The vertex array that is bound records this together with the buffer bound to `GL_ARRAY_BUFFER`,
// so both must be bound before the call.
void Describe(GLuint location, GLint size, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<const void*>(offset));
}

// A sampler bound to a unit takes the place of the texture's own filter and wrap settings, so the
// app's brush texture can be read differently without being changed.
GLuint Sampler(GLint filter, GLint wrap) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  return sampler;
}

}  // namespace

BareDabs::BareDabs(const std::string& vertexShader, const std::string& fragmentShader, std::span<const Quad> quads,
                   unsigned brushTexture, unsigned canvasTexture, int canvasSide)
    : brush(brushTexture), side(canvasSide), indexCount(static_cast<int>(quads.size() * kQuadTriangles.size())) {
  program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, vertexShader.c_str());
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
  // `AttachShader` does not look at the outcome of compiling, so a shader that failed to compile
  // shows up here, as a program that does not link.
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The brush's shader does not link");
  glUseProgram(program);
  // A name that the shader does not use gives -1, and OpenGL ignores values set at -1. The program
  // has to be in use before any uniform is set.
  const auto at = [this](const char* name) { return glGetUniformLocation(program, name); };
  glUniformMatrix4fv(at("_Model"), 1, GL_FALSE, kIdentity.data());
  glUniformMatrix4fv(at("_ViewProjection"), 1, GL_FALSE, kViewProjection.data());
  glUniform1f(at("engineLeastAlpha"), 0);
  glUniform4fv(at("_Color"), 1, kWhite.data());
  glUniform1i(at("_MainTex"), kBrushUnit);
  glUniform4fv(at("_MainTex_ST"), 1, kWhole.data());
  glUniform1i(at("_PatternTex"), kPatternUnit);
  glUniform4fv(at("_PatternTex_ST"), 1, kWhole.data());

  std::vector<Corner> corners;
  std::vector<std::uint32_t> indices;
  for (const Quad& quad : quads) {
    // The indices go in before the quad's own corners, while `corners.size()` is still the number
    // of its first corner: the second quad gets 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t index : kQuadTriangles) indices.push_back(corners.size() + index);
    for (const auto& [x, y] : {std::array{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}) {
      const float u = quad.uvLeft + x * quad.uvWidth;
      // A quad with its middle at 0.5 and a side of 0.04 reaches from 0.48 to 0.52. Both sets of
      // texture coordinates are the same.
      corners.push_back({{quad.x + (x - 0.5f) * quad.side, quad.y + (y - 0.5f) * quad.side, 0}, {u, y, u, y}, kWhite});
    }
  }
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding too, so `Draw` need only bind the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
  Describe(0, 3, offsetof(Corner, position));
  Describe(1, 4, offsetof(Corner, uvs));
  Describe(2, 4, offsetof(Corner, color));

  // The brush's picture is read at its full size, and the pattern, which is plain white here, is repeated.
  samplers[kBrushUnit] = Sampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  samplers[kPatternUnit] = Sampler(GL_NEAREST, GL_REPEAT);
  constexpr std::uint32_t kWhitePixel = 0xffffffff;
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  // One level is enough, as neither sampler asks for mipmaps.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhitePixel);

  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvasTexture, 0);
}

// The brush and the canvas belong to the caller, so they are not deleted here. The context that
// made the rest has to be current.
BareDabs::~BareDabs() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &white);
  glDeleteSamplers(2, samplers);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

void BareDabs::Draw() {
  // The context is shared with the app, which may have changed any of this since the last call, so
  // the state is set anew each time.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, side, side);
  for (const GLenum unused : {GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(unused);
  glEnable(GL_BLEND);
  // The colours are already multiplied by their alpha, so the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program);
  for (const auto& [unit, texture] : {std::pair{kBrushUnit, brush}, {kPatternUnit, white}}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, samplers[unit]);
  }
  glBindVertexArray(vertexArray);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  // Without this, the time would cover handing over the commands but not the drawing.
  glFinish();
}
