/*
 * Drives the castle's props from taps and per-frame updates. A tap handler flips a state and
 * starts or stops sounds and particles; for the props that move, Update then advances a timer and
 * writes the pose it gives. The doors, the chandelier and the piano keep their own state flags,
 * while the fire and the sink ask their particle system whether they are on. Looping sounds are
 * held by the instance string that playing returned, which is needed to stop them again.
 * Components that listen to separate triggers remove those listeners when destroyed.
 */
#include "worlds/wrennas_castle/castle_props.h"

#include <cmath>

#include "core/audio/audio_source_asset.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_transform_controller.h"

namespace Vantel::Playset::WrennasCastle {
namespace {

// Clears the caller's string in every case, so a second call finds nothing left to stop.
void StopSound(const Ref<Audio::AudioSourceAsset>& sounds, std::string& instance) {
  if (sounds && !instance.empty()) sounds->Stop(instance);
  instance.clear();
}

std::string PlaySound(const Ref<Audio::AudioSourceAsset>& sounds, std::string_view id) {
  return sounds ? sounds->Play(id) : std::string();
}

// The listener must name the same object and method as the one registered. Triggers that are gone
// are skipped.
void RemoveTapListeners(const Tappables& triggers, const Delegate<>& listener) {
  for (const Ref<TappableInteractable>& trigger : triggers) {
    if (trigger) trigger->Tapped().RemoveListener(listener);
  }
}

}  // namespace

Piano::Dancer::Dancer(Ref<DefaultSlotInteractable> slot, float baseSpinSpeed, float maxSpinRotation)
    : slot(std::move(slot)), baseSpinSpeed(baseSpinSpeed), maxSpinRotation(maxSpinRotation) {}

// Looked up afresh for each update, so a sticker put into the slot or taken out during the music
// is noticed on the next frame.
Ref<StickerController> Piano::Dancer::GetSticker() const {
  return slot ? slot->Object()->GetComponentInChildren<StickerController>() : nullptr;
}

// Records the angles as well as applying them, because a twirl starts from the recorded value.
void Piano::Dancer::SetRotation(const Ref<StickerController>& sticker, const Vec3& degrees) {
  shown = degrees;
  sticker->TransformController().SetInteractableRotation(degrees);
}

void Piano::Dancer::Reset() {
  spinTime = twirlTime = accumTime = 0;
  timeToSpin = Random().Range(4.0f, 6.0f);
  timeToTwirl = Random().Range(1.5f, 2.5f);
  state = DancerState::SPINNING;
  spinSpeed = Random().Range(-baseSpinSpeed, baseSpinSpeed);
  // Keeps the sway from being too slow to see, without changing its direction. With a base speed
  // of 3, a draw of 0.4 becomes 1 and -2 stays. With a base speed of 1, each draw ends up as -1 or
  // 1.
  if (std::abs(spinSpeed) < MinimumDanceSpeed) spinSpeed = spinSpeed < 0 ? -MinimumDanceSpeed : MinimumDanceSpeed;
  twirlStart = twirlEnd = stickerRotation = Vec3(0);
  if (const Ref<StickerController> sticker = GetSticker()) SetRotation(sticker, Vec3(0));
}

// Alternates between a sine sway and a twirl. With no sticker in the slot it returns before the
// timers advance, so the dance waits for one.
void Piano::Dancer::Update(float deltaTime) {
  const Ref<StickerController> sticker = GetSticker();
  if (!sticker) return;
  switch (state) {
    case DancerState::SPINNING: {
      const float y = std::sin(accumTime * spinSpeed) * maxSpinRotation;
      SetRotation(sticker, {stickerRotation.x, y, stickerRotation.z});
      spinTime += deltaTime;
      // Counts swaying time only and is not cleared for a twirl, so the sway goes on afterwards
      // from the phase it had reached.
      accumTime += deltaTime;
      if (spinTime > timeToSpin) {
        spinTime = 0;
        // The turn starts from where the sway left the sticker. Its rotation on screen is the one last given, which is
        // what its transform shows from the next update on.
        twirlStart = shown;
        // Two whole turns, left or right at even odds, end facing the way they began: 30 degrees
        // goes to 750 or -690. The sway can therefore take over without a jump.
        twirlEnd = twirlStart + Vec3(0, Random().Value() < 0.5f ? -720.0f : 720.0f, 0);
        state = DancerState::TWIRLING;
      }
      break;
    }
    case DancerState::TWIRLING:
      // Interpolates the angles as plain numbers. A quaternion blend would see the same
      // orientation at both ends and not turn at all.
      SetRotation(sticker, Lerp(twirlStart, twirlEnd, SmoothStep(0, 1, twirlTime / timeToTwirl)));
      twirlTime += deltaTime;
      if (twirlTime > timeToTwirl) {
        twirlTime = 0;
        state = DancerState::SPINNING;
      }
      break;
  }
}

void Piano::Dancers::Update(float deltaTime) {
  for (Dancer& dancer : collection) dancer.Update(deltaTime);
}

void Piano::Dancers::Reset() {
  for (Dancer& dancer : collection) dancer.Reset();
}

void Piano::Describe(Schema<Piano>& schema) {
  schema.Field("danceSpeed", &Piano::danceSpeed);
  schema.Field("maxRotation", &Piano::maxRotation);
  schema.Field("particles", &Piano::particles);
  schema.Field("stickerSlotContainer", &Piano::stickerSlotContainer);
}

void Piano::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<Audio::AudioSourceAsset>();
  if (!stickerSlotContainer) return;
  // Slots that are inactive now are included, since the list is built just once. Each dancer
  // copies the speed and the angle, so later changes to these fields do not reach it.
  for (Ref<DefaultSlotInteractable>& slot :
       stickerSlotContainer->GetComponentsInChildren<DefaultSlotInteractable>(Inactive::Include)) {
    dancers.collection.emplace_back(std::move(slot), danceSpeed, maxRotation);
  }
}

