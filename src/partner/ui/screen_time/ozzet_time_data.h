#pragma once

#include <array>

#include "platform/base/result.h"
#include "platform/device/date_time.h"

namespace Ozzet {

/// The play and rest rule of one kind of day, and where its cycle stands.
struct TTimeControl {
  /// Lets the rest begin after so much more play.
  void RestAfter(TimeSpan play);

  TimeSpan PlayTime{};  // 0 is unlimited
  TimeSpan RestTime{};
  TimeSpan RemainPlayTime{};  // of an interrupted play period; 0 when none is pending
  DateTime RestStart, RestEnd;
};

struct TBreakReminder {
  bool SleepingReminder = false;
  bool BabyAlarmReminder = false;
  DateTime SleepStart, SleepEnd;           // the current or the next night
  DateTime BrushTeeth, Lunch, LunchBreak;  // each on the day of its next alarm
};

struct TRestTime {
  /// The rule that holds today.
  TTimeControl& NowTimeControl() { return TimeControl[IsEveryday ? 0 : DateTime::Now().Weekday()]; }

  bool IsEveryday = true;
  std::array<TTimeControl, 8> TimeControl;  // for every day, then for Monday to Sunday
  TBreakReminder BreakReminder;
};

/// The screen-time settings of this run, which start with no limit and no reminder. Main thread only.
struct OzzetTimeData {
  static inline TRestTime RestTime;

  static void SaveRestTime();
  /// Whether the preferences hold any of the settings.
  static bool HasStoredSettings();
  /// Reads the preferences. A missing key gets its default. So does an unreadable moment, which the failure names.
  static Status InitOzzetSDKSetting();
};

/// A moment's hour and minute, on the day that lies so many days from today.
DateTime OnDay(int daysFromToday, DateTime moment);

}  // namespace Ozzet
