/*
 * Keeps the settings as texts in one map for the whole process. AddDefaults and Override both turn
 * a JSON object into a map of their own through Parse before they touch the shared one, so a
 * document that fails to parse changes nothing. AddDefaults belongs before Override, which refuses
 * a key that has no value yet unless the caller lists it.
 */
#include "platform/storage/settings.h"

#include <algorithm>
#include <map>

#include "platform/base/json.h"

inline namespace Engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

Values values;

/// Overrides must be texts, as the defaults are.
enum class Kinds { Any, TextsOnly };

Result<Values> Parse(std::string_view json, Kinds kinds = Kinds::Any) {
  const Result<Json> document = Json::ParseStrictly(json);
  if (!document) return Failure{document.Error()};
  if (!document->IsObject()) return Fail("it must hold one JSON object");

  Values parsed;
  for (const auto& [key, value] : document->AsObject()) {
    // Null, arrays and nested objects fail for both kinds. With Kinds::Any a bool or number passes
    // and is kept as its JSON text, so true becomes "true".
    const bool isScalar = value.IsText() || ((value.IsBool() || value.IsNumber()) && kinds == Kinds::Any);
    if (!isScalar) return Fail("the value of \"{}\" must be a text, in double quotes", key);
    parsed[key] = value.IsText() ? value.AsText() : value.Dump();
  }
  return parsed;
}

}  // namespace

std::string Settings::Get(std::string_view key) { return Find(key).value_or(""); }

std::optional<std::string> Settings::Find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Settings::Set(std::string_view key, std::string_view value) { values[std::string(key)] = value; }

Status Settings::AddDefaults(std::string_view json) {
  Result<Values> defaults = Parse(json);
  if (!defaults) return Fail("The default settings are not valid: {}", defaults.Error());
  // merge skips a key that already has a value, so an earlier Set or Override wins over the
  // default.
  values.merge(*defaults);
  return {};
}

Status Settings::Override(const FilePath& file, const std::vector<std::string>& moreKeys) {
  const Result<std::string> text = Files::ReadText(file);
  if (!text) return Failure{text.Error()};
  const Result<Values> overrides = Parse(*text, Kinds::TextsOnly);
  if (!overrides) return Fail("The settings file {} is not valid: {}", file.string(), overrides.Error());
  // All keys are checked before the first one is set, so an unknown key never leaves a file half
  // applied.
  for (const auto& [key, value] : *overrides) {
    if (!values.contains(key) && std::ranges::find(moreKeys, key) == moreKeys.end()) {
      return Fail("The settings file {} is not valid: there is no setting \"{}\"", file.string(), key);
    }
  }
  for (const auto& [key, value] : *overrides) Set(key, value);
  return {};
}

}  // namespace Engine
