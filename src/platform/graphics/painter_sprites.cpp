/*
 * Draws a sprite either as its whole rectangle or as the mesh of its layout, which leaves empty
 * areas out and keeps plain areas apart from detailed ones. DrawSprite weighs both in textured
 * pixels and picks one. DrawSpritePart reads the current shader, so UseLook has to come before it;
 * it turns the part's corners into vertices and hands them to Triangles.
 */
#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/sprite.h"

inline namespace Engine {
namespace {

// What things cost a software renderer, counted in textured pixels.
constexpr float kTriangleCost = 120;
constexpr float kBatchCost = 6000;
constexpr float kPlainPixelCost = 0.45f;

/// Drawn very small, a sprite is blurred beyond its mesh, and across its plain areas.
constexpr float kLeastMeshScale = 0.1f;

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Mat4& placement, const Color& color, const Material& material,
                         const PropertyBlock* block) {
  const SpriteMesh& mesh = sprite.Layout().mesh;
  const ShaderSource& source = material.GetShader()->Source();
  const Vec3 origin(placement[3]);
  const float unitsPerTexel = 1 / sprite.Layout().pixelsPerUnit;
  // A triangle with legs of one texel covers half a texel, hence the 2. This is a ratio of areas:
  // a sprite shown at half its size gives 0.25.
  const float pixelsPerTexel =
      2 * PixelArea(origin, origin + Vec3(placement[0]) * unitsPerTexel, origin + Vec3(placement[1]) * unitsPerTexel);

  const float emptyArea = sprite.PixelSize().x * sprite.PixelSize().y - mesh.detailed.area - mesh.plain.area;
  // At one pixel per texel, 40000 plain texels save 40000 * 0.55 = 22000, less 12000 for two
  // batches, which leaves 10000.
  const float plainSaving =
      source.needsMainTexture ? 0 : mesh.plain.area * pixelsPerTexel * (1 - kPlainPixelCost) - 2 * kBatchCost;
  const float meshSaving = emptyArea * pixelsPerTexel + std::max(plainSaving, 0.0f) -
                           (mesh.detailed.triangles.size() + mesh.plain.triangles.size()) / 3 * kTriangleCost;
  // A shader that bends the sprite needs the same vertices at every size.
  const bool useMesh =
      !mesh.IsEmpty() && (source.needsLocalSpace || (meshSaving > 0 && pixelsPerTexel > kLeastMeshScale));

  const float texels = useMesh ? mesh.detailed.area + mesh.plain.area : sprite.PixelSize().x * sprite.PixelSize().y;
  pendingPixels += texels * pixelsPerTexel;
  if (useMesh) {
    UseLook(material, sprite.GetTexture(), block, plainSaving > 0);
    DrawSpritePart(sprite, mesh.plain, placement, color);
  }
  if (useMesh && mesh.detailed.triangles.empty()) return;
  UseLook(material, sprite.GetTexture(), block, false);
  DrawSpritePart(sprite, useMesh ? mesh.detailed : sprite.WholeRectangle(), placement, color);
}

void Painter::DrawSpritePart(const Sprite& sprite, const SpriteMesh::Part& part, const Mat4& placement,
                             const Color& color) {
  const bool local = shader->Source().needsLocalSpace;
  const Rect rect = sprite.LocalRect();
  static std::vector<Vertex> corners;
  corners.clear();
  for (const SpriteMesh::Corner& corner : part.corners) {
    const Vec2 fraction = corner.place / sprite.PixelSize();
    const Vec4 position(rect.Min() + rect.Size() * fraction, 0, 1);
    corners.push_back(
        {local ? position : placement * position, sprite.Uv(corner.place), fraction, color, corner.color});
  }
  if (!local) return Triangles(corners, part.triangles);

  // The corners are still in the sprite's own space, so earlier triangles go out first, and
  // viewProjection takes in the placement while Triangles runs. It is put back before
  // ApplyPlacement, or the placement would count twice. The second Flush must precede the reset of
  // the placement.
  Flush();
  const Mat4 world = std::exchange(viewProjection, viewProjection * placement);
  Triangles(corners, part.triangles);
  viewProjection = world;
  ApplyPlacement(placement);
  Flush();
  ApplyPlacement(Mat4());
}

}  // namespace Engine
