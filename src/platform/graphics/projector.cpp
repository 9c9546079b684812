/*
 * Draws a stock quad with the renderer's material, placed ahead of the object. DecalToWorld is the
 * one source of the placement: bounds, sorting and drawing all use it, so they move together.
 */
#include "platform/graphics/projector.h"

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/painter.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {

void Projector::Describe(Schema<Projector>& schema) {
  schema.Field("size", &Projector::size);
  schema.Field("distance", &Projector::distance);
}

Mat4 Projector::DecalToWorld() const {
  const Ref<Transform> transform = GetTransform();
  return Compose(transform->Position() + transform->Forward() * distance, transform->Rotation(), {size.x, size.y, 1});
}

Bounds Projector::WorldBounds() const { return Mesh::Stock("Quad")->LocalBounds().Transformed(DecalToWorld()); }

Vec3 Projector::SortPoint() const { return Vec3(DecalToWorld()[3]); }

bool Projector::HasSolids() const { return MaterialToDraw().IsSolid(); }

// Reached from both the solid and the blended pass; the material's own kind decides which of the
// two draws, so the decal appears once.
void Projector::Draw(Painter& painter, bool solid) {
  const Material& material = MaterialToDraw();
  if (material.IsSolid() != solid) return;
  painter.Use(material, nullptr, Overrides());
  painter.DrawMesh(*Mesh::Stock("Quad"), 0, DecalToWorld());
}

}  // namespace Engine
