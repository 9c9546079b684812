/*
 * Handles a pooled dart from its launch sound to its return, which comes either from a hit on a
 * target or from the countdown begun by TempDestroy.
 */
#include "worlds/carnival/gallery/dart.h"

#include "core/audio/audio_source_asset.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/carnival/gallery/target.h"

namespace Vantel::Playset::BrambelCarnival {

void OrbquestDart::Describe(Schema<OrbquestDart>& schema) { schema.Field("LifeTime", &OrbquestDart::LifeTime); }

void OrbquestDart::ImmediateDestroy() {
  // A countdown left running could return the dart a second time, perhaps in the middle of a later
  // shot.
  StopAllTasks();
  ReturnToPool();
}

void OrbquestDart::Start() { GetComponent<AudioSourceAsset>()->Play("sfx_orbquest_dart"); }

// The body forgets its velocities by itself.
void OrbquestDart::OnDisabled() {
  GetTransform()->SetPosition({});
  GetTransform()->SetRotation({});
}

void OrbquestDart::OnCollisionEnter(const Collision& collision) {
  const SceneObject& other = *collision.object;
  // A target on the lower run points downwards, so hitting it leaves the dart in play until its
  // time is up.
  if (other.GetComponent<OrbquestTarget>() && other.GetTransform()->Up().y > 0) ImmediateDestroy();
  if (const auto sticker = other.GetComponent<StickerController>()) {
    // A dart that is already back in its pool stays silent, though the sticker still wobbles.
    if (IsActiveAndEnabled()) GetComponent<AudioSourceAsset>()->Play("sfx_sticker_hit");
    sticker->TransformController().WobbleSubtle();
  }
}

Task OrbquestDart::TempDartDestroy(float delay) {
  co_await Seconds(delay);
  ReturnToPool();
}

}  // namespace Vantel::Playset::BrambelCarnival
