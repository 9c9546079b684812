/*
 * Makes ground zones answer stickers with particles copied from a template. The trail zone keeps
 * one entry per sticker from its entry until it leaves or is destroyed, and `Update` moves each
 * trail along and sets its rate. The explosion zone keeps no state: each entry makes a copy that
 * plays once and is destroyed after its duration.
 */
#include "worlds/grindale/zones.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::Grindale {

void ParticleTriggerInteractable::Describe(Schema<ParticleTriggerInteractable>& schema) {
  schema.Field("particlesTemplate", &ParticleTriggerInteractable::particlesTemplate);
  schema.Field("defaultEmissionRate", &ParticleTriggerInteractable::defaultEmissionRate);
  schema.Field("defaultYPosition", &ParticleTriggerInteractable::defaultYPosition);
}

// Null means either that the sticker has no entry or that its copy came without a particle system.
Ref<ParticleSystem> ParticleTriggerInteractable::TrailOf(const Ref<StickerController>& sticker) const {
  const auto entry = std::ranges::find(stickers, sticker, &Entry::sticker);
  return entry == stickers.end() ? nullptr : entry->data.particles;
}

// Takes x and z from the pose in the zone's own space and fixes the height, so a sticker's ups and
// downs neither lift its trail nor count as movement.
Vec3 ParticleTriggerInteractable::TrailPlace(const Transform& pose) const {
  const Vec3 local = GetTransform()->InverseTransformPoint(pose.Position());
  return {local.x, defaultYPosition, local.z};
}

void ParticleTriggerInteractable::OnStickerTriggerBegin(const Ref<StickerController>& sticker) {
  TriggerableInteractable::OnStickerTriggerBegin(sticker);
  // A repeated begin for a sticker already listed must not add a second trail, since the end
  // removes one entry.
  if (!sticker || std::ranges::find(stickers, sticker, &Entry::sticker) != stickers.end()) return;
  if (audioAsset) audioAsset->Play(SFXPlacementId);
  const Ref<SceneObject> copy = Instantiate(particlesTemplate, Object());
  const Ref<ParticleSystem> particles = copy->GetComponent<ParticleSystem>();
  if (particles) particles->Play();
  const Ref<Transform> pose = sticker->GetTransform();
  stickers.push_back({sticker, pose, {particles, TrailPlace(*pose)}});
}

void ParticleTriggerInteractable::OnStickerTriggerEnd(const Ref<StickerController>& sticker) {
  TriggerableInteractable::OnStickerTriggerEnd(sticker);
  const auto entry = std::ranges::find(stickers, sticker, &Entry::sticker);
  if (entry == stickers.end()) return;
  Fade(entry->data);
  stickers.erase(entry);
}

// Stops the emission first and delays the destruction by the system's duration, so that particles
// already out can finish. The caller must drop the entry afterwards.
void ParticleTriggerInteractable::Fade(const StickerData& trail) {
  if (!trail.particles) return;
  trail.particles->Stop();
  Destroy(trail.particles->Object(), trail.particles->duration);
}

void ParticleTriggerInteractable::Update() {
  // A sticker that is thrown away inside the zone never leaves it.
  std::erase_if(stickers, [](const Entry& entry) {
    if (entry.sticker && entry.pose) return false;
    Fade(entry.data);
    return true;
  });
  for (Entry& entry : stickers) {
    if (!entry.data.particles) continue;
    const Vec3 q = TrailPlace(*entry.pose);
    const Ref<Transform> trail = entry.data.particles->GetTransform();
    trail->SetLocalPosition(q);
    const Vec3 back = entry.data.previousPosition - q;
    // No direction can be taken from a zero step, so the trail pauses. `previousPosition` stays as
    // it was, so tiny steps add up: three of 4e-7 the same way make 1.2e-6 and count as movement.
    if (glm::length(back) < 1e-6f) {
      entry.data.particles->rate = 0;
      continue;
    }
    entry.data.particles->rate = defaultEmissionRate;
    // `back` is in the zone's space, so the zone's rotation brings it into the world before the
    // trail is faced towards where it came from.
    trail->SetRotation(LookRotation(GetTransform()->Rotation() * glm::normalize(back)));
    entry.data.previousPosition = q;
  }
}

void TriggerParticleExplosion::Describe(Schema<TriggerParticleExplosion>& schema) {
  schema.Field("particleExplosion", &TriggerParticleExplosion::particleExplosion);
}

void TriggerParticleExplosion::OnStickerTriggerBegin(const Ref<StickerController>& sticker) {
  TriggerableInteractable::OnStickerTriggerBegin(sticker);
  if (!sticker) return;
  const Ref<SceneObject> copy = Instantiate(particleExplosion, Object());
  const Ref<Transform> place = copy->GetTransform();
  const Vec3 where = sticker->GetTransform()->Position();
  // Only x and z follow the sticker; the height is the one the copy got when it was made.
  place->SetPosition({where.x, place->Position().y, where.z});
  const Ref<ParticleSystem> particles = copy->GetComponent<ParticleSystem>();
  if (!particles) return Destroy(copy);
  particles->Play();
  Destroy(copy, particles->duration);
}

}  // namespace Vantel::Playset::Grindale
