/*
 * Runs the park's entrance as timed tasks started by taps, stickers or the scene's start. The
 * gate's key starts two things side by side, the unlocking sounds and a delayed call that stores
 * the opening; the flag opened joins them before the gate is destroyed. The arch drives its own
 * lights and hands the launch to the fireworks, which time each missile's particles and its bang
 * from one shared delay.
 */
#include "worlds/lunavale/park/park_entrance.h"

#include "core/audio/audio_source_asset.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "playset/scene/playset_canvas_controller.h"

namespace Vantel::Playset::Lunavale {
namespace {

constexpr double kFireworksAfter = 1.5;  // seconds from the park's opening
constexpr double kArchLightsAfter = 4.5, kArcAfter = 0.1;
constexpr float kLatestStart = 1.25f;  // seconds: the latest that a firework starts after its launch

Ref<UI::Playset::PlaysetCanvasController> Overlay() { return FindComponent<UI::Playset::PlaysetCanvasController>(); }

}  // namespace

void CastleGate::Describe(Schema<CastleGate>& schema) {
  schema.Field("animator", &CastleGate::animator);
  schema.Field("keyInteractable", &CastleGate::keyInteractable);
  schema.Field("doorInteractable", &CastleGate::doorInteractable);
  schema.Field("wait1", &CastleGate::wait1);
  schema.Field("wait2", &CastleGate::wait2);
  schema.Field("wait3", &CastleGate::wait3);
  schema.Field("NewHandFlag", &CastleGate::NewHandFlag);
  schema.Method("OpenGate", &CastleGate::OpenGate);
  schema.Method("KnockDoor", &CastleGate::KnockDoor);
  schema.Method("GatesOpened", &CastleGate::GatesOpened);
}

void CastleGate::Start() {
  audioSource = GetComponent<Audio::AudioSourceAsset>();
  // A gate opened on an earlier visit goes before any sound or listener is set up.
  if (Preferences::GetInt(GatesOpenedKey) == 1) return Destroy(Object());
  if (audioSource) sparkle = audioSource->Play("sparkle");
  if (keyInteractable) keyInteractable->Tapped().AddListener({this, [this](Ref<SceneObject>) { OpenGate(); }});
  if (doorInteractable) doorInteractable->Tapped().AddListener({this, [this](Ref<SceneObject>) { KnockDoor(); }});
}

void CastleGate::KnockDoor() {
  if (!gateClosed) return;
  if (animator) animator->Play("Knock");
  if (audioSource) audioSource->Play("knock");
}

// The key works once: keyTapped turns away further taps while the opening runs. Clearing
// gateClosed also silences KnockDoor from here on.
void CastleGate::OpenGate() {
  if (keyTapped) return;
  StartTask(Unlock());
  if (gateClosed) {
    if (animator) animator->Play("Open");
    gateClosed = false;
    // The call is made by name, so the string has to stay the same as the one listed in Describe.
    Invoke("GatesOpened", OpenedAfter);
  }
  keyTapped = true;
  // Input stays blocked until GatesOpened lifts the block with the same flag.
  if (const auto overlay = Overlay()) overlay->BlockInput(true, NewHandFlag);
}

// Plays the sounds in step with the three waits, then removes the gate when both the waits and
// GatesOpened are done. If the waits add up to 6 seconds, the gate stays until the ninth; if they
// add up to 12, it goes after the twelfth.
Task CastleGate::Unlock() {
  if (audioSource) {
    if (!sparkle.empty()) audioSource->Stop(sparkle);
    audioSource->Play("activate-key");
  }
  co_await Seconds(wait1);
  if (audioSource) audioSource->Play("lock-open");
  co_await Seconds(wait2);
  if (audioSource) {
    audioSource->Play("door-open");
    audioSource->Play("wall-vanish");
    audioSource->Play("fanfare");
  }
  co_await Seconds(wait3);
  // The opening must be stored, and the input given back, before the gate goes.
  co_await Until([this] { return opened; });
  Destroy(Object());
}

// Sets opened last, as Unlock may destroy the gate as soon as it sees the flag.
void CastleGate::GatesOpened() {
  Preferences::SetInt(GatesOpenedKey, 1);
  if (const auto overlay = Overlay()) {
    overlay->BlockInput(false, NewHandFlag);
    overlay->SetCameraOnBlock(false);
  }
  opened = true;
}

void TamberloArch::Describe(Schema<TamberloArch>& schema) {
  schema.Field("animator", &TamberloArch::animator);
  schema.Field("fireworks", &TamberloArch::fireworks);
  schema.Field("archParticles", &TamberloArch::archParticles);
  schema.Field("triggerslot", &TamberloArch::triggerslot);
  schema.Field("audioSource", &TamberloArch::audioSource);
}

void TamberloArch::Start() {
  if (triggerslot) {
    triggerslot->StickerPlaced().AddListener({this, &TamberloArch::OnStickerPlaced});
    triggerslot->StickerRemoved().AddListener({this, &TamberloArch::OnStickerRemoved});
  }
  // Both tasks run side by side: the fireworks are triggered at 1.5 seconds, and the lights follow
  // at 4.5.
  StartTask(Intro());
  StartTask(LightUp());
}

// Takes back the same pairs of object and method that Start added, so the slot does not call an
// arch that is gone.
void TamberloArch::OnDestroyed() {
  if (!triggerslot) return;
  triggerslot->StickerPlaced().RemoveListener({this, &TamberloArch::OnStickerPlaced});
  triggerslot->StickerRemoved().RemoveListener({this, &TamberloArch::OnStickerRemoved});
}

// Needs no check of triggerslot, as it is reached only through that slot's own event.
void TamberloArch::OnStickerRemoved() { triggerslot->ResetSlotHighlight(true); }

// Unlike Intro, this sets off the fireworks without the opening wait or the bootup sound; the
// lights still take their 4.5 seconds.
void TamberloArch::Trigger() {
  if (fireworks) fireworks->Trigger();
  StartTask(LightUp());
}

Task TamberloArch::Intro() {
  co_await Seconds(kFireworksAfter);
  if (audioSource) audioSource->Play("bootup");
  if (fireworks) fireworks->Trigger();
}

Task TamberloArch::LightUp() {
  co_await Seconds(kArchLightsAfter);
  for (const Ref<ParticleSystem>& system : archParticles) {
    if (system) system->Play();
  }
  co_await Seconds(kArcAfter);
  if (audioSource) audioSource->Play("arc");
  if (animator) animator->Play("Arch");
}

void ExteriorFireworks::Describe(Schema<ExteriorFireworks>& schema) {
  schema.Field("minWaitFireworks", &ExteriorFireworks::minWaitFireworks);
  schema.Field("maxWaitFireworks", &ExteriorFireworks::maxWaitFireworks);
  schema.Field("missiles", &ExteriorFireworks::missiles);
}

void ExteriorFireworks::OnCreated() {
  TriggerableObject::OnCreated();
  audioAsset = GetComponent<Audio::AudioSourceAsset>();
}

void ExteriorFireworks::Trigger() { StartTask(Launch()); }

Task ExteriorFireworks::Launch() {
  // One wait is drawn for the whole launch; the missiles are then spread out by their own start
  // delays.
  co_await Seconds(Random().Range(minWaitFireworks, maxWaitFireworks));
  for (const Ref<ParticleSystem>& missile : missiles) {
    if (!missile) continue;
    const float delay = Random().Range(0.0f, kLatestStart);
    missile->startDelay = delay;
    // What a firework holds, as its burst, goes off with its bang.
    for (const Ref<ParticleSystem>& part : missile->Object()->GetComponentsInChildren<ParticleSystem>()) {
      // The search also finds the missile itself, which has to keep the shorter delay. With a
      // delay of 0.5, the missile starts at 0.5 seconds, and its burst and bang come at 1.75.
      if (part != missile) part->startDelay = delay + BangAfter;
    }
    StartTask(Bang(delay + BangAfter));
    // Played last, once the delays of the missile and its parts are set.
    missile->Play();
  }
}

Task ExteriorFireworks::Bang(float delay) {
  co_await Seconds(delay);
  // Looks again in case the audio component was not there yet in OnCreated.
  if (!audioAsset) audioAsset = GetComponent<Audio::AudioSourceAsset>();
  if (audioAsset) audioAsset->Play(missileExplosionKey);
}

}  // namespace Vantel::Playset::Lunavale
