#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/shader_source.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/vertex.h"

inline namespace Engine {

/// The OpenGL calls that the classes of this folder share. Nothing outside it has a use for them.
namespace Gl {

constexpr int kNormalAttribute = 4;

/// Counts up until the frame has seen to it that their memory is free.
inline int deletedTextures = 0;

/// Binds a texture without disturbing those that a batch in the making is to be drawn with.
void BindForEditing(unsigned texture);
/// A first level above 0 reads that mipmap level alone.
void BindTexture(int unit, Texture& texture, TextureFilter filter, bool repeat, int firstLevel = 0);
void SetBlend(Blend blend);
void Switch(unsigned capability, bool on);
/// Tells the bound vertex array that the bound buffer holds `Vertex` records.
void DescribeVertices();
void DrawOnce(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

}  // namespace Gl
}  // namespace Engine
