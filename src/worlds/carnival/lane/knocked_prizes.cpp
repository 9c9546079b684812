/*
 * Pushes prizes with physics when they are pressed, and redraws the football figure's limbs. A
 * press on either prize plays a sound and goes through one helper, which turns the pressed point
 * into a force. The cake gets its presses by override, while the head listens to the event of a
 * separate tappable. The limbs read two transforms at each update.
 */
#include "worlds/carnival/lane/knocked_prizes.h"

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/camera.h"
#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival::Skitterball {
namespace {

// The direction runs from the camera to the pressed point, so a camera at (0, 0, -10), a press at
// the origin and a force of 100 give (0, 0, 100). Acting at the point, a push off centre also
// turns the body.
void Knock(const Component& prize, const Vec3& point, float force) {
  const Vec3 away = Normalized(point - Camera::Main()->GetTransform()->Position());
  prize.GetComponent<Rigidbody>()->AddForceAtPosition(away * force, point);
}

}  // namespace

void CakePrize::Describe(Schema<CakePrize>& schema) {
  schema.Field("force", &CakePrize::force);
  schema.Field("audioAsset", &CakePrize::audioAsset);
  schema.Field("particles", &CakePrize::particles);
}

void CakePrize::OnPressed(const RaycastHit& hit) {
  TappableInteractable::OnPressed(hit);
  audioAsset->Play("cake_hit");
  Knock(*this, hit.point, force);
  particles->GetTransform()->SetPosition(hit.point);
  // Turns the crumbs' up axis to the surface normal, so that they leave the surface.
  particles->GetTransform()->SetRotation(FromToRotation(kUp, hit.normal));
  particles->Play();
}

void FootballHead::Describe(Schema<FootballHead>& schema) {
  schema.Field("force", &FootballHead::force);
  schema.Field("trigger", &FootballHead::trigger);
  schema.Field("audioAsset", &FootballHead::audioAsset);
}

void FootballHead::OnAwake() {
  const Delegate<Ref<SceneObject>, RaycastHit> listener{this, &FootballHead::OnPressed};
  // Removing first keeps a repeated awake from leaving two listeners, which would double each
  // push.
  trigger->Pressed().RemoveListener(listener);
  trigger->Pressed().AddListener(listener);
}

void FootballHead::OnPressed(Ref<SceneObject> pressed, RaycastHit hit) {
  audioAsset->Play("football_hit");
  Knock(*this, hit.point, force);
}

void FootballPrizeLimb::Describe(Schema<FootballPrizeLimb>& schema) {
  schema.Field("startPosition", &FootballPrizeLimb::startPosition);
  schema.Field("endPosition", &FootballPrizeLimb::endPosition);
}

void FootballPrizeLimb::OnAwake() { limb = GetComponent<LineRenderer>(); }

// The points set in the update are world positions, so the line must not read them as local ones.
void FootballPrizeLimb::OnStart() { limb->worldSpace = true; }

void FootballPrizeLimb::Update() {
  if (limb) limb->points = {startPosition->Position(), endPosition->Position()};
}

}  // namespace Vantel::Playset::BrambelCarnival::Skitterball
