/*
 * Keeps the screen-time settings in the preferences through a single list of keys. VisitSettings
 * walks the shared RestTime record and hands each setting to a store: Saver writes it, Loader
 * overwrites it in place, and Finder only looks for its key. A setting added to the walk is
 * therefore saved, loaded and searched for alike.
 */
#include "partner/ui/screen_time/ozzet_time_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/preferences.h"

namespace Ozzet {
namespace {

using namespace std::chrono;

constexpr minutes kDefaultPlay = 15min, kDefaultRest = 3min;
constexpr minutes kDefaultSleepStart = 21h, kDefaultSleepLength = 10h;
constexpr minutes kDefaultBrushTeeth = 7h + 30min, kDefaultLunch = 12h, kDefaultLunchBreak = 13h;

/// Shows the store each setting in turn: its key, its place in the record, and what a missing key stands for. The unit
/// of a duration's default is the unit in which it is stored.
template <class Store>
void VisitSettings(Store& store) {
  TRestTime& settings = OzzetTimeData::RestTime;
  // Read once, so that the fallback moments fit together: at 10:00 a rule without stored moments
  // gets a rest from 10:15 to 10:18.
  const DateTime now = DateTime::Now();
  store.Flag("RestTime_IsEveryDay", settings.IsEveryday, true);
  for (size_t index = 0; index < settings.TimeControl.size(); ++index) {
    TTimeControl& rule = settings.TimeControl[index];
    // The index is part of the key, so the order of the array must stay: "RestTime_TC3_PlayTime"
    // belongs to Wednesday.
    const std::string prefix = fmt::format("RestTime_TC{}_", index);
    store.Duration(prefix + "PlayTime", rule.PlayTime, kDefaultPlay);
    store.Duration(prefix + "RestTime", rule.RestTime, kDefaultRest);
    // The fallback in seconds keeps a remainder of 7 min 30 s as 450. In minutes, as for the two
    // above, it would shrink to 7.
    store.Duration(prefix + "RemainPlayTime", rule.RemainPlayTime, 0s);
    store.Moment(prefix + "RestStart", rule.RestStart, now + kDefaultPlay);
    store.Moment(prefix + "RestEnd", rule.RestEnd, now + kDefaultPlay + kDefaultRest);
  }

  TBreakReminder& reminder = settings.BreakReminder;
  const DateTime today = now.Date();
  store.Flag("RestTime_BR_SleepingReminder", reminder.SleepingReminder, false);
  store.Flag("RestTime_BR_BabyAlarmReminder", reminder.BabyAlarmReminder, false);
  store.Moment("RestTime_BR_SleepStart", reminder.SleepStart, today + kDefaultSleepStart);
  // 21 h plus 10 h from midnight is 07:00 tomorrow.
  store.Moment("RestTime_BR_SleepEnd", reminder.SleepEnd, today + kDefaultSleepStart + kDefaultSleepLength);
  // The key's spelling is part of the stored data; under another one, a saved moment would not be
  // found.
  store.Moment("RestTime_BR_BurshTeeth", reminder.BrushTeeth, today + kDefaultBrushTeeth);
  store.Moment("RestTime_BR_Lunch", reminder.Lunch, today + kDefaultLunch);
  store.Moment("RestTime_BR_LunchBreak", reminder.LunchBreak, today + kDefaultLunchBreak);
}

struct Saver {
  void Flag(const std::string& key, bool value, bool) { Preferences::SetInt(key, value); }
  template <class Unit>
  void Duration(const std::string& key, TimeSpan value, Unit) {
    // The cast cuts off what is less than a whole unit.
    Preferences::SetInt(key, static_cast<int>(duration_cast<Unit>(value).count()));
  }
  void Moment(const std::string& key, DateTime value, DateTime) { Preferences::SetString(key, value.ToText()); }
};

struct Loader {
  void Flag(const std::string& key, bool& value, bool fallback) { value = Preferences::GetInt(key, fallback) == 1; }
  // The type of the fallback sets the unit, so a stored 20 means 20 minutes for PlayTime and 20
  // seconds for RemainPlayTime.
  template <class Unit>
  void Duration(const std::string& key, TimeSpan& value, Unit fallback) {
    value = Unit(Preferences::GetInt(key, static_cast<int>(fallback.count())));
  }
  void Moment(const std::string& key, DateTime& value, DateTime fallback) {
    const std::optional<DateTime> stored = DateTime::Parse(Preferences::GetString(key));
    // A missing key is ordinary and falls back silently; only a text that is there but does not
    // parse is reported.
    if (!stored && Preferences::HasKey(key)) unreadable.push_back(key);
    value = stored.value_or(fallback);
  }

  std::vector<std::string> unreadable;
};

struct Finder {
  void Flag(const std::string& key, bool, bool) { Look(key); }
  void Duration(const std::string& key, TimeSpan, TimeSpan) { Look(key); }
  void Moment(const std::string& key, DateTime, DateTime) { Look(key); }
  void Look(const std::string& key) { found = found || Preferences::HasKey(key); }

  bool found = false;
};

}  // namespace

void TTimeControl::RestAfter(TimeSpan play) {
  RestStart = DateTime::Now() + play;
  // Builds on the new start, so the rest keeps its full length however short the play before it
  // was.
  RestEnd = RestStart + RestTime;
}

void OzzetTimeData::SaveRestTime() {
  Saver saver;
  VisitSettings(saver);
}

bool OzzetTimeData::HasStoredSettings() {
  Finder finder;
  VisitSettings(finder);
  return finder.found;
}

Status OzzetTimeData::InitOzzetSDKSetting() {
  Loader loader;
  VisitSettings(loader);
  // By now the whole record is filled, so a caller can go on after a failure.
  if (loader.unreadable.empty()) return {};
  return Failure{fmt::format("Not a date and time: {}", fmt::join(loader.unreadable, ", "))};
}

DateTime OnDay(int daysFromToday, DateTime moment) {
  // Only the time of day counts, cut to the minute: 21:00:45 of any date gives 21:00:00. Two
  // results for the same alarm and day are therefore equal and can be compared.
  return DateTime::Today() + days(daysFromToday) + floor<minutes>(moment.TimeOfDay());
}

}  // namespace Ozzet
