#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/services/ozzet_singleton.h"
#include "platform/device/date_time.h"

namespace Ozzet {

/// Turns the screen-time settings into rests, nights and alarms, with one timed call for each kind of event. Whatever
/// it changes in the settings is saved at once.
class OzzetTimer final : public OzzetSingleton<OzzetTimer> {
 public:
  static void Describe(Schema<OzzetTimer>& schema);

  /// The start-up step: loads the stored settings and arms them. A profile without any has no limit.
  static void RestoreStoredSettings();

  /// Arms everything. During a rest or a night, the rest screen comes at once.
  void SetRestTimer();
  /// Keeps what is left of a running play period for the next arming.
  void StopAllTimer();

  // The rest screen reports its closing.
  void OnRestOver();
  /// A night that a parent cut short is not moved, so it holds again when the timers are next armed.
  void OnNightOver(bool ranOut);

 private:
  static constexpr size_t kAlarmCount = 3;

  void OnCreated() override;
  void Update() override;
  /// Arms by the wall clock again: the game clock stands still while the app is hidden or the device sleeps, and a new
  /// day can have a rule of its own.
  void CatchUp();

  void CheckTimer();
  /// True when it is night now, and the sleeping screen shows.
  bool SetSleepingTimer();
  void SetBabyAlarmReminder();
  void SetRestTime();
  void StartPlayPeriod();
  /// Replaces a pending call of that handler.
  void addTimer(TimeSpan timeSpan, std::string_view handler);

  void onPlayTimeEnd();
  void onSleepingTime();
  void onBrushTeeth() { Ring(0); }
  void onLunch() { Ring(1); }
  void onLunchBreak() { Ring(2); }
  void Ring(size_t alarm);

  std::optional<DateTime> lastFrame;           // none while the timers are stopped
  std::array<DateTime, kAlarmCount> lastRung;  // so that an alarm that is armed in its own moment does not ring again
};

}  // namespace Ozzet
