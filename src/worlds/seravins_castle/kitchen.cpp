/*
 * Switches the stove, the oven's flames and the sink, wobbles a pot and knocks utensils about. The
 * stove and the sink flip an isPlaying flag on each tap and bring particles and looping sound into
 * line with it, while the flames follow the events of a door container. The pot's tap only resets
 * a timer, and its Update does the animation. The sink changes its water material through delayed
 * tasks, of which a new tap cancels the one still waiting.
 */
#include "worlds/seravins_castle/kitchen.h"

#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::SeravinCastle {

namespace {

// Start reads the sink's resting values through these ids and the two tasks write through them, so
// the names have to match the water shader's properties.
const PropertyId waveSpeedProperty = "_WaveSpeed", waveAmplitudeProperty = "_WaveAmp",
                 surfaceNoiseScrollProperty = "_SurfaceNoiseScroll";

// Particle systems are optional in these components, so an unset one is passed over.
void PlayIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

void StopIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Stop();
}

}  // namespace

void CentralOvenInteractable::Describe(Schema<CentralOvenInteractable>& schema) {
  schema.Field("smokeParticles", &CentralOvenInteractable::smokeParticles);
  schema.Field("heatParticle", &CentralOvenInteractable::heatParticle);
  schema.Field("potSmokeParticle", &CentralOvenInteractable::potSmokeParticle);
  schema.Field("woodenSpoon", &CentralOvenInteractable::woodenSpoon);
  schema.Field("woodenSpoonObj", &CentralOvenInteractable::woodenSpoonObj);
  schema.Field("spoonZAngle", &CentralOvenInteractable::spoonZAngle);
}

// Its own creation, in place of the tappable's: the stove has no hint.
void CentralOvenInteractable::OnCreated() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  // The spoon shares the stove's own handler, so tapping either one switches the whole stove.
  if (woodenSpoon) woodenSpoon->Tapped().AddListener({this, &CentralOvenInteractable::OnTapped});
}

void CentralOvenInteractable::OnDestroyed() {
  if (woodenSpoon) woodenSpoon->Tapped().RemoveListener({this, &CentralOvenInteractable::OnTapped});
}

void CentralOvenInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  // Flipped before anything reads it, so the particles and the sound below follow the new state.
  isPlaying = !isPlaying;
  if (isPlaying)
    PlayOvenParticles();
  else
    StopOvenParticles();
  if (audioSourceAsset) {
    // The source keeps one switch, so the second finds it already thrown: the loop is the cook top's.
    audioSourceAsset->Toggle(cookTopAudioID, isPlaying);
    audioSourceAsset->Toggle(woodenSpoonAudioID, isPlaying);
  }
}

void CentralOvenInteractable::PlayOvenParticles() {
  for (const auto& smoke : smokeParticles) PlayIfSet(smoke);
  PlayIfSet(heatParticle);
  PlayIfSet(potSmokeParticle);
}

void CentralOvenInteractable::StopOvenParticles() {
  for (const auto& smoke : smokeParticles) StopIfSet(smoke);
  // Stop ends the emission and Clear also removes the particles already in the air, so the heat
  // vanishes at once while the smokes are only stopped. Child systems are left out of both calls.
  if (heatParticle) {
    heatParticle->Stop(WithChildren::No);
    heatParticle->Clear(WithChildren::No);
  }
  StopIfSet(potSmokeParticle);
}

void CentralOvenInteractable::Update() {
  // The angle is added once per frame, so spoonZAngle is a step per frame and not a speed: 2 at 60
  // frames a second adds up to 120 each second.
  if (isPlaying && woodenSpoonObj) woodenSpoonObj->GetTransform()->Rotate({0, 0, spoonZAngle});
}

void OvenDoor::Describe(Schema<OvenDoor>& schema) {
  schema.Field("flameSystem", &OvenDoor::flameSystem);
  schema.Field("doorContainer", &OvenDoor::doorContainer);
}

void OvenDoor::Start() {
  if (!doorContainer) return;
  // The sound source is looked up on the door container's object, not on this one.
  audioSourceAsset = doorContainer->GetComponent<AudioSourceAsset>();
  doorContainer->Opening().AddListener({this, &OvenDoor::DoorOpening});
  doorContainer->Closing().AddListener({this, &OvenDoor::DoorClosing});
  listening = true;
}

