/*
 * Turns the sound sources into plan steps, each of which makes one sound and encodes it as Ogg.
 * Planning only reads the sources and computes fingerprints; rendering, speaking and encoding wait
 * inside the closure given to the step. A voice line takes its recording if there is one and is
 * synthesised otherwise, and both ways end in the same clean-up. The check for unused recordings
 * relies on the source that each step names.
 */
#include "sound/sound_steps.h"

#include <optional>

#include "core/audio/audio_vo.h"
#include "plain/text_steps.h"
#include "platform/base/strings.h"
#include "sound/effect.h"
#include "sound/score.h"
#include "sound/speech.h"

namespace AssetCompiler {
namespace {

constexpr float kVoiceLevel = -12;  // dB

// The key must already cover whatever `make` depends on; only the output's place and the code are
// added here.
void AddSound(Plan& plan, const Path& source, Place place, Fingerprint key, std::function<Sound()> make) {
  place.path += ".ogg";
  key.AddCode("sound").Add(place.path).Add(place.package);
  plan.Add({source, key, [place, make] { return Outputs{{place, make().Encode()}}; }});
}

void PlanEntries(Plan& plan, std::string_view ending, Sound (*render)(const Entry&)) {
  for (const Path& file : FilesUnder(plan.Sources() / "sound", ending)) {
    plan.GetProblems().Guard(file, [&] {
      for (const Entry& entry : ReadEntries(AsText(ReadFile(file)))) {
        // The ending is part of the key, so equal text in an effect and a score still differs. The
        // closure copies the entry, which the loop does not keep.
        AddSound(plan, file, entry.place, Fingerprint().Add(ending).Add(entry.text), [=] { return render(entry); });
      }
    });
  }
}

void PlanVoiceScript(Plan& plan, const Path& file) {
  const Json script = ReadJson(file);
  for (const auto& [name, translations] : script.AsObject()) {
    plan.GetProblems().Guard(file, [&] {
      RequireAllLanguages(translations, fmt::format("the voice line \"{}\"", name));
      for (const std::string_view language : kLanguages) {
        PlanVoiceLine(plan, file, language, translations[language].AsText(), {AudioVO::FolderOf(language) + name});
      }
    });
  }
}

Path RecordingsFolder(const Plan& plan) { return plan.Sources() / "sound" / "recordings"; }

// Expects a path without an extension, so it must run before AddSound appends ".ogg". The first
// match wins, and a second file for the same line is later reported as unused.
std::optional<Path> FindRecording(const Plan& plan, const Place& place) {
  const Path folder = RecordingsFolder(plan);
  for (const Path& file : FilesUnder(folder)) {
    if (EqualsIgnoringCase(file.lexically_relative(folder).replace_extension().native(), place.path)) return file;
  }
  return std::nullopt;
}

// A silent line is trimmed to nothing, and Level then refuses it.
Sound AsVoiceLine(const Sound& spoken) {
  Sound line = spoken.Mono();
  line.TrimStart();
  line.TrimEnd();
  line.Level(kVoiceLevel);
  return line;
}

}  // namespace

void PlanSounds(Plan& plan) {
  PlanEntries(plan, ".effects", RenderEffect);
  PlanEntries(plan, ".score", [](const Entry& tune) { return Score::Read(tune).Render(); });
  for (const Path& file : FilesUnder(plan.Sources() / "sound" / "voice", ".json")) {
    plan.GetProblems().Guard(file, [&] { PlanVoiceScript(plan, file); });
  }
}

void PlanVoiceLine(Plan& plan, const Path& source, std::string_view language, const std::string& text, Place place) {
  if (const std::optional<Path> recording = FindRecording(plan, place)) {
    // The recording is the step's source, which is how ReportUnusedRecordings knows that it is
    // used. The text is not in this key, as it does not affect the result.
    AddSound(plan, *recording, place, Fingerprint().AddFile(*recording),
             [recording] { return AsVoiceLine(Sound::Read(ReadFile(*recording))); });
  } else {
    // The language is copied into a string because the view may not outlive this call.
    AddSound(plan, source, place, Fingerprint().Add(language).Add(text),
             [language = std::string(language), text] { return AsVoiceLine(Speak(language, text)); });
  }
}

void ReportUnusedRecordings(const Plan& plan) {
  for (const Path& file : FilesUnder(RecordingsFolder(plan))) {
    if (file.filename().native().starts_with('.') || std::ranges::count(plan.Steps(), file, &Step::source) > 0)
      continue;
    plan.GetProblems().Add(file, "no voice line has this path, or the line has another recording");
  }
}

}  // namespace AssetCompiler
