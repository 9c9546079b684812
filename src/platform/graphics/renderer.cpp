/*
 * Keeps the list of enabled renderers and resolves which material each slot draws with. A renderer
 * knows its own index in the list, so it leaves without a search. Visibility events are raised
 * only when the state changes.
 */
#include "platform/graphics/renderer.h"

#include <atomic>

#include "platform/graphics/material.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

std::vector<Renderer*> all;
std::atomic<std::uint64_t> made;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("material", &Renderer::material);
  schema.Field("materials", &Renderer::materials);
  schema.Field("order", &Renderer::order);
  schema.Field("sortOffset", &Renderer::sortOffset);
  schema.Field("becameVisible", &Renderer::becameVisible);
}

const std::vector<Renderer*>& Renderer::All() { return all; }

Renderer::Renderer() : serial(made++) {}
Renderer::~Renderer() { Unlist(); }

Shared<Material> Renderer::SharedMaterial(size_t slot) const {
  if (slot == 0 && material) return material;
  return slot < materials.size() ? materials[slot] : nullptr;
}

// The copy is remembered weakly and reused only while it is still the slot's material. After
// SetMaterial puts in another, the next call copies that one.
Shared<Material> Renderer::OwnMaterial(size_t slot) {
  ownCopies.resize(std::max(ownCopies.size(), slot + 1));
  if (Shared<Material> own = ownCopies[slot].lock(); own && own == SharedMaterial(slot)) return own;
  Shared<Material> own = MaterialToDraw(slot).Copy();
  ownCopies[slot] = own;
  SetMaterial(own, slot);
  return own;
}

void Renderer::SetMaterial(Shared<Material> value, size_t slot) {
  // The single material would otherwise go on hiding slot 0 of the list.
  if (slot == 0) material = nullptr;
  materials.resize(std::max(materials.size(), slot + 1));
  materials[slot] = std::move(value);
}

const Material& Renderer::MaterialToDraw(size_t slot) const {
  const Shared<Material> given = SharedMaterial(slot);
  return given ? *given : DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const { return Material::Default(); }

Vec3 Renderer::SortPoint() const { return GetTransform()->Position(); }

void Renderer::OnEnabled() {
  listedAt = all.size();
  all.push_back(this);
}

void Renderer::OnDisabled() {
  Unlist();
  SetVisible(false);
}

void Renderer::Unlist() {
  if (!listedAt) return;
  // The last entry fills the gap: removing index 1 of 4 moves entry 3 there. If this is the last
  // entry itself, the steps still work, because its own index is reset at the end.
  all[*listedAt] = all.back();
  all.back()->listedAt = listedAt;
  all.pop_back();
  listedAt.reset();
}

void Renderer::SetVisible(bool value) {
  if (std::exchange(visible, value) != value) (value ? becameVisible : becameInvisible).Raise();
}

}  // namespace Engine
