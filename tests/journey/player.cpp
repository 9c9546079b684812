/*
 * Carries out a parsed journey step by step on the stepped runtime. Each step is offered first to
 * the set-up verbs, which work before the app runs; any other verb starts the app if need be and
 * goes to the input verbs and then to the rest. Input finds its point through the targets and
 * feeds it over several frames, while conditions come from the witness and are looked at between
 * frames. `repeat` and `until` call `Play` again with their body. Time passes only as frames are
 * stepped, so waiting means stepping.
 */
#include "journey/player.h"

#include "app/app.h"
#include "journey/monkey.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/device/date_time.h"
#include "platform/device/deep_links.h"
#include "platform/device/device.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

namespace Journey {
namespace {

namespace Feed = Input::Feed;

// Seconds on the stepped clock.
constexpr double kPatience = 10;
constexpr double kLoopPatience = 180;
constexpr double kGestureTime = 0.4;
constexpr double kSkippedFrameTime = 1;
constexpr int kFramesBetweenLooks = 3;
constexpr int kFramesOfATap = 3;
constexpr int kLongestWaitForRest = 40;  // frames

/// A step's failure that already names its place.
struct StepFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

// Matches the next word with the enumerators' names, whatever its case; a word that fits none
// fails the step and names the enum.
template <class Enum>
Enum TakeChoice(Words& words) {
  const std::string& word = words.Take();
  for (const auto& [value, name] : Enumerators<Enum>()) {
    if (EqualsIgnoringCase(name, word)) return value;
  }
  throw std::runtime_error(fmt::format("\"{}\" is no {}", word, ShortTypeName(typeid(Enum))));
}

// The text decides the stored type: 19 is kept as an int, 0.5 as a float, and what parses as
// neither as a string.
void SetPreference(const std::string& key, const std::string& value) {
  if (const auto whole = ParseNumber<int>(value)) return Preferences::SetInt(key, *whole);
  if (const auto real = ParseNumber<float>(value)) return Preferences::SetFloat(key, *real);
  Preferences::SetString(key, value);
}

}  // namespace

// Only the first call counts, and a scene given later is ignored. The flag is set before the app
// starts, so a start that fails is not tried again.
void Player::Start(std::string_view scene) {
  if (!std::exchange(started, true)) StartApp(scene);
}

void Player::Play(const Script& script) {
  for (const Step& step : script) {
    try {
      // A fresh reader for each pass leaves the step itself untouched, so a loop can play its body
      // again.
      Words words(step.words);
      const std::string verb = words.Take();
      if (!PlaySetUp(verb, words)) {
        Start();
        if (!PlayInput(verb, words)) PlayOther(verb, words, step.body);
      }
      words.ExpectEnd();
    } catch (const StepFailure&) {
      // Thrown by a step in a nested body. Passing it on unchanged keeps the innermost place and
      // takes no second screenshot.
      throw;
    } catch (const std::exception& error) {
      if (started) TakeShot("failure");
      throw StepFailure(fmt::format("{}: {}\n  {}\n  {}", step.place, step.text, error.what(), CheckErrors().Error()));
    }
  }
}

// Returns false for a verb that it does not handle, and the caller then starts the app. Apart from
// `start` and `link`, these verbs work the same once the app runs.
bool Player::PlaySetUp(const std::string& verb, Words& words) {
  if (verb == "start") {
    if (started) throw std::runtime_error("the app runs already");
    Start(words.IsEmpty() ? "" : words.Take());
  } else if (verb == "pref" || verb == "setting" || verb == "write") {
    const std::string key = words.Take();
    const std::string value = words.Take();
    if (verb == "pref") SetPreference(key, value);
    if (verb == "setting") Settings::Set(key, value);
    if (verb == "write") Files::WriteText(Profile::Folder() / key, value).ThrowIfFailed();
  } else if (verb == "clock") {
    const TimeSpan sinceEpoch = DateTime::Parse(words.Take()).value().ToUtc() - DateTime::UnixEpoch();
    Time::SetWallClock(std::chrono::system_clock::time_point(sinceEpoch));
  } else if (verb == "link" && !started) {
    // Before the start this is the link that opens the app; afterwards `link` falls through to
    // `PlayInput`, which opens it in the running app.
    DeepLinks::SetOpeningLink(words.Take());
  } else if (verb == "device") {
    SetDeviceFact(words);
  } else if (verb == "allow" && words.TakeIf("errors")) {
    witness.AllowAllButExceptions();
  } else if (verb == "allow" && words.TakeIf("error")) {
    witness.AllowError(words.Take());
  } else {
    return false;
  }
  return true;
}

// The three are asked in turn, so one step may give several facts in this order. Anything else
// stays unread for `ExpectEnd`.
void Player::SetDeviceFact(Words& words) {
  if (words.TakeIf("network")) Device::Given().reachability = TakeChoice<Reachability>(words);
  if (words.TakeIf("language")) Device::Given().language = TakeChoice<SystemLanguage>(words);
  if (words.TakeIf("space")) Device::Given().freeSpace = static_cast<std::uint64_t>(words.TakeNumber());
}

bool Player::PlayInput(const std::string& verb, Words& words) {
  const auto finger = [&] { return static_cast<int>(words.TakeOption("finger", 0)); };
  const std::map<std::string, std::function<void()>> actions = {
      {"tap",
       [&] {
         Feed::PressFinger(0, Reach(words.Take()));
         Frames(kFramesOfATap);
         Feed::LiftFinger(0);
       }},
      {"press",
       [&] {
         const Vec2 point = Reach(words.Take());
         const int id = finger();
         Feed::PressFinger(id, fingers[id] = point);
       }},
      {"move",
       [&] {
         const Vec2 to = *Target(words.Take()).Place();
         const double seconds = words.TakeOption("in", kGestureTime);
         const int id = finger();
         // `at` throws for a finger that was never pressed, which fails the step. The stored place
         // is already the new one, so the next move starts there.
         const Vec2 from = std::exchange(fingers.at(id), to);
         Glide(seconds, [&](float t) { Feed::MoveFinger(id, Lerp(from, to, t)); });
       }},
      {"lift", [&] { Feed::LiftFinger(finger()); }},
      {"drag", [&] { Drag(words); }},
      {"pinch", [&] { Pinch(words); }},
      {"mouse", [&] { UseMouse(words); }},
      {"key",
       [&] {
         const Key key = TakeChoice<Key>(words);
         const bool onlyUp = words.TakeIf("up");
         const bool onlyDown = words.TakeIf("down");
         // With neither `up` nor `down`, the key goes down and up with no frame between.
         if (!onlyUp) Feed::SetKey(key, true);
         if (!onlyDown) Feed::SetKey(key, false);
       }},
      {"type", [&] { Feed::Type(words.Take()); }},
      {"link", [&] { DeepLinks::Open(words.Take()); }},
      {"focus", [&] { Application::SetFocus(words.Take() == "on"); }},
      {"pause", [&] { Application::SetPaused(words.Take() == "on"); }},
  };
  const auto action = actions.find(verb);
  if (action == actions.end()) return false;
  // In an `until` body the witness is not reset at each input, only once as the outermost loop
  // begins, so a condition can build on earlier passes.
  if (loopDepth == 0) witness.Forget();
  action->second();
  Frames(2);
  return true;
}

void Player::PlayOther(const std::string& verb, Words& words, const Script& body) {
  if (verb == "wait") {
    Pass(words.TakeNumber());
  } else if (verb == "skip") {
    Pass(words.TakeNumber(), kSkippedFrameTime);
  } else if (verb == "expect") {
    const Witness::Condition condition = witness.Read(words);
    Await(condition, words.TakeOption("within", kPatience));
  } else if (verb == "note") {
    witness.NotePlace(words.Take());
  } else if (verb == "shot") {
    Frames(1);
    TakeShot(words.Take());
  } else if (verb == "list") {
    fmt::print("{}", ListTouchable());
  } else if (verb == "monkey") {
    const int events = static_cast<int>(words.TakeNumber());
    const Runtime::Drawing drawing = words.TakeIf("drawn") ? Runtime::Drawing::Draw : Runtime::Drawing::Skip;
    // The seed is drawn from the app's random source, so the monkey's doings depend on that
    // source's state.
    Monkey monkey(Random().Bits(), [this, drawing](int count) { Frames(count, drawing); });
    monkey.Play(events);
    fmt::print("{}\n", monkey.Report());
  } else if (verb == "repeat") {
    // A fraction counts as a whole pass: 2.5 plays the body three times, and 0 not at all.
    for (double left = words.TakeNumber(); left > 0; --left) Play(body);
  } else if (verb == "until") {
    PlayUntil(words, body);
  } else {
    throw std::runtime_error(fmt::format("there is no step \"{}\" here", verb));
  }
}

void Player::Drag(Words& words) {
  Vec2 at = Reach(words.Take());
  std::vector<Target> stops;
  while (words.TakeIf("to")) stops.emplace_back(words.Take());
  const double seconds = words.TakeOption("in", kGestureTime);

  Feed::PressFinger(0, at);
  Frames(2);
  for (const Target& stop : stops) {
    // A stop is located only when its leg begins, so it may have moved since the drag started.
    // `at` holds the leg's end from here on, and each leg takes the full `seconds`.
    const Vec2 from = std::exchange(at, *stop.Place());
    Glide(seconds, [&](float t) { Feed::MoveFinger(0, Lerp(from, at, t)); });
  }
  Pass(words.TakeOption("hold", 0));
  Feed::LiftFinger(0);
}

// The two numbers are distances between the fingers: 400 and then 100 puts them 200 to either side
// of the middle and brings them in to 50.
void Player::Pinch(Words& words) {
  const Vec2 middle = *Target(words.Take()).Place();
  const Vec2 from(words.TakeNumber() / 2, 0);
  const Vec2 to(words.TakeNumber() / 2, 0);
  Feed::PressFinger(0, middle - from);
  Feed::PressFinger(1, middle + from);
  Frames(2);
  Glide(words.TakeOption("in", kGestureTime), [&](float t) {
    Feed::MoveFinger(0, middle - Lerp(from, to, t));
    Feed::MoveFinger(1, middle + Lerp(from, to, t));
  });
  Feed::LiftFinger(0);
  Feed::LiftFinger(1);
}

void Player::UseMouse(Words& words) {
  if (words.TakeIf("to")) {
    const Vec2 from = Input::MousePosition();
    const Vec2 to = *Target(words.Take()).Place();
    // Without `in` the time is 0, which `Glide` turns into a single frame, so the mouse jumps.
    Glide(words.TakeOption("in", 0), [&](float t) { Feed::MoveMouse(Lerp(from, to, t)); });
  }
  if (words.TakeIf("down")) Feed::SetButton(TakeChoice<MouseButton>(words), true);
  if (words.TakeIf("up")) Feed::SetButton(TakeChoice<MouseButton>(words), false);
  if (words.TakeIf("wheel")) Feed::TurnWheel(static_cast<float>(words.TakeNumber()));
}

// The condition is looked at before the first pass, so the body may not run at all. The limit is
// checked only between passes, so a long body can overrun it.
void Player::PlayUntil(Words& words, const Script& body) {
  const Witness::Condition condition = witness.Read(words);
  const double end = Time::RealNow() + words.TakeOption("within", kLoopPatience);
  if (loopDepth++ == 0) witness.Forget();
  for (Status status = condition(); !status; status = condition()) {
    if (Time::RealNow() > end) status.ThrowIfFailed();
    Play(body);
    // Moves the clock even if the body passes no time; otherwise the limit might never be reached.
    Frames(1);
  }
  --loopDepth;
}

void Player::TakeShot(const std::string& name) {
  // Drawn even when nobody wants the file, so that a fault in drawing fails the journey.
  const Picture picture = Graphics::Capture();
  if (!shots.empty()) Files::Write(shots / (name + ".png"), picture.EncodePng()).ThrowIfFailed();
}

void Player::Frames(int count, Runtime::Drawing drawing) {
  while (count-- > 0) runtime.Step(Runtime::kFrameTime, drawing);
}

// Rounds to whole frames: at one second a frame, 2.5 seconds give three steps and 0.4 none.
void Player::Pass(double seconds, double frameTime) {
  for (long left = std::lround(seconds / frameTime); left > 0; --left) runtime.Step(frameTime, Runtime::Drawing::Skip);
}

// Looks before stepping, so what holds already costs no frame. When time is up, the last look's
// failure is thrown, which tells what was still wrong.
void Player::Await(const Witness::Condition& condition, double seconds) {
  const double end = Time::RealNow() + seconds;
  for (Status status = condition(); !status; status = condition()) {
    if (Time::RealNow() >= end) status.ThrowIfFailed();
    Frames(kFramesBetweenLooks);
  }
}

Vec2 Player::Reach(const std::string& name) {
  const Target target(name);
  const auto awaitTouchable = [&] {
    Await([&] { return target.TouchPoint() ? Status() : Failure{target.TouchPoint().Error()}; }, kPatience);
  };
  // A target that matches no object but has a place needs no waiting.
  if (target.Matches().empty() && target.Place()) return *target.Place();

  // A panel may still be sliding in. What never rests, such as a duck on its belt, is taken as it moves.
  awaitTouchable();
  // At rest means moved by less than a pixel in one frame. A target that vanishes ends the loop as
  // well, and the wait below deals with it.
  for (int frame = 0; frame < kLongestWaitForRest; ++frame) {
    const Vec2 before = *target.Place();
    Frames(1);
    if (!target.Place() || glm::distance(*target.Place(), before) < 1) break;
  }
  // The target may have been covered or have gone while it moved, so it must be touchable again
  // before its point is read.
  awaitTouchable();
  return *target.TouchPoint();
}

// Over four frames `move` gets 0.25, 0.5, 0.75 and 1: never the start, which the caller has set
// already, but always the exact end. A frame follows each call, so the app sees every place.
void Player::Glide(double seconds, const std::function<void(float)>& move) {
  const long frames = std::max(1L, std::lround(seconds / Runtime::kFrameTime));
  for (long frame = 1; frame <= frames; ++frame) {
    move(static_cast<float>(frame) / frames);
    Frames(1);
  }
}

}  // namespace Journey
