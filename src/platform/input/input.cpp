/*
 * Turns input events, which may come at any moment, into a state that holds still for a frame. The
 * `Feed` functions only queue small actions; `BeginFrame` clears what belonged to the last frame,
 * runs the queue in order, and rebuilds the lists of fingers. An event whose lane has closed goes
 * back into the queue for the next frame, behind nothing but older events. The readers look at the
 * one shared `state`, without a lock.
 */
#include "platform/input/input.h"

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

inline namespace Engine {
namespace {

// Events wait in lanes, one for each finger, the mouse and the keyboard. A press or a release closes its lane for the
// frame, so that however quick a tap is, every reader sees it begin in one frame and end in another.
using Lane = std::int64_t;
// Taken from the far end of the range, because the sources of real fingers are lanes of the same
// type.
constexpr Lane kMouse = std::numeric_limits<Lane>::min();
constexpr Lane kKeyboard = kMouse + 1;

struct Pending {
  Lane lane;
  std::function<void()> apply;
  bool closesLane = false;
};

struct Switch {
  // `released` must be worked out before `down` changes, and letting go of what is already up does
  // not count. Setting `down` again does count as a press, which is how a held key repeats.
  void Set(bool value) {
    pressed |= value;
    released |= down && !value;
    down = value;
  }

  bool down = false, pressed = false, released = false;
};

struct State {
  std::vector<Pending> queue;
  std::map<Lane, Finger> fingers;
  std::vector<Finger> touches, pointers;
  std::map<MouseButton, Switch> buttons;
  std::map<Key, Switch> keys;
  Vec2 mouse;
  float wheel = 0;
  std::string typed, composed;
  bool multiTouch = true;
  bool typing = false;
} state;

void Press(Lane lane, Vec2 position, float pressure) {
  if (state.fingers.contains(lane) || (!state.multiTouch && !state.fingers.empty())) return;
  // Finds the lowest free id: with 0 and 2 in use, the new finger gets 1.
  int id = 0;
  while (std::ranges::any_of(state.fingers, [&](const auto& other) { return other.second.id == id; })) ++id;
  state.fingers[lane] = {id, FingerPhase::Began, position, {}, pressure, lane == kMouse};
}

void Move(Lane lane, Vec2 position, float pressure) {
  const auto found = state.fingers.find(lane);
  if (found == state.fingers.end() || found->second.IsLifted()) return;
  Finger& finger = found->second;
  // This cannot hide `Began`, since a press closes its lane and moves that follow wait a frame.
  if (position != finger.position) finger.phase = FingerPhase::Moved;
  // Adds up over the frame: moves from 10 to 13 to 18 give 8.
  finger.delta += position - finger.position;
  finger.position = position;
  finger.pressure = pressure;
}

// The finger stays in the map so that readers see it lifted for one frame.
void Lift(Lane lane, FingerPhase phase) {
  if (const auto found = state.fingers.find(lane); found != state.fingers.end()) found->second.phase = phase;
}

void ForgetLastFrame() {
  // Must come before the phases are reset, or a lifted finger would turn `Stationary` and never
  // leave.
  std::erase_if(state.fingers, [](const auto& entry) { return entry.second.IsLifted(); });
  for (auto& [lane, finger] : state.fingers) {
    finger.phase = FingerPhase::Stationary;
    finger.delta = {};
  }
  // Keeps `down` and resets the other two flags to false.
  for (auto& [name, button] : state.buttons) button = {button.down};
  for (auto& [name, key] : state.keys) key = {key.down};
  state.wheel = 0;
  state.typed.clear();
}

}  // namespace

std::span<const Finger> Input::Touches() { return state.touches; }
std::span<const Finger> Input::Pointers() { return state.pointers; }
void Input::SetMultiTouch(bool enabled) { state.multiTouch = enabled; }

Vec2 Input::MousePosition() { return state.mouse; }
// Asking about a button not seen before adds an entry for it, which reads as up.
bool Input::IsDown(MouseButton button) { return state.buttons[button].down; }
bool Input::WasPressed(MouseButton button) { return state.buttons[button].pressed; }
bool Input::WasReleased(MouseButton button) { return state.buttons[button].released; }
float Input::Wheel() { return state.wheel; }

bool Input::IsDown(Key key) { return state.keys[key].down; }
bool Input::WasPressed(Key key) { return state.keys[key].pressed; }
bool Input::WasReleased(Key key) { return state.keys[key].released; }
const std::string& Input::TypedText() { return state.typed; }
const std::string& Input::ComposedText() { return state.composed; }
void Input::SetTyping(bool typing) { state.typing = typing; }
bool Input::IsTyping() { return state.typing; }

void Input::Feed::PressFinger(std::int64_t source, Vec2 position, float pressure) {
  state.queue.push_back({source, [=] { Press(source, position, pressure); }, true});
}

void Input::Feed::MoveFinger(std::int64_t source, Vec2 position, float pressure) {
  state.queue.push_back({source, [=] { Move(source, position, pressure); }});
}

void Input::Feed::LiftFinger(std::int64_t source) {
  state.queue.push_back({source, [=] { Lift(source, FingerPhase::Ended); }, true});
}

void Input::Feed::MoveMouse(Vec2 position) {
  // `state.mouse` is set when the action runs, not when it is queued, so readers see no change in
  // the middle of a frame.
  state.queue.push_back({kMouse, [=] { Move(kMouse, state.mouse = position, 1); }});
}

void Input::Feed::SetButton(MouseButton button, bool down) {
  const auto apply = [=] {
    state.buttons[button].Set(down);
    // The left button doubles as a finger, placed where the moves queued before it have brought
    // the mouse.
    if (button == MouseButton::Left) down ? Press(kMouse, state.mouse, 1) : Lift(kMouse, FingerPhase::Ended);
  };
  state.queue.push_back({kMouse, apply, true});
}

void Input::Feed::TurnWheel(float notches) {
  state.queue.push_back({kMouse, [=] { state.wheel += notches; }});
}

void Input::Feed::SetKey(Key key, bool down) {
  // A letter comes as a key and then as text, which must not wait a frame for it.
  state.queue.push_back({kKeyboard, [=] { state.keys[key].Set(down); }, down && key != Key::Other});
}

void Input::Feed::Type(std::string text) {
  const auto apply = [text = std::move(text)] {
    state.typed += text;
    state.composed.clear();
  };
  // Closing the lane keeps typing in order: a Return queued after this text shows in a later
  // frame, not together with it.
  state.queue.push_back({kKeyboard, apply, true});
}

void Input::Feed::Compose(std::string text) {
  state.queue.push_back({kKeyboard, [text = std::move(text)] { state.composed = text; }});
}

void Input::Feed::CancelAll() {
  const auto apply = [] {
    for (auto& [lane, finger] : state.fingers) finger.phase = FingerPhase::Canceled;
    for (auto& [name, button] : state.buttons) button.Set(false);
    for (auto& [name, key] : state.keys) key.Set(false);
  };
  // Replaces the whole queue, so a press still waiting there never happens.
  state.queue.assign(1, {kMouse, apply, true});
}

void Input::Feed::BeginFrame() {
  ForgetLastFrame();

  std::set<Lane> closed;
  // The queue is emptied first, so that postponed events collect in a fresh one in their old
  // order. If a press, a move and a lift arrive together, the first frame shows the press, the
  // second the move and the lift, and the third no finger.
  for (Pending& event : std::exchange(state.queue, {})) {
    if (closed.contains(event.lane)) {
      state.queue.push_back(std::move(event));
      continue;
    }
    event.apply();
    if (event.closesLane) closed.insert(event.lane);
  }

  state.pointers.clear();
  for (const auto& [lane, finger] : state.fingers) state.pointers.push_back(finger);
  // The map is ordered by lane, not by id.
  std::ranges::sort(state.pointers, {}, &Finger::id);
  state.touches = state.pointers;
  std::erase_if(state.touches, [](const Finger& finger) { return finger.isMouse; });
}

}  // namespace Engine
