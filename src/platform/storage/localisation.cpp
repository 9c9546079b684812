/*
 * Picks the language and looks up texts in it. `Translate` goes to a table that is loaded at first
 * use, takes the entry for the current code and tries the first listed language after that. The
 * code is worked out anew at each lookup, from the preference or else the device, so nothing has
 * to be refreshed when either changes. Listeners of `Changed` only need to translate again.
 */
#include "platform/storage/localisation.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/assets/resources.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

inline namespace Engine {
namespace {

constexpr std::string_view kLanguageKey = "Localisation.Language";

struct Language {
  const char* code;
  const char* name;
  SystemLanguage ofDevice;
};

constexpr std::array kLanguages = {
    Language{"en-US", "English", SystemLanguage::English},
    Language{"zh-CN", "Chinese (Simplified)", SystemLanguage::ChineseSimplified},
    Language{"zh-TW", "Chinese (Traditional)", SystemLanguage::ChineseTraditional},
};

/// For each term, an object from codes to texts.
using Terms = std::map<std::string, Json, std::less<>>;

Terms LoadTerms() {
  const Shared<TextAsset> file = Resources().Load<TextAsset>("Localisation/Texts.json");
  if (!file) return {};
  const Json document = *Json::Parse(file->text);
  return {document.AsObject().begin(), document.AsObject().end()};
}

// Loaded at the first lookup and kept until the process ends, so a resource that is missing then
// leaves every term untranslated from there on.
const Terms& AllTerms() {
  static const Terms terms = LoadTerms();
  return terms;
}

const Language* FindLanguage(std::string_view code) {
  const auto found = std::ranges::find_if(kLanguages, [&](auto& each) { return EqualsIgnoringCase(each.code, code); });
  return found == kLanguages.end() ? nullptr : found;
}

std::vector<std::string> ListOf(const char* Language::*member) {
  std::vector<std::string> list;
  for (const Language& language : kLanguages) list.emplace_back(language.*member);
  return list;
}

}  // namespace

std::vector<std::string> Localisation::Codes() { return ListOf(&Language::code); }
std::vector<std::string> Localisation::Names() { return ListOf(&Language::name); }

std::string Localisation::CurrentCode() {
  // A stored code that matches no listed language counts as no choice.
  if (const Language* chosen = FindLanguage(Preferences::GetString(kLanguageKey))) return chosen->code;
  const auto spoken = std::ranges::find(kLanguages, Device::Language(), &Language::ofDevice);
  // A device language outside the table gives the first entry. The order of `kLanguages` matters,
  // as its front is also the second try in `Translate`.
  return (spoken == kLanguages.end() ? kLanguages.front() : *spoken).code;
}

void Localisation::SetLanguage(std::string_view code) {
  const Language* language = FindLanguage(code);
  if (!language) throw std::invalid_argument(fmt::format("There is no language \"{}\"", code));
  // Stores the table's spelling, so "EN-us" is kept as "en-US". This comes before the event, whose
  // listeners would otherwise translate into the old language.
  Preferences::SetString(kLanguageKey, language->code);
  Changed().Raise();
}

Event<>& Localisation::Changed() {
  static Event<> changed;
  return changed;
}

bool Localisation::HasTerm(std::string_view term) { return AllTerms().contains(term); }

std::string Localisation::Translate(std::string_view term) {
  if (const auto found = AllTerms().find(term); found != AllTerms().end()) {
    for (const std::string& code : {CurrentCode(), std::string(kLanguages.front().code)}) {
      if (const Json& text = found->second[code]; text.IsText()) return text.AsText();
    }
  }
  return std::string(term);
}

std::string Localisation::Translate(std::string_view term, std::initializer_list<std::string_view> values) {
  const std::string text = Translate(term);
  std::string filled;
  // One pass, so that a value which looks like a placeholder stays as it is.
  for (size_t at = 0; at < text.size();) {
    const size_t open = text.find('{', at), close = text.find('}', open);
    filled += text.substr(at, open - at);
    if (open == std::string::npos) break;
    const std::string_view inside = std::string_view(text).substr(open + 1, close - open - 1);
    // This value means that the braces hold no placeholder.
    size_t index = values.size();
    // At most three digits, so `std::stoul` cannot overflow.
    if (close != std::string::npos && !inside.empty() && inside.size() < 4 &&
        std::ranges::all_of(inside, [](char c) { return c >= '0' && c <= '9'; })) {
      index = std::stoul(std::string(inside));
    }
    if (index < values.size()) {
      filled += values.begin()[index];
      at = close + 1;
    } else {
      // Only the brace is passed over, so a placeholder just behind it still counts: "{{0}" with
      // "x" gives "{x".
      filled += '{';
      at = open + 1;
    }
  }
  return filled;
}

}  // namespace Engine
