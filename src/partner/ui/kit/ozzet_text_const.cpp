/*
 * Looks up texts by number in a table held in memory, and picks the column of the current
 * language. GameText reads the resource at first use, InitText reads it again and settles the
 * language, and AddString puts in single rows. AfterTime takes its words from the same table.
 */
#include "partner/ui/kit/ozzet_text_const.h"

#include <algorithm>
#include <map>

#include "platform/assets/resources.h"
#include "platform/base/json.h"
#include "platform/device/device.h"

namespace Ozzet::OzzetTextConst {
namespace {

using Table = std::map<int, TTextConst>;

constexpr int kMinutes = 2106, kHours = 2107, kDays = 2108, kMonths = 2109, kYears = 2110, kAgo = 2111;

EOzzetLanguage mLanguage = EOzzetLanguage::None;

void Add(Table& table, int id, const std::string& tw, const std::string& cn, const std::string& en) {
  table[id] = {id, tw, cn.empty() ? tw : cn, en.empty() ? tw : en};
}

void ReadRows(Table& table) {
  const Json rows = *Json::ParseStrictly(Resources().Require<TextAsset>("Partner/TextTable")->text);
  for (const auto& [id, row] : rows.AsObject()) {
    const Json::List& texts = row.AsList();
    // A row lists English, simplified and traditional in that order, while Add takes them the
    // other way round. Each key must be a number and each row must have three texts, or the
    // conversion or at() throws.
    Add(table, std::stoi(id), texts.at(2).AsText(), texts.at(1).AsText(), texts.at(0).AsText());
  }
}

Table& GameText() {
  static Table gameText;
  // Lets a lookup work before InitText has run.
  if (gameText.empty()) ReadRows(gameText);
  return gameText;
}

}  // namespace

std::string S(int index) {
  const auto found = GameText().find(index);
  if (found == GameText().end()) return std::to_string(index);
  return Choose(found->second.TW, found->second.CN, found->second.EN);
}

bool HasText(int id) { return GameText().contains(id); }

void AddString(int id, const std::string& textTW, const std::string& textCN, const std::string& textEN) {
  Add(GameText(), id, textTW, textCN, textEN);
}

void InitText() {
  // The table is not cleared first: rows from AddString are overwritten where the resource has the
  // same id, and stay otherwise.
  ReadRows(GameText());
  if (mLanguage == EOzzetLanguage::None) mLanguage = GetSystemLanguage();
}

EOzzetLanguage Language() { return mLanguage; }
void SetLanguage(EOzzetLanguage language) { mLanguage = language; }

EOzzetLanguage GetSystemLanguage() {
  if (Device::Language() == SystemLanguage::ChineseSimplified) return EOzzetLanguage::CN;
  return Device::Language() == SystemLanguage::ChineseTraditional ? EOzzetLanguage::TW : EOzzetLanguage::EN;
}

std::string CodeOf(EOzzetLanguage language) {
  if (language == EOzzetLanguage::CN) return "zh-cn";
  return language == EOzzetLanguage::TW ? "zh-tw" : "en";
}

// Returns a reference to one of its arguments, so a result made from temporaries must be copied
// within the same expression.
const std::string& Choose(const std::string& textTW, const std::string& textCN, const std::string& textEN) {
  if (mLanguage == EOzzetLanguage::CN) return textCN;
  return mLanguage == EOzzetLanguage::TW ? textTW : textEN;
}

std::string AfterTime(DateTime time) {
  using namespace std::chrono;
  // Must run from the longest unit to the shortest, because the first one that fits is taken.
  constexpr std::pair<minutes, int> kUnits[] = {
      {days(365), kYears}, {days(30), kMonths}, {days(1), kDays}, {hours(1), kHours}, {minutes(1), kMinutes}};
  // The floor of one minute ensures that the last unit fits, so the search finds an entry even for
  // a time in the future.
  const minutes passed = std::max(duration_cast<minutes>(DateTime::Now() - time), minutes(1));
  const auto& [length, text] = *std::ranges::find_if(kUnits, [&](const auto& unit) { return passed >= unit.first; });
  // For 3000 minutes the day is the first unit that fits, and 3000 / 1440 gives 2. At 364 days the
  // result is 12 months, as a month counts 30 days.
  return std::to_string(passed / length) + S(text) + S(kAgo);
}

}  // namespace Ozzet::OzzetTextConst
