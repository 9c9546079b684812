/*
 * Wraps the OpenGL state that the graphics classes share: texture and sampler binding, blend
 * modes, the vertex layout and one-off draws. Samplers and the buffers of DrawOnce are made on
 * first use and kept in statics. Each is set up when Ensure reports a new object, which also
 * restores it after a change of context.
 */
#include "platform/graphics/gl_state.h"

#include <GLES3/gl3.h>

#include <cstddef>

inline namespace Engine {
namespace Gl {
namespace {

constexpr int kEditingUnit = 15;

unsigned SamplerFor(TextureFilter filter, bool repeat) {
  static GlObject samplers[3][2];
  // One sampler for each pair of filter and repeat, six at most, so textures with the same
  // settings share it.
  GlObject& sampler = samplers[static_cast<int>(filter)][repeat];
  if (sampler.Ensure(GlObject::Kind::Sampler)) {
    // Blending two mipmap levels would cost a software renderer half as much again.
    const GLint enlarged = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint shrunk = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarged;
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, enlarged);
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, shrunk);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glSamplerParameteri(sampler.Name(), axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  return sampler.Name();
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalized, so a byte of 255 reaches the shader as 1. The offset
  // counts from the start of the buffer bound at this moment.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

void BindForEditing(unsigned texture) {
  // Unit 15 stays the active one afterwards; drawing must leave it free, or an edit would replace
  // a texture in use.
  glActiveTexture(GL_TEXTURE0 + kEditingUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void BindTexture(int unit, Texture& texture, TextureFilter filter, bool repeat, int firstLevel) {
  texture.Bind(unit, filter == TextureFilter::Mipmapped, firstLevel);
  // A bound sampler overrides the filter and wrap settings of the texture itself.
  glBindSampler(unit, SamplerFor(filter, repeat));
}

void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque && blend != Blend::Replace);
  // Colours arrive already multiplied by their alpha, hence the factor of one.
  if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Add) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Alpha fades the effect: a source of 0.5 at alpha 0.5 arrives as 0.25, and over 0.8 gives 0.25
  // * 0.8 + 0.8 * 0.5 = 0.6, halfway between 0.8 and the full product of 0.4. The target's own
  // alpha stays.
  if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Switch(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DescribeVertices() {
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 4, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_FLOAT, offsetof(Vertex, color));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, texel));
}

void DrawOnce(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  static GlObject layout, vertexBuffer, indexBuffer;
  const bool isNew = layout.Ensure(GlObject::Kind::VertexArray);
  vertexBuffer.Ensure(GlObject::Kind::Buffer);
  indexBuffer.Ensure(GlObject::Kind::Buffer);

  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  // The vertex array remembers its index buffer and attribute layout, so binding it brings them
  // back in later calls.
  if (isNew) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    DescribeVertices();
    // These vertices carry no normals, so the attribute has one constant value for all of them.
    glVertexAttrib3f(kNormalAttribute, 0, 0, -1);
  }
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  // The range names the lowest and highest index, 0 to 3 for four vertices, so there must be at
  // least one vertex.
  glDrawRangeElements(GL_TRIANGLES, 0, vertices.size() - 1, indices.size(), GL_UNSIGNED_INT, nullptr);
}

}  // namespace Gl
}  // namespace Engine
