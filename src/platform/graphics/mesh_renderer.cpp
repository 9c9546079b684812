#include "platform/graphics/mesh_renderer.h"

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/outline.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/shader.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

constexpr Color kInk = Pixel{0x2b, 0x21, 0x40, 0xff}.ToColor();

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
  schema.Field("mesh", &MeshRenderer::mesh);
  schema.Field("outline", &MeshRenderer::outline);
  schema.Field("outlineColor", &MeshRenderer::outlineColor);
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

// Made on the first call and shared by all renderers from then on.
const Material& MeshRenderer::DefaultMaterial() const {
  static const Material toon(Shader::Stock("Toon"));
  return toon;
}

bool MeshRenderer::HasSolids() const {
  for (size_t slot = 0; slot < MaterialCount(); ++slot) {
    if (MaterialToDraw(slot).IsSolid()) return true;
  }
  return false;
}

Mesh& MeshRenderer::Shown(const Painter& painter, const CameraView& view, const Mat4& placement) const {
  if (!mesh->HasStandIn()) return *mesh;
  const Bounds& bounds = mesh->LocalBounds();
  // The lengths of the placement's columns are its scale along each axis. Height plays no part.
  const float width =
      std::max(glm::length(placement[0]) * bounds.Size().x, glm::length(placement[2]) * bounds.Size().z);
  const Vec3 middle(placement * Vec4(bounds.Center(), 1));
  const auto onScreen = [&](const Vec3& point) {
    const Vec4 clipped = view.viewProjection * Vec4(point, 1);
    // The floor keeps a centre beside or behind the eye from dividing by zero or changing sign.
    // Such a mesh seems very large instead.
    return Vec2(clipped) / std::max(clipped.w, 1e-3f);
  };
  // The width is laid along the camera's up direction, so half the screen's height turns the
  // distance into pixels: 0.5 on a screen 1080 high is 270 pixels.
  const float across = glm::distance(onScreen(middle), onScreen(middle + view.rotation * kUp * width));
  return mesh->ForPixelsAcross(across * painter.Size().y / 2);
}

void MeshRenderer::DrawSubMeshes(Painter& painter, const CameraView& view, bool solid) {
  const Mat4 placement = GetTransform()->LocalToWorld();
  Mesh& shown = Shown(painter, view, placement);
  // Worked out at most once, for the first flat part that needs it.
  std::optional<Vec4> eye;
  for (size_t slot = 0; slot < shown.Data().subMeshes.size(); ++slot) {
    // Sub-meshes beyond the last material share it: with two materials, sub-mesh 3 gets material
    // 1.
    const Material& material = MaterialToDraw(std::min(slot, MaterialCount() - 1));
    if (material.IsSolid() != solid) continue;
    // A flat part that turns its back to the eye would only be culled, triangle by triangle, after all its vertices
    // were worked out: the back of a sticker, say.
    if (const std::optional<Plane>& side = shown.FlatSide(slot); side && !material.twoSided) {
      if (!eye) eye = view.EyeFrom(placement);
      // Positive only on the side that the normal points to. An eye with w 0 is a mere direction,
      // for which the plane's offset drops out.
      if (glm::dot(side->normal, Vec3(*eye)) + side->offset * eye->w <= 0) continue;
    }
    painter.Use(material, nullptr, Overrides());
    painter.DrawMesh(shown, slot, placement);
  }
}

std::optional<Color> MeshRenderer::EdgeColor() const {
  // A colour or a width that was set decides by itself; the material is only asked when there is
  // neither.
  if (outlineColor || outline > 0) return outlineColor.value_or(kInk);
  const Material& material = MaterialToDraw();
  if (!material.IsSolid() || material.MainTexture() || !Shader::Stock(material.GetShader()->Name())) return {};
  const PropertyBlock& values = Overrides() && Overrides()->Has(kColorId) ? *Overrides() : material;
  return values.GetColor(kColorId).WithAlpha(1);
}

void MeshRenderer::DrawBlended(Painter& painter, const CameraView& view) {
  DrawSubMeshes(painter, view, false);
  // A colour with alpha 0 turns the line off.
  if (const std::optional<Color> color = EdgeColor(); color && color->a > 0) {
    const Mat4 placement = GetTransform()->LocalToWorld();
    DrawOutline(painter, view, Shown(painter, view, placement), placement, outline, *color);
  }
}

}  // namespace Engine