void Piano::OnTapped() {
  TappableInteractable::OnTapped();
  isDancing = !isDancing;
  // Needed both ways: a start gets fresh random speeds and times, and a stop stands the stickers
  // straight, as Update no longer touches them.
  dancers.Reset();
  if (isDancing) {
    // Stopped before the id is overwritten, since a loop whose id is lost could not be stopped any
    // more.
    StopSound(audioAsset, loopRefId);
    loopRefId = PlaySound(audioAsset, SFXMusicId);
    if (particles) particles->Play();
  } else {
    if (particles) particles->Stop();
    StopSound(audioAsset, loopRefId);
  }
}

void Piano::Update() {
  if (isDancing) dancers.Update(Time::Delta());
}

void Piano::OnDestroyed() { StopSound(audioAsset, loopRefId); }

void LibrarySecretDoor::Describe(Schema<LibrarySecretDoor>& schema) {
  schema.Field("triggers", &LibrarySecretDoor::triggers);
  schema.Field("door", &LibrarySecretDoor::door);
  schema.Field("duration", &LibrarySecretDoor::duration);
  schema.Field("openRotation", &LibrarySecretDoor::openRotation);
  schema.Field("closeRotation", &LibrarySecretDoor::closeRotation);
}

void LibrarySecretDoor::OnCreated() {
  audioSource = GetComponent<Audio::AudioSourceAsset>();
  ListenToTaps(triggers, {this, &LibrarySecretDoor::OnTap});
}

void LibrarySecretDoor::OnDestroyed() { RemoveTapListeners(triggers, {this, &LibrarySecretDoor::OnTap}); }

void LibrarySecretDoor::OnTap() {
  if (isRotating) return;
  // Starts at -1, so the first tap opens.
  direction = -direction;
  const bool opening = direction > 0;
  // Opening runs from 0 to -180 and closing from -180 to -360. As -360 faces the same way as 0,
  // the next opening can start from 0 unseen, and the bookcase keeps turning one way.
  startRotation = opening ? Vec3(0) : openRotation;
  endRotation = opening ? openRotation : closeRotation;
  progress = 0;
  isRotating = true;
  PlaySound(audioSource, opening ? SFXOpenDoor : SFXCloseDoor);
}

void LibrarySecretDoor::Update() {
  if (!isRotating) return;
  // Tested before the pose is written, so the exact end rotation is set one update after the time
  // has run out.
  if (progress > duration) {
    if (door) door->SetLocalEuler(endRotation);
    isRotating = false;
    return;
  }
  if (door) door->SetLocalEuler(Lerp(startRotation, endRotation, SmoothStep(0, 1, progress / duration)));
  progress += Time::Delta();
}

