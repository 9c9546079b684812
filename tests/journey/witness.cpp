/*
 * Answers whether the app is in an expected state, judging by its scenes, sounds, files, pixels
 * and log. Read turns the words of a step into a Condition, a closure that looks at the app afresh
 * on each call and so can be polled. The log arrives through OnLog, which stores each line and
 * picks out the errors that count. Conditions on the log, on started sounds and on errors point
 * back to the Witness, so it must outlive them.
 */
#include "journey/witness.h"

#include "journey/faces.h"
#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"

namespace Journey {
namespace {

constexpr float kColorTolerance = 24 / 255.0f;
constexpr float kSamePlace = 12;  // pixels

// Ignores case and accepts a part of a name, so `intro_go` also finds intro_go_color.
bool Holds(std::string_view whole, std::string_view piece) { return ToLower(whole).find(ToLower(piece)) != whole.npos; }

Status Check(bool holds, const std::string& seen) { return holds ? Status() : Fail("found {}", seen); }

Status CheckAny(std::span<const std::string> texts, std::string_view piece) {
  constexpr size_t kMostShown = 12;
  // The message shows at most the last 12 texts, which in a log are the newest.
  return Check(std::ranges::any_of(texts, [&](const std::string& text) { return Holds(text, piece); }),
               fmt::format("[{}]", fmt::join(texts.last(std::min(texts.size(), kMostShown)), " | ")));
}

Status CheckShownText(std::string_view piece) {
  std::vector<std::string> shown;
  for (const Ref<Text>& text : FindComponents<Text>()) {
    if (text->IsEnabled()) shown.push_back(text->GetText());
  }
  return CheckAny(shown, piece);
}

Status CheckPixel(const Target& target, const Color& wanted) {
  const Result<Vec2> place = target.Place();
  if (!place) return Failure{place.Error()};
  const Pixel pixel = Graphics::Capture().AtClamped(static_cast<int>(place->x), static_cast<int>(place->y));
  // The worst channel decides, and alpha is ignored: 128 against 150 passes with 22, 128 against
  // 160 fails with 32.
  const Color off = pixel.ToColor() - wanted;
  return Check(std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= kColorTolerance,
               fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b));
}

Status CheckFile(const std::string& path, const std::string& piece) {
  const Result<std::string> content = Files::ReadText(Profile::Folder() / path);
  // Unlike Holds, this search minds the case.
  return content ? Check(content->find(piece) != piece.npos, "a file without that") : Failure{content.Error()};
}

Status StatusOf(const Result<Vec2>& place) { return place ? Status() : Failure{place.Error()}; }

}  // namespace

Witness::Witness() { Log::AddListener({this, &Witness::OnLog}); }

Witness::Condition Witness::Read(Words& words) {
  if (!words.TakeIf("no")) return ReadPlain(words);
  // `no` turns a failure of the condition into success, whatever its reason. The words are read
  // before the closure exists, so an unknown kind still throws at once.
  return [condition = ReadPlain(words)] { return Check(!condition(), "that it is so"); };
}

// Takes the words that the kind needs now and copies them into the closure, which may run after
// `words` is gone.
Witness::Condition Witness::ReadPlain(Words& words) {
  const std::string kind = words.Take();
  const std::string name = words.Take();
  const Target target(name);

  if (kind == "scene") return [=] { return Check(Scenes::Active().Name() == name, Scenes::Active().Name()); };
  if (kind == "object") return [=] { return StatusOf(target.Place()); };
  if (kind == "touchable") return [=] { return StatusOf(target.TouchPoint()); };
  if (kind == "text") return [=] { return CheckShownText(name); };
  if (kind == "log") return [=, this] { return CheckAny(lines, name); };
  if (kind == "playing") return [=] { return CheckAny(Audio::PlayingClips(), name); };
  if (kind == "address") return [=] { return CheckAny(Device::OpenedAddresses(), name); };
  if (kind == "sound") {
    // Skips the clips that the last Forget counted. With 5 forgotten, the search starts at the
    // sixth.
    return [=, this] { return CheckAny(std::span(Audio::StartedClips()).subspan(soundsForgotten), name); };
  }
  if (kind == "error") {
    return [=, this]() -> Status {
      const auto error = std::ranges::find_if(errors, [&](const std::string& line) { return Holds(line, name); });
      if (error == errors.end()) return Fail("found no such error");
      // An expected error is used up, so CheckErrors no longer fails for it, and two equal errors
      // take two expectations.
      errors.erase(error);
      return {};
    };
  }
  if (kind == "count") {
    return [=, wanted = words.TakeNumber()] {
      const size_t count = target.Matches().size();
      return Check(count == wanted, std::to_string(count));
    };
  }
  if (kind == "pref") {
    return [=, wanted = words.Take()] {
      // A key without a value reads as `unset`, which a journey can expect like any other value.
      const std::string value = Preferences::Describe(name).value_or("unset");
      return Check(value == wanted, value);
    };
  }
  if (kind == "file")
    return [=, piece = words.TakeIf("holding") ? words.Take() : ""] { return CheckFile(name, piece); };
  if (kind == "painted") return [=] { return CheckPaintedFaces(target); };
  if (kind == "pixel") return [=, color = Color::Parse(words.Take()).value()] { return CheckPixel(target, color); };
  // The place must have been noted under the same spelling, or `at` throws while the step is read.
  // The point is copied, so noting it again later leaves this condition alone.
  if (kind == "moved") {
    return
        [=, noted = places.at(name)] { return Check(glm::distance(*target.Place(), noted) > kSamePlace, "it there"); };
  }
  if (kind == "near") {
    // The words come as `near A B 40`, with the distance in screen pixels.
    const Target other(words.Take());
    return [=, reach = words.TakeNumber()]() -> Status {
      if (!target.Place() || !other.Place()) return Fail("found only one of them");
      const float distance = glm::distance(*target.Place(), *other.Place());
      return Check(distance <= reach, fmt::format("them {:.0f} apart", distance));
    };
  }
  throw std::runtime_error(fmt::format("\"{}\" is nothing that can be expected", kind));
}

// Errors stay, so one that was logged earlier still fails CheckErrors.
void Witness::Forget() {
  lines.clear();
  soundsForgotten = Audio::StartedClips().size();
}

Status Witness::CheckErrors() const {
  return errors.empty() ? Status() : Fail("these errors were logged:\n  {}", fmt::join(errors, "\n  "));
}

void Witness::OnLog(LogKind kind, const std::string& line) {
  // Stored before the line is judged, so `log` also finds allowed errors.
  lines.push_back(line);
  if (onlyExceptionsFail && kind != LogKind::Exception) return;
  // Judged when the line arrives, so an error must be allowed before it is logged.
  const bool isAllowed = std::ranges::any_of(allowed, [&](const std::string& text) { return Holds(line, text); });
  if (kind != LogKind::Info && kind != LogKind::Warning && !isAllowed) errors.push_back(line);
}

}  // namespace Journey
