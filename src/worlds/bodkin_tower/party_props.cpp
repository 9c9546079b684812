/*
 * Runs the party floor's props, which share one pattern: a tap flips a state and plays a sound,
 * and Update then moves the prop by the frame time for as long as that state lasts. The disco
 * lighting differs in that it is switched through TriggerLightEffect and tints the room and its
 * lamps every frame. Sounds, particles and screens go through three small helpers that skip a part
 * that is not set.
 */
#include "worlds/bodkin_tower/party_props.h"

#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/schema.h"
#include "playset/interactables/wobbles.h"

namespace Vantel::Playset::BodkinTower {
namespace {

void PlayOn(const Ref<AudioSourceAsset>& audio, std::string_view id) {
  if (audio) audio->Play(id);
}

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlayParticles(const Ref<ParticleSystem>& particles, bool play) {
  if (!particles) return;
  if (play) {
    particles->Play();
  } else {
    particles->Stop();
  }
}

}  // namespace

void DJTable::Describe(Schema<DJTable>& schema) {
  schema.Field("discoLoop", &DJTable::discoLoop);
  schema.Field("defaultMusic", &DJTable::defaultMusic);
  schema.Field("onAnimation", &DJTable::onAnimation);
  schema.Field("thisTransform", &DJTable::thisTransform);
  schema.Field("scaleOffset", &DJTable::scaleOffset);
  schema.Field("wobbleSpeed", &DJTable::wobbleSpeed);
  schema.Field("particles", &DJTable::particles);
  schema.Field("screenOn", &DJTable::screenOn);
  schema.Field("screenOff", &DJTable::screenOff);
}

void DJTable::Start() {
  audioSource = GetComponent<AudioSourceAsset>();
  Show(screenOn, false);
  Show(screenOff, true);
}

void DJTable::Update() {
  // Counts while the table is off too, since the guard in OnTapped covers both directions. It
  // starts at 0, so taps in the first 1.1 s after the start are ignored as well.
  tapIgnoreTimer += Time::Delta();
  if (!on) return;
  wobbleT += Time::Delta() * wobbleSpeed;
  if (wobbleT >= 1) {
    // Switching off waits for the end of a wobble, so the table does not stop in mid-squash. At
    // one wobble a second that takes at most about 1 s, less than the 1.1 s guard, so the next tap
    // taken finds the table off.
    if (turningOff) {
      on = turningOff = false;
      wobbleT = 0;
    } else {
      // Keeps the remainder, so the rhythm does not depend on the frame rate: 1.03 goes on at
      // 0.03.
      wobbleT -= 1;
    }
  }
  // Maps a curve value of 0 to 1 onto a scale of 1 - scaleOffset to 1 + scaleOffset, and the
  // height moves the opposite way. With an offset of 0.1, a curve value of 1 gives a width of 1.1
  // and a height of 0.9, and 0.5 gives the normal size. The frame that switches the table off
  // still runs this, with wobbleT at 0, so the table rests in the curve's first pose.
  const float s = 1 - scaleOffset + 2 * onAnimation.Evaluate(wobbleT) * scaleOffset;
  if (thisTransform) thisTransform->SetLocalScale({s, 2 - s, s});
}

void DJTable::OnTapped() {
  if (tapIgnoreTimer < kTapIgnoreSeconds) return;
  tapIgnoreTimer = 0;
  TappableInteractable::OnTapped();
  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  if (on) {
    if (audio && defaultMusic) audio->CrossFadeMusic(defaultMusic->AssetName());
    PlayOn(audioSource, "switch_off");
    // `on` stays true until Update has finished the wobble; the music, particles and screens
    // change at once.
    turningOff = true;
    PlayParticles(particles, false);
    Show(screenOn, false);
    Show(screenOff, true);
  } else {
    if (audio && discoLoop) audio->CrossFadeMusic(discoLoop->AssetName());
    PlayOn(audioSource, "switch_on");
    on = true;
    wobbleT = 0;
    PlayParticles(particles, true);
    Show(screenOn, true);
    Show(screenOff, false);
  }
}

void DiscoBall::Describe(Schema<DiscoBall>& schema) {
  schema.Field("rotationSpeed", &DiscoBall::rotationSpeed);
  schema.Field("viewTransform", &DiscoBall::viewTransform);
  schema.Field("particles", &DiscoBall::particles);
}

void DiscoBall::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<AudioSourceAsset>();
}

