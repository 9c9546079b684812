/*
 * Draws a flat outline under each sticker found in a box on the river and lets ripples rise along
 * it. The manager creates its outlines up front, asks physics for the sticker colliders each
 * frame, hands the bounds of each to the outline with the same index and hides the rest. An
 * outline moves to the bounds it is given and rewrites its mesh only when the width has changed.
 */
#include "worlds/sunmarrow/river.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/playset_interaction.h"

namespace Vantel::Playset::Sunmarrow {

// Returns two rows of four corners, the far row first, in the order of the TL to BR constants. A
// half width of 1 gives w = 1.2 and m = 0.8, so each end is 0.4 wide. For a half width of 0.1, w
// is 0.3 and m stops at 0, which closes the middle part instead of crossing it over.
std::array<Vec3, 8> RiverStickerOutline::CalculateMeshVertices(const Vec2& extents) {
  const float w = extents.x + extraWidth;
  const float m = std::max(0.0f, w - sideWidth);
  const float ez = extents.y;
  return {Vec3{-w, 0, ez},  Vec3{-m, 0, ez},  Vec3{m, 0, ez},  Vec3{w, 0, ez},
          Vec3{-w, 0, -ez}, Vec3{-m, 0, -ez}, Vec3{m, 0, -ez}, Vec3{w, 0, -ez}};
}

void RiverStickerOutline::OnCreated() {
  meshRenderer = GetComponent<MeshRenderer>();
  thisTransform = GetTransform();
  MeshData data;
  // This first shape is a placeholder: extents still holds zeros, so the first UpdateForBounds
  // finds a difference and writes the real positions.
  const std::array<Vec3, 8> vertices = CalculateMeshVertices({1, 1});
  data.positions.assign(vertices.begin(), vertices.end());
  // The ends take the outer quarters of the texture and the middle takes the half between them, so
  // only the middle part is stretched.
  data.uvs = {{uvL, uvT}, {uvML, uvT}, {uvMR, uvT}, {uvR, uvT}, {uvL, uvB}, {uvML, uvB}, {uvMR, uvB}, {uvR, uvB}};
  data.subMeshes = {{0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6}};
  mesh = Mesh::Create(std::move(data));
  if (meshRenderer) meshRenderer->mesh = mesh;
}

void RiverStickerOutline::UpdateForBounds(const Bounds& bounds) {
  if (meshRenderer) meshRenderer->SetEnabled(true);
  const Vec3 middle = bounds.Center();
  // Only x and z follow the sticker; the height stays the one the manager gave at creation.
  thisTransform->SetPosition({middle.x, thisTransform->Position().y, middle.z});
  const Vec2 wanted{bounds.Extents().x, meshDepth};
  if (wanted == extents) return;
  extents = wanted;
  // Starting from the mesh's present data keeps its texture coordinates and triangles; only the
  // positions are replaced.
  MeshData data = mesh->Data();
  const std::array<Vec3, 8> vertices = CalculateMeshVertices(extents);
  data.positions.assign(vertices.begin(), vertices.end());
  mesh->SetData(std::move(data));
  ++rebuilds;
}

bool RiverStickerOutline::IsShown() const { return meshRenderer && meshRenderer->IsEnabled(); }

void RiverStickerOutline::HideOutline() {
  // The extents are kept while hidden, so showing the outline again at the same width needs no
  // rebuild.
  if (meshRenderer) meshRenderer->SetEnabled(false);
}

void RiverStickerOutlineManager::Describe(Schema<RiverStickerOutlineManager>& schema) {
  schema.Field("outlineTemplate", &RiverStickerOutlineManager::outlineTemplate);
  schema.Field("centre", &RiverStickerOutlineManager::centre);
  schema.Field("halfExtents", &RiverStickerOutlineManager::halfExtents);
  schema.Field("rippleParticles", &RiverStickerOutlineManager::rippleParticles);
  schema.Field("emmisisonProbability", &RiverStickerOutlineManager::emmisisonProbability);
}

void RiverStickerOutlineManager::OnCreated() {
  if (!outlineTemplate) return;
  // Just below the camera's near plane would clip; twice the near-clip distance under the manager keeps clear of it.
  const Ref<Camera> camera = GetComponent<Camera>();
  // A near-clip distance of 0.3 gives a drop of 0.6. Without a camera on this object the outlines
  // lie at the manager's own height.
  const float drop = camera ? 2 * camera->nearClip : 0;
  const Vec3 place = GetTransform()->Position() - Vec3(0, drop, 0);
  for (Ref<RiverStickerOutline>& outline : outlines) {
    const Ref<SceneObject> made = Instantiate(outlineTemplate, Object());
    outline = made->GetComponent<RiverStickerOutline>();
    made->GetTransform()->SetPosition(place);
  }
}

void RiverStickerOutlineManager::OnStart() {
  if (rippleParticles) rippleParticleTransform = rippleParticles->GetTransform();
}

void RiverStickerOutlineManager::Update() {
  const int found = Physics::OverlapBox(centre, halfExtents, {}, LayerMaskIds::LayerMask::STICKER, colliders);
  // Outlines and colliders are paired by their place in the query result, so an outline may serve
  // a different sticker in the next frame.
  for (int j = 0; j < found; ++j) {
    const Bounds bounds = colliders[j]->WorldBounds();
    if (outlines[j]) outlines[j]->UpdateForBounds(bounds);
    if (!rippleParticleTransform) continue;
    const float halfWidth = bounds.Extents().x;
    const float side = Random().Range(-1.0f, 1.0f);
    // The ripples stay on the water: only the sticker's x and z are taken.
    const Vec3 at = bounds.Center() + Vec3(side * std::max(halfWidth - particlePadding, 0.0f), 0, 0);
    rippleParticleTransform->SetPosition({at.x, rippleParticleTransform->Position().y, at.z});
    // One particle system serves all the stickers, so it has to be moved before it emits. With a
    // probability of 0.02 and a half width of 1.5 the chance is 0.03 in each frame.
    if (Random().Value() < emmisisonProbability * halfWidth) rippleParticles->Emit(1);
  }
  for (int j = found; j < maxOutlineCount; ++j) {
    if (outlines[j]) outlines[j]->HideOutline();
  }
}

}  // namespace Vantel::Playset::Sunmarrow