void OvenDoor::OnDestroyed() {
  // Without a container Start returns before setting the flag, and there is nothing to unhook.
  if (!listening || !doorContainer) return;
  doorContainer->Opening().RemoveListener({this, &OvenDoor::DoorOpening});
  doorContainer->Closing().RemoveListener({this, &OvenDoor::DoorClosing});
}

void OvenDoor::DoorOpening() {
  PlayIfSet(flameSystem);
  if (audioSourceAsset) audioSourceAsset->Toggle(sfxTorch, true);
}

void OvenDoor::DoorClosing() {
  StopIfSet(flameSystem);
  if (audioSourceAsset) audioSourceAsset->Toggle(sfxTorch, false);
}

void KitchenPotInteractable::Describe(Schema<KitchenPotInteractable>& schema) {
  schema.Field("grainSystem", &KitchenPotInteractable::grainSystem);
  schema.Field("potLid", &KitchenPotInteractable::potLid);
  schema.Field("curve", &KitchenPotInteractable::curve);
  schema.Field("thisTransform", &KitchenPotInteractable::thisTransform);
  schema.Field("scaleOffset", &KitchenPotInteractable::scaleOffset);
  schema.Field("wobbleSpeed", &KitchenPotInteractable::wobbleSpeed);
  schema.Field("disableXWobble", &KitchenPotInteractable::disableXWobble);
  schema.Field("disableYWobble", &KitchenPotInteractable::disableYWobble);
  schema.Field("disableZWobble", &KitchenPotInteractable::disableZWobble);
  schema.Field("targetLidRot", &KitchenPotInteractable::targetLidRot);
}

void KitchenPotInteractable::Start() {
  // The resting rotation has to be taken before the first wobble leans the lid, as Update eases
  // back to it.
  if (potLid) initLidRot = potLid->LocalRotation();
}

void KitchenPotInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  wobbling = true;
  // A tap in mid-wobble starts the wobble afresh from the beginning.
  wobbleT = 0;
  PlayIfSet(grainSystem);
}

void KitchenPotInteractable::Update() {
  if (!wobbling) {
    // Each idle frame covers 35% of the turn that is left, so a lid 10 degrees off is 6.5 off
    // after one frame and about 4.2 after two.
    if (potLid) potLid->SetLocalRotation(Slerp(potLid->LocalRotation(), initLidRot, 0.35f));
    return;
  }
  // wobbleT runs from 0 to 1, so a wobbleSpeed of 2 makes the wobble last half a second.
  wobbleT += Time::Delta() * wobbleSpeed;
  // The rest of this step still runs, and it sets the scale for the last time. The idle branch
  // restores only the lid, so the pot comes back to scale 1 only if the curve ends at 0.5.
  if (wobbleT >= 1) wobbling = false;
  const float c = curve.Evaluate(wobbleT);
  // Maps the curve's 0..1 to a scale around 1. With a scaleOffset of 0.1, a curve value of 0 gives
  // 0.9, 0.5 gives 1 and 1 gives 1.1.
  const float s = 1 - scaleOffset + 2 * c * scaleOffset;
  if (thisTransform) {
    const Vec3 current = thisTransform->LocalScale();
    // Height takes 2 - s, so the pot grows taller as it narrows: 0.9 across goes with 1.1 up. The
    // values are absolute, which suits a transform that rests at scale 1; a disabled axis keeps
    // the scale it has.
    thisTransform->SetLocalScale(
        {disableXWobble ? current.x : s, disableYWobble ? current.y : 2 - s, disableZWobble ? current.z : s});
  }
  if (potLid) {
    // Leans from the lid's present rotation, so a tap while it is still settling carries on
    // without a jump. wobbleT scales both the step and the blend, from 0.005 half-way to 0.01 at
    // the end.
    const Quat leaned = RotateTowards(potLid->LocalRotation(), targetLidRot, wobbleT * 0.01f);
    potLid->SetLocalRotation(Slerp(potLid->LocalRotation(), leaned, wobbleT * 0.01f));
  }
}

void KitchenUtensil::Describe(Schema<KitchenUtensil>& schema) {
  schema.Field("rigidBody", &KitchenUtensil::rigidBody);
  schema.Field("hitForce", &KitchenUtensil::hitForce);
}