void SlidingDoor::Describe(Schema<SlidingDoor>& schema) {
  schema.Field("triggers", &SlidingDoor::triggers);
  schema.Field("door", &SlidingDoor::door);
  schema.Field("duration", &SlidingDoor::duration);
  schema.Field("openPosition", &SlidingDoor::openPosition);
}

void SlidingDoor::OnCreated() {
  audioSource = GetComponent<Audio::AudioSourceAsset>();
  // The door's place in the scene counts as shut, so it has to be placed closed.
  if (door) closedPosition = door->LocalPosition();
  ListenToTaps(triggers, {this, &SlidingDoor::OnTap});
}

void SlidingDoor::OnDestroyed() { RemoveTapListeners(triggers, {this, &SlidingDoor::OnTap}); }

// Leaves progress alone, so a tap during a slide reverses it from where it is. A door 0.4 seconds
// into opening takes 0.4 seconds to shut.
void SlidingDoor::OnTap() {
  isSliding = true;
  direction = -direction;
  PlaySound(audioSource, direction > 0 ? SFXOpenDoor : SFXCloseDoor);
}

void SlidingDoor::Update() {
  if (!isSliding) return;
  if (progress < 0 || progress > duration) {
    // The overshoot must go: left at 1.02 with a duration of 1, progress would end the next slide
    // on its first update. Exactly 0 or the duration passes the strict comparisons above.
    progress = progress < 0 ? 0 : duration;
    if (door) door->SetLocalPosition(progress > 0 ? openPosition : closedPosition);
    isSliding = false;
    return;
  }
  if (door) door->SetLocalPosition(Lerp(closedPosition, openPosition, SmoothStep(0, 1, progress / duration)));
  progress += Time::Delta() * direction;
}

void SwingingChandelier::Describe(Schema<SwingingChandelier>& schema) {
  schema.Field("chandelier", &SwingingChandelier::chandelier);
  schema.Field("duration", &SwingingChandelier::duration);
  schema.Field("maxRotation", &SwingingChandelier::maxRotation);
  schema.Field("speed", &SwingingChandelier::speed);
}

void SwingingChandelier::OnTapped() {
  // Checked before the base class is called, so an ignored tap has no effect there either.
  if (isSwinging) return;
  TappableInteractable::OnTapped();
  time = 0;
  direction = Random().Value() < 0.5f ? -1.0f : 1.0f;
  if (chandelier) rotation = chandelier->LocalEuler();
  isSwinging = true;
}

void SwingingChandelier::Update() {
  if (!isSwinging) return;
  if (time >= duration) {
    if (chandelier) chandelier->SetLocalEuler(Vec3(0));
    isSwinging = false;
    return;
  }
  // Falls smoothly from 1 to 0 and scales both tilts, which trace a shrinking circle. Halfway
  // through, a is 0.5 and a maximum of 30 degrees leaves 15. The direction changes just the sign
  // of the z tilt, which reverses the circling.
  const float a = SmoothStep(1, 0, time / duration);
  const float angle = time * speed * direction;
  if (chandelier) {
    chandelier->SetLocalEuler({a * std::cos(angle) * maxRotation, rotation.y, a * std::sin(angle) * maxRotation});
  }
  time += Time::Delta();
}

void Fire::Describe(Schema<Fire>& schema) { schema.Field("flame", &Fire::flame); }

void Fire::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<Audio::AudioSourceAsset>();
}

// The particle system is the only record of the state. Without a flame this is false, so each tap
// takes the lighting branch.
bool Fire::IsBurning() const { return flame && flame->IsPlaying(); }

void Fire::OnTapped() {
  TappableInteractable::OnTapped();
  if (IsBurning()) {
    flame->Stop();
    PlaySound(audioAsset, SFXTorchOffId);
    StopSound(audioAsset, loopId);
  } else {
    if (flame) flame->Play();
    PlaySound(audioAsset, SFXTorchOnId);
    // Ends a loop still held from an earlier lighting, as when the flame ran out by itself or
    // there is none, so that two loops do not overlap.
    StopSound(audioAsset, loopId);
    loopId = PlaySound(audioAsset, SFXLoopId);
  }
}

void Fire::OnDestroyed() { StopSound(audioAsset, loopId); }

void KitchenSink::Describe(Schema<KitchenSink>& schema) {
  schema.Field("water", &KitchenSink::water);
  schema.Field("body", &KitchenSink::body);
  schema.Field("curve", &KitchenSink::curve);
  schema.Field("speed", &KitchenSink::speed);
  schema.Field("scaleOffset", &KitchenSink::scaleOffset);
}

