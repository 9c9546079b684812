/*
 * Keeps the preferences in a map in memory and writes them to a JSON file in the profile folder.
 * `Load` fills the map, getters read only the map, and a setter that changes something starts a
 * countdown, which `Update` runs down before `Save` writes everything out. The countdown is also
 * the mark of unsaved changes. A profile has to be opened before loading or saving, since the path
 * comes from it.
 */
#include "platform/storage/preferences.h"

#include <array>
#include <map>
#include <variant>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/profile.h"

inline namespace Engine {
namespace {

constexpr float kSaveDelay = 0.5f;
constexpr float kRetryDelay = 30;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file has a section for each kind of value. All values are spelled as text, since JSON has no infinite numbers.
constexpr std::array kSections = {"ints", "floats", "texts"};

Values values;
std::optional<float> secondsUntilSave;  // Set while there are unsaved changes.

FilePath File() { return Profile::Folder() / "Preferences.json"; }

std::string Spell(const Value& value) {
  // fmt gives a float the shortest text that reads back as the same value, so 0.1f becomes "0.1".
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::optional<Value> ParseValue(std::string_view section, const Json& spelled) {
  if (!spelled.IsText()) return std::nullopt;
  if (section == kSections[0]) return ParseNumber<int>(spelled.AsText());
  if (section == kSections[1]) return ParseNumber<float>(spelled.AsText());
  return spelled.AsText();
}

Result<Values> ReadFile() {
  const Result<std::string> text = Files::ReadText(File());
  if (!text) return Failure{text.Error()};
  // The parser's message is left out: it quotes the file, which can hold what is private.
  const Result<Json> document = Json::Parse(*text);
  if (!document) return Fail("it is not JSON");

  // Gathered apart, so that one bad value rejects the file and no half-read set is left.
  Values read;
  for (const char* section : kSections) {
    if (!(*document)[section].IsObject()) return Fail("it has no section \"{}\"", section);
    for (const auto& [key, spelled] : (*document)[section].AsObject()) {
      const std::optional<Value> value = ParseValue(section, spelled);
      if (!value) return Fail("\"{}\" has a value of the wrong kind", key);
      read[key] = *value;
    }
  }
  return read;
}

void NoteChange() {
  // A running countdown is not started again, so steady changes cannot put off the save: with
  // changes at 0 and 0.3 seconds it falls due at 0.5. After a failed save, new changes wait out
  // `kRetryDelay` too.
  if (!secondsUntilSave) secondsUntilSave = kSaveDelay;
}

template <class Kind>
Kind Get(std::string_view key, Kind fallback) {
  const auto found = values.find(key);
  const Kind* value = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key), value);
  // Variants of different kinds are unequal, so an int 1 set over a float 1 counts as a change and
  // replaces it.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  NoteChange();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key))) NoteChange();
}

std::optional<std::string> Preferences::Describe(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(Spell(found->second));
}

bool Preferences::Save() {
  if (!secondsUntilSave) return true;
  Json document;
  // Empty sections are written too, since `ReadFile` refuses a file that lacks one.
  for (const char* section : kSections) document.Set(section, Json::Members());
  for (const auto& [key, value] : values) {
    // The variant's index picks the section, so `kSections` has to keep the order of the kinds in
    // `Value`.
    document.Member(kSections[value.index()]).AsObject().emplace_back(key, Spell(value));
  }

  if (const Status written = Files::WriteText(File(), document.Dump()); !written) {
    // The countdown stays set, so the changes still count as unsaved and `Update` tries again.
    secondsUntilSave = kRetryDelay;
    Log::Error("The preferences were not saved. {}", written.Error());
    return false;
  }
  secondsUntilSave.reset();
  return true;
}

void Preferences::Load() {
  values.clear();
  // Unsaved changes are dropped with the old values; a caller that wants them kept calls `Save`
  // first.
  secondsUntilSave.reset();
  if (std::error_code ignored; !std::filesystem::exists(File(), ignored)) return;

  if (Result<Values> read = ReadFile()) {
    values = std::move(*read);
  } else {
    Log::Error("{} is damaged and is set aside: {}", File().string(), read.Error());
    if (const Status moved = Files::SetAside(File()); !moved) Log::Error("{}", moved.Error());
  }
}

void Preferences::Update(float realSeconds) {
  // The result can be ignored, since `Save` logs a failure and sets the next delay itself.
  if (secondsUntilSave && (*secondsUntilSave -= realSeconds) <= 0) Save();
}

}  // namespace Engine