void KitchenUtensil::OnPressed(const RaycastHit& hit) {
  if (const Ref<Camera> camera = Camera::Main(); camera && rigidBody) {
    // Towards the world's origin from the camera, whatever point was pressed.
    const Vec3 away = -camera->GetTransform()->Position();
    // A camera exactly at the origin gives no direction to normalize, so no force is applied. With
    // the camera at (0, 3, 4) and a hitForce of 100, the force is (0, -60, -80). Applying it at
    // the pressed point lets an off-centre press turn the body as well.
    if (glm::length(away) > 0) rigidBody->AddForceAtPosition(glm::normalize(away) * hitForce, hit.point);
  }
  TappableInteractable::OnPressed(hit);
}

void SinkTapInteractable::Describe(Schema<SinkTapInteractable>& schema) {
  schema.Field("smallDrops", &SinkTapInteractable::smallDrops);
  schema.Field("waterLeak", &SinkTapInteractable::waterLeak);
  schema.Field("waterRipple", &SinkTapInteractable::waterRipple);
  schema.Field("waterSinkRenderer", &SinkTapInteractable::waterSinkRenderer);
  schema.Field("waveSpeed", &SinkTapInteractable::waveSpeed);
  schema.Field("waveAmplitude", &SinkTapInteractable::waveAmplitude);
  schema.Field("surfaceNoiseScroll", &SinkTapInteractable::surfaceNoiseScroll);
}

// Its own creation, in place of the tappable's: the tap has no hint.
void SinkTapInteractable::OnCreated() { audioSourceAsset = GetComponent<AudioSourceAsset>(); }

// Remembers the still water's values before a task can overwrite them, because SetOffProperties
// puts them back. Without a renderer the material stays unset and both tasks end without writing.
void SinkTapInteractable::Start() {
  if (!waterSinkRenderer) return;
  waterSinkMaterial = waterSinkRenderer->OwnMaterial();
  initialWaveSpeed = waterSinkMaterial->GetFloat(waveSpeedProperty);
  initialWaveAmplitude = waterSinkMaterial->GetFloat(waveAmplitudeProperty);
  initialSurfaceScroll = waterSinkMaterial->GetVector(surfaceNoiseScrollProperty);
}

// A material change still waiting for its delay is dropped, while isPlaying keeps its value.
void SinkTapInteractable::OnDisabled() { StopAllTasks(); }

void SinkTapInteractable::OnTapped() {
  // Cancels the change still waiting from the last tap. Without this, turning the water on and
  // then off 0.4 s later would let the waves start at 1 s with the tap closed.
  StopAllTasks();
  if (isPlaying) {
    isPlaying = false;
    StopIfSet(smallDrops);
    StopIfSet(waterLeak);
    StopIfSet(waterRipple);
    StartTask(SetOffProperties(0));
  } else {
    PlayIfSet(waterLeak);
    PlayIfSet(smallDrops);
    PlayIfSet(waterRipple);
    isPlaying = true;
    // The waves begin a second after the particles, whereas turning off restores the material with
    // no delay.
    StartTask(SetOnProperties(1));
  }
  // Comes after both branches, so the loop follows the new isPlaying.
  if (audioSourceAsset) audioSourceAsset->Toggle(sinkAudioID, isPlaying);
  TappableInteractable::OnTapped();
}

// The three values switch together in one step after the wait, with no blending.
Task SinkTapInteractable::SetOnProperties(float delay) {
  co_await Seconds(delay);
  if (!waterSinkMaterial) co_return;
  waterSinkMaterial->SetFloat(waveSpeedProperty, waveSpeed);
  waterSinkMaterial->SetFloat(waveAmplitudeProperty, waveAmplitude);
  waterSinkMaterial->SetVector(surfaceNoiseScrollProperty, surfaceNoiseScroll);
}

Task SinkTapInteractable::SetOffProperties(float delay) {
  co_await Seconds(delay);
  if (!waterSinkMaterial) co_return;
  waterSinkMaterial->SetFloat(waveSpeedProperty, initialWaveSpeed);
  waterSinkMaterial->SetFloat(waveAmplitudeProperty, initialWaveAmplitude);
  waterSinkMaterial->SetVector(surfaceNoiseScrollProperty, initialSurfaceScroll);
}

}  // namespace Vantel::Playset::SeravinCastle