void KitchenSink::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<Audio::AudioSourceAsset>();
}

void KitchenSink::OnEnabled() {
  // Taken once. Being enabled again while the water runs would otherwise record a squashed shape
  // as the rest scale. Without a body the flag stays unset.
  if (body && !std::exchange(hasOrgScale, true)) orgScale = body->LocalScale();
}

bool KitchenSink::IsRunning() const { return water && water->IsPlaying(); }

void KitchenSink::OnTapped() {
  TappableInteractable::OnTapped();
  if (IsRunning()) {
    water->Stop();
    PlaySound(audioAsset, SFXOffId);
    StopSound(audioAsset, loopSoundRef);
    // Update leaves the scale alone once the water is off, so the rest shape has to be put back
    // here.
    if (body) body->SetLocalScale(orgScale);
  } else {
    PlaySound(audioAsset, SFXOnId);
    StopSound(audioAsset, loopSoundRef);
    loopSoundRef = PlaySound(audioAsset, SFXLoopId);
    if (water) water->Play();
  }
}

void KitchenSink::Update() {
  if (!IsRunning()) return;
  time += Time::Delta() * speed;
  if (time >= 1) time = 0;
  const float a = curve.Evaluate(time);
  // Maps the curve's 0..1 to 1 - scaleOffset..1 + scaleOffset, and height moves against width.
  // With an offset of 0.5, a = 0 gives a width of 0.5 and a height of 1.5, a = 0.5 gives 1 and 1,
  // and a = 1 gives 1.5 and 0.5.
  const float k = 1 - scaleOffset + 2 * a * scaleOffset;
  scale = {k, 2 - k, k};
  if (body) body->SetLocalScale(scale);
}

void KitchenSink::OnDestroyed() { StopSound(audioAsset, loopSoundRef); }

void AnimatedPose::Describe(Schema<AnimatedPose>& schema) {
  schema.Field("poses", &AnimatedPose::poses);
  schema.Field("animationSpeed", &AnimatedPose::animationSpeed);
}

void AnimatedPose::OnEnabled() {
  // Done on the first enabling only. Later, poseIdx may be past 0, and showing pose 0 again would
  // leave two poses visible.
  if (std::exchange(enabledOnce, true)) return;
  for (size_t i = 0; i < poses.size(); ++i) {
    if (poses[i]) poses[i]->SetActive(i == 0);
  }
}

void AnimatedPose::Update() {
  if (poses.empty()) return;
  poseTime += Time::Delta();
  // The timer restarts from 0 without carrying the excess, so a pose lasts a whole number of
  // frames: at 0.1 seconds a pose and 0.04 a frame, it changes at 0.12.
  if (poseTime < animationSpeed) return;
  if (poses[poseIdx]) poses[poseIdx]->SetActive(false);
  // Wraps after the last pose: three poses run 0, 1, 2, 0. An empty entry still takes its time and
  // shows nothing.
  poseIdx = (poseIdx + 1) % static_cast<int>(poses.size());
  if (poses[poseIdx]) poses[poseIdx]->SetActive(true);
  poseTime = 0;
}

void ToggleSceneObjectInteractable::Describe(Schema<ToggleSceneObjectInteractable>& schema) {
  schema.Field("togglingObject", &ToggleSceneObjectInteractable::togglingObject);
  schema.Field("isActive", &ToggleSceneObjectInteractable::isActive);
  schema.Field("trigger", &ToggleSceneObjectInteractable::trigger);
}

void ToggleSceneObjectInteractable::OnCreated() {
  if (togglingObject) togglingObject->SetActive(isActive);
}

void ToggleSceneObjectInteractable::OnEnabled() {
  // Enabling can happen more than once, and a second listener would toggle the object twice at one
  // tap, leaving it unchanged. The trigger is tested first, so without one the flag stays false.
  if (!trigger || std::exchange(listening, true)) return;
  trigger->Tapped().AddListener({this, &ToggleSceneObjectInteractable::OnTap});
}

void ToggleSceneObjectInteractable::OnDestroyed() {
  if (trigger && listening) trigger->Tapped().RemoveListener({this, &ToggleSceneObjectInteractable::OnTap});
}

void ToggleSceneObjectInteractable::OnTap() {
  isActive = !isActive;
  if (togglingObject) togglingObject->SetActive(isActive);
}

}  // namespace Vantel::Playset::WrennasCastle
