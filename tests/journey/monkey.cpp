/*
 * Feeds random touches, keys, wheel turns and focus changes to the app until enough events are
 * counted. Each round picks one habit by weight, and the habit feeds its input and counts it for
 * the active scene. The held fingers are remembered between rounds, so that a later round can move
 * or lift them. The running count also serves as the clock for drawing and for how long a scene is
 * kept.
 */
#include "journey/monkey.h"

#include "platform/canvas/control.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"

namespace Journey {
namespace {

namespace Feed = Input::Feed;

constexpr int kEventsBetweenDrawings = 500;
constexpr int kLongestStay = 1000;

}  // namespace

// `events` is a lower bound, since a habit finishes what it began: a tap at 99 of 100 ends at 101.
// The first drawing follows the first action, the next ones come about every 500 events.
void Monkey::Play(int events) {
  for (int nextDrawing = 0; played < events; pass(random.Range(0, 4))) {
    ActOnce();
    if (played < nextDrawing) continue;
    Graphics::Capture();
    nextDrawing += kEventsBetweenDrawings;
  }
  for (const auto& [finger, place] : std::exchange(fingers, {})) Feed::LiftFinger(finger);
  pass(kFingers);
}

std::string Monkey::Report() const {
  std::string report = fmt::format("{} events:", played);
  for (const auto& [name, count] : eventsByScene) report += fmt::format(" {} {}", name, count);
  return report;
}

void Monkey::ActOnce() {
  const std::pair<int, std::function<void()>> habits[] = {
      {300, [&] { Tap(); }},
      {400, [&] { Move(random.Range(0, kFingers)); }},
      {240, [&] { Touch(random.Range(0, kFingers)); }},
      {30, [&] { pass(random.Range(10, 90)); }},
      {15,
       [&] {
         Feed::MoveMouse(ChoosePoint());
         Feed::TurnWheel(random.Range(-3.0f, 3.0f));
         Count(2);
       }},
      {10,
       [&] {
         if (!WantsToLeave()) return;
         Feed::SetKey(Key::Escape, true);
         Feed::SetKey(Key::Escape, false);
         Count(1);
       }},
      {5,
       [&] {
         Application::SetFocus(false);
         Application::SetPaused(random.Value() < 0.5f);
         Application::SetPaused(false);
         Application::SetFocus(true);
         // The held fingers are forgotten without a lift, so the next `Touch` of one presses it
         // anew.
         fingers.clear();
         Count(2);
       }},
  };
  // The weights add up to 1000, so some habit is always chosen. A roll of 750 falls to 450, to 50
  // and then below zero at the third, `Touch`.
  int roll = random.Range(0, 1000);
  for (const auto& [weight, act] : habits) {
    if ((roll -= weight) < 0) return act();
  }
}

// Without a wish to stay, it would leave a playset after a few taps.
bool Monkey::WantsToLeave() {
  const std::string& now = Scenes::Active().Name();
  // A change of scene is noticed only when this is asked. If that is at event 1200 and the draw is
  // 600, leaving is allowed from event 1800.
  if (std::exchange(scene, now) != now) staysUntil = played + random.Range(0, kLongestStay);
  return played >= staysUntil;
}

// Two thirds of its aim go to controls and to things that can be touched.
Vec2 Monkey::ChoosePoint() {
  std::vector<Vec2> aims;
  const int roll = random.Range(0, 3);
  if (roll == 0) {
    for (const Ref<Control>& control : FindComponents<Control>()) {
      const std::string& name = control->Object()->Name();
      const bool leadsAway = name == "Back" || name == "Colour" || name == "Save";
      if (!leadsAway || WantsToLeave()) aims.push_back(control->GetRectTransform()->WorldRect().Center());
    }
  } else if (const Ref<Camera> camera = Camera::Main(); camera && roll == 1) {
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
      aims.emplace_back(camera->WorldToScreen(collider->WorldBounds().Center()));
    }
  }
  std::erase_if(aims, [](Vec2 aim) { return !Screen::Area().Contains(aim); });
  // Reached by a roll of 2, and also when there is no camera or no aim lies on the screen.
  if (aims.empty()) return Vec2{random.Value(), random.Value()} * Vec2(Screen::Size());
  return aims[random.Range(0, static_cast<int>(aims.size()))];
}

// Toggles the finger: one that is down is lifted where it is, one that is up is pressed at a new
// point.
void Monkey::Touch(int finger) {
  if (fingers.erase(finger) > 0) {
    Feed::LiftFinger(finger);
  } else {
    const Vec2 point = fingers[finger] = ChoosePoint();
    Feed::PressFinger(finger, point, random.Range(0.1f, 1.0f));
  }
  Count(1);
}

// Goes 1 to 7 frames in a straight line, as the step is drawn once. A finger that is up does
// nothing and counts nothing.
void Monkey::Move(int finger) {
  constexpr float kFastest = 90;  // pixels a frame
  if (!fingers.contains(finger)) return;
  const Vec2 step = random.InsideUnitCircle() * kFastest;
  for (int left = random.Range(1, 8); left > 0; --left) {
    Feed::MoveFinger(finger, fingers[finger] += step);
    Count(1);
    pass(1);
  }
}

void Monkey::Tap() {
  // One tap in five repeats the last point, so double taps occur.
  if (random.Value() > 0.2f) lastTap = ChoosePoint();
  // The held fingers are 0 to 2, so this id never clashes with one of them.
  Feed::PressFinger(kFingers, lastTap);
  Feed::LiftFinger(kFingers);
  Count(2);
  pass(2);
}

void Monkey::Count(int events) {
  played += events;
  eventsByScene[Scenes::Active().Name()] += events;
}

}  // namespace Journey