void DiscoBall::Update() {
  if (isPlaying && viewTransform) viewTransform->Rotate({0, -(Time::Delta() * rotationSpeed), 0});
}

void DiscoBall::OnTapped() {
  TappableInteractable::OnTapped();
  PlayOn(audioAsset, BallSoundId);
  // Runs before the flip, so `!isPlaying` is the new state.
  PlayParticles(particles, !isPlaying);
  isPlaying = !isPlaying;
}

void DiscoLighting::Describe(Schema<DiscoLighting>& schema) {
  schema.Field("discoColors", &DiscoLighting::discoColors);
}

void DiscoLighting::TriggerLightEffect(Ref<SceneObject> tappedObject) {
  isLit = !isLit;
  // White becomes the start of the blend in both directions. Switched on, the room leaves white as
  // roomLightT rises; switched off, it returns to white as roomLightT falls to 0.
  previousColor = kWhite;
}

Color DiscoLighting::RoomColor() const {
  if (discoColors.empty()) return previousColor;
  return Lerp(previousColor, discoColors[currentColorIdx], roomLightT);
}

void DiscoLighting::Update() {
  if (discoColors.empty()) return;
  // The lamps blend from white on every step, so they drop back to white whenever roomLightT
  // restarts. That makes the pulse, while the room moves on from colour to colour.
  const Color lamp = Lerp(kWhite, lightColor, roomLightT);
  TintRoom(RoomColor(), fakeShadowVector);
  for (const LightData& light : lights) {
    if (light.renderer) SetMaterialProperties(*light.renderer->OwnMaterial(), lamp, fakeShadowVector);
  }
  roomLightT = Clamp01(roomLightT + lightLerpSpeed * Time::Delta() * (isLit ? 1.0f : -1.0f));
  // The exact comparison works because Clamp01 stops the value at 1.
  if (roomLightT == 1 && isLit) {
    roomLightT = 0;
    // The colour just reached becomes the start of the next blend, so the room looks the same at 0
    // as it would have at 1 and does not jump. With three colours the index runs 0, 1, 2, 0.
    previousColor = discoColors[currentColorIdx];
    currentColorIdx = (currentColorIdx + 1) % int(discoColors.size());
  }
}

void Balloon::Describe(Schema<Balloon>& schema) {
  schema.Field("thisTransform", &Balloon::thisTransform);
  schema.Field("particles", &Balloon::particles);
  schema.Field("curve", &Balloon::curve);
  schema.Field("minBobSpeed", &Balloon::minBobSpeed);
  schema.Field("maxBobSpeed", &Balloon::maxBobSpeed);
  schema.Field("minYOffset", &Balloon::minYOffset);
  schema.Field("maxYOffset", &Balloon::maxYOffset);
  schema.Field("minNumTapsBeforePopping", &Balloon::minNumTapsBeforePopping);
  schema.Field("maxNumTapsBeforePopping", &Balloon::maxNumTapsBeforePopping);
  schema.Field("tapThresholdDuration", &Balloon::tapThresholdDuration);
  schema.Field("minPoppedDuration", &Balloon::minPoppedDuration);
  schema.Field("maxPoppedDuration", &Balloon::maxPoppedDuration);
  schema.Field("minRevivingDuration", &Balloon::minRevivingDuration);
  schema.Field("maxRevivingDuration", &Balloon::maxRevivingDuration);
}

void Balloon::Start() {
  audioSource = GetComponent<AudioSourceAsset>();
  thisCollider = GetComponent<Collider>();
  wobbleComponent = GetComponent<WobbleOnTapInteractable>();
  if (thisTransform) originalPosition = thisTransform->LocalPosition();
  // A random phase, speed and height keep several balloons from bobbing in step.
  bobT = Random().Range(0.0f, 1.0f);
  bobSpeed = Random().Range(minBobSpeed, maxBobSpeed);
  yOffset = Random().Range(minYOffset, maxYOffset);
  numTapsBeforePopping = Random().Range(minNumTapsBeforePopping, maxNumTapsBeforePopping);
  poppedDuration = Random().Range(minPoppedDuration, maxPoppedDuration);
  revivingDuration = Random().Range(minRevivingDuration, maxRevivingDuration);
}

