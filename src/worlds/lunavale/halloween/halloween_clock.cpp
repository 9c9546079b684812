/*
 * Runs the clock's seven-second show as one timed sequence started by each tap. The tap silences
 * the region's music, lights the disco and puts a screen under the main camera; timed callbacks
 * then swap the sounds, remove the screen and hand over to EndShow, which undoes the rest. The
 * count of running shows goes up at the tap and down in EndShow, so the sequence has to reach its
 * last callback for the two to balance.
 */
#include "worlds/lunavale/halloween/halloween_clock.h"

#include "platform/animation/tweens.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "playset/music/music_per_region.h"
#include "worlds/lunavale/halloween/halloween_pack.h"

namespace Vantel::Playset::Lunavale {
namespace {

// The show, in seconds from the tap.
constexpr float DoorTime = 1, DanceTime = 6;
constexpr float BallTurn = 2000, BallTime = 10;  // degrees, seconds
constexpr float DoorOpen = -120;                 // degrees about the door's own up

void MuteMusic(bool mute) {
  if (const auto music = FindComponent<Music::MusicPerRegion>()) music->MuteSong(mute);
}

}  // namespace

void HalloweenClock::Describe(Schema<HalloweenClock>& schema) {
  schema.Field("clockDoor", &HalloweenClock::clockDoor);
  schema.Field("spider", &HalloweenClock::spider);
  schema.Field("discoBall", &HalloweenClock::discoBall);
  schema.Field("trigger", &HalloweenClock::trigger);
  schema.Field("camera", &HalloweenClock::camera);
  // The data's "collider" is the path string; the loaded template of that name is filled in by
  // OnTapped.
  schema.Field("collider", &HalloweenClock::colliderPath);
  schema.Field("spiderScaleShake", &HalloweenClock::spiderScaleShake);
  schema.Field("spiderRotationShake", &HalloweenClock::spiderRotationShake);
  schema.Field("spiderPositionShake", &HalloweenClock::spiderPositionShake);
}

void HalloweenClock::OnCreated() {
  if (trigger) trigger->Tapped().AddListener(Delegate<>{this, &HalloweenClock::OnTapped});
  audioSource = GetComponent<AudioSourceAsset>();
}

void HalloweenClock::OnTapped() {
  ++showsRunning;
  MuteMusic(true);
  if (audioSource) audioSource->Play("disco_scratch");
  if (camera) camera->SetActive(true);
  // Without the pack this stays null, so the show runs without a screen and the next tap tries the
  // load again.
  if (!collider) collider = HalloweenPack::Effect(colliderPath);
  const Ref<Camera> view = Camera::Main();
  const Ref<SceneObject> screen = collider && view ? Instantiate(collider, view->Object()) : nullptr;

  TweenSequence show(Object());
  if (clockDoor) show.Insert(0, Tweens::RotateLocal(clockDoor, FromEuler({0, DoorOpen, 0}), DoorTime));
  show.InsertCallback(DoorTime, {this, [this] {
                                   if (audioSource) audioSource->Play("disco_loop");
                                 }});
  if (spider) {
    show.Insert(0, Tweens::ShakeScale(spider, DanceTime, {Vec3(spiderScaleShake), 2, 90, false}))
        .Insert(0, Tweens::ShakeRotation(spider, DanceTime, {Vec3(spiderRotationShake), 10, 90, false}))
        .Insert(0, Tweens::ShakePosition(spider, DanceTime, {Vec3(spiderPositionShake), 2, 90, false}));
  }
  // The screen is captured by value, so each show destroys the one it made.
  show.InsertCallback(DanceTime, {this, [this, screen] {
                                    if (audioSource) {
                                      audioSource->StopAllInstances();
                                      audioSource->Play("disco_scratch");
                                    }
                                    if (screen) Destroy(screen);
                                  }});
  // Closing starts at 6 and lasts 7 - 6 = 1 second, so the door is shut just as EndShow runs.
  if (clockDoor) show.Insert(DanceTime, Tweens::RotateLocal(clockDoor, Quat(), ShowTime - DanceTime));
  show.InsertCallback(ShowTime, {this, [this] { EndShow(); }});

  // This runs outside the sequence: the ball turns for 10 seconds, 3 longer than the show.
  if (discoBall) Tweens::Turn(discoBall, {0, BallTurn, 0}, BallTime);
}

void HalloweenClock::EndShow() {
  --showsRunning;
  MuteMusic(false);
  if (camera) camera->SetActive(false);
}

}  // namespace Vantel::Playset::Lunavale