void Balloon::Update() {
  const float delta = Time::Delta();
  if (popped) {
    poppedTimer += delta;
    // Returning here also holds the bob and tapTimer still while the balloon is gone. Once the
    // wait is over, growing starts in the same frame.
    if (poppedTimer < poppedDuration) return;
    poppedDuration = Random().Range(minPoppedDuration, maxPoppedDuration);
    poppedTimer = 0;
    popped = false;
    reviving = true;
  }
  if (reviving) {
    revivingTimer += delta;
    // A duration of 0 counts as fully grown, which avoids a division by zero.
    const float grown = revivingDuration > 0 ? revivingTimer / revivingDuration : 1;
    if (thisTransform) thisTransform->SetLocalScale(Vec3(std::min(grown, 1.0f)));
    if (revivingTimer < revivingDuration) return;
    revivingTimer = 0;
    reviving = false;
    revivingDuration = Random().Range(minRevivingDuration, maxRevivingDuration);
    if (thisTransform) thisTransform->SetLocalScale(Vec3(1));
    // The collider and the wobble come back only at full size, undoing what Pop switched off.
    if (thisCollider) thisCollider->SetEnabled(true);
    if (wobbleComponent) wobbleComponent->SetEnabled(true);
  }
  bobT += delta * bobSpeed;
  if (bobT >= 1) bobT -= 1;
  // Measured from the position stored in Start, so the bob cannot drift.
  if (thisTransform) thisTransform->SetLocalPosition(originalPosition + Vec3(0, yOffset * curve.Evaluate(bobT), 0));
  tapTimer += delta;
}

void Balloon::OnTapped() {
  TappableInteractable::OnTapped();
  // A tap after a pause longer than the threshold counts as 0, not 1. With 2 needed, such a tap
  // and two quick ones give 0, 1, 2, and the third pops the balloon.
  numTaps = tapTimer > tapThresholdDuration ? 0 : numTaps + 1;
  tapTimer = 0;
  if (numTaps < numTapsBeforePopping) return;
  numTapsBeforePopping = Random().Range(minNumTapsBeforePopping, maxNumTapsBeforePopping);
  numTaps = 0;
  Pop();
}

void Balloon::Pop() {
  // Scale 0 hides the picture while this component goes on running, as Update must count the time
  // until the balloon grows back.
  if (thisTransform) thisTransform->SetLocalScale(Vec3(0));
  if (thisCollider) thisCollider->SetEnabled(false);
  if (wobbleComponent) wobbleComponent->SetEnabled(false);
  PlayParticles(particles, true);
  popped = true;
  PlayOn(audioSource, "pop");
}

void ArcadeCabinet::Describe(Schema<ArcadeCabinet>& schema) {
  schema.Field("offScreen", &ArcadeCabinet::offScreen);
  schema.Field("onScreen1", &ArcadeCabinet::onScreen1);
  schema.Field("onScreen2", &ArcadeCabinet::onScreen2);
  schema.Field("screenDuration", &ArcadeCabinet::screenDuration);
}

void ArcadeCabinet::Start() {
  audioSource = GetComponent<AudioSourceAsset>();
  Show(offScreen, true);
  Show(onScreen1, false);
  Show(onScreen2, false);
}

void ArcadeCabinet::OnTapped() {
  TappableInteractable::OnTapped();
  if (on) {
    PlayOn(audioSource, "off");
    Show(onScreen1, false);
    Show(onScreen2, false);
    Show(offScreen, true);
    on = false;
    // Lets the first picture have its full time when the cabinet is next switched on.
    screenTimer = 0;
  } else {
    PlayOn(audioSource, "on");
    Show(offScreen, false);
    Show(onScreen1, true);
    on = true;
  }
}

void ArcadeCabinet::Update() {
  if (!on) return;
  screenTimer += Time::Delta();
  if (screenTimer < screenDuration) return;
  screenTimer = 0;
  // The first screen's active state is the only record of which picture is showing. If that screen
  // is not set, the other branch runs each time.
  if (onScreen1 && onScreen1->IsActive()) {
    PlayOn(audioSource, "transition1");
    Show(onScreen1, false);
    Show(onScreen2, true);
  } else {
    PlayOn(audioSource, "transition2");
    Show(onScreen1, true);
    Show(onScreen2, false);
  }
}

}  // namespace Vantel::Playset::BodkinTower
