/*
 * Drives play periods, rests, nights and daily alarms with delayed calls by name, on the shared
 * OzzetTimeData settings. SetRestTimer starts it all, with the night ahead of the alarms and the
 * play period. When a call fires, it shows OzzetRest or a hint; the rest screen reports back
 * through OnRestOver or OnNightOver, which lead to the next period. Update watches the clock, and
 * CatchUp works out the delays anew after a jump or a change of date.
 */
#include "partner/ui/screen_time/ozzet_timer.h"

#include "partner/ui/kit/ozzet_hint.h"
#include "partner/ui/kit/ozzet_services.h"
#include "partner/ui/screen_time/ozzet_rest.h"
#include "partner/ui/screen_time/ozzet_time_data.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

using namespace std::chrono;

constexpr hours MAX_SLEEPTIME = 14h;
constexpr seconds kClockJump = 5s;  // more than this between two frames
constexpr std::string_view kPlayTimer = "onPlayTimeEnd", kSleepingTimer = "onSleepingTime";

struct Alarm {
  std::string_view handler;
  DateTime TBreakReminder::*moment;
  int text;
};

// An alarm's index here is also its index in lastRung and the argument of Ring.
constexpr std::array<Alarm, 3> kAlarms{{{"onBrushTeeth", &TBreakReminder::BrushTeeth, 1215},
                                        {"onLunch", &TBreakReminder::Lunch, 1216},
                                        {"onLunchBreak", &TBreakReminder::LunchBreak, 1217}}};

TBreakReminder& Reminder() { return OzzetTimeData::RestTime.BreakReminder; }
TTimeControl& TodaysRule() { return OzzetTimeData::RestTime.NowTimeControl(); }

/// The stored start and end can be those of different nights, and then the start decides.
DateTime NightEnd() {
  const TBreakReminder& reminder = Reminder();
  // A start on Tuesday at 21:00 with an end on Thursday at 07:00 spans 34 h, so the end becomes
  // Wednesday at 07:00.
  if (reminder.SleepEnd - reminder.SleepStart <= MAX_SLEEPTIME) return reminder.SleepEnd;
  return reminder.SleepStart.Date() + days(1) + floor<minutes>(reminder.SleepEnd.TimeOfDay());
}

// The end goes on the day after the start: 0 means tonight until tomorrow morning, -1 last night
// until this morning.
void MoveNight(int daysFromToday) {
  Reminder().SleepStart = OnDay(daysFromToday, Reminder().SleepStart);
  Reminder().SleepEnd = OnDay(daysFromToday + 1, Reminder().SleepEnd);
  OzzetTimeData::SaveRestTime();
}

/// The stored remainder dates from the period's beginning. Handed out again, it would reward every restart.
void MeasureRemainder() {
  TTimeControl& rule = TodaysRule();
  // With the rest due at 10:15, 10:05 leaves 10 minutes. A rest already due leaves zero, and a
  // clock set back cannot give more than PlayTime.
  rule.RemainPlayTime = std::max(std::min(rule.RestStart - DateTime::Now(), rule.PlayTime), {});
}

void ShowRestScreen(DateTime end, bool isRest) {
  if (const Ref<OzzetRest> screen = OzzetRest::Get()) screen->SetRestTime(end, isRest);
}

}  // namespace

void OzzetTimer::Describe(Schema<OzzetTimer>& schema) {
  schema.Method("onPlayTimeEnd", &OzzetTimer::onPlayTimeEnd);
  schema.Method("onSleepingTime", &OzzetTimer::onSleepingTime);
  schema.Method("onBrushTeeth", &OzzetTimer::onBrushTeeth);
  schema.Method("onLunch", &OzzetTimer::onLunch);
  schema.Method("onLunchBreak", &OzzetTimer::onLunchBreak);
}

void OzzetTimer::RestoreStoredSettings() {
  if (!OzzetTimeData::HasStoredSettings()) return;
  if (const Status loaded = OzzetTimeData::InitOzzetSDKSetting(); !loaded) {
    Log::Warning("Screen time: {}", loaded.Error());
  }
  // Must precede SetRestTimer, which would otherwise grant the stored remainder in full.
  MeasureRemainder();
  Get()->SetRestTimer();
}

void OzzetTimer::SetRestTimer() {
  lastFrame = DateTime::Now();
  CheckTimer();
  // During a night the alarms and the play period are left alone; OnNightOver sets them up
  // afterwards.
  if (SetSleepingTimer()) return;
  SetBabyAlarmReminder();
  SetRestTime();
  if (!OzzetRest::Visible()) OzzetUINotification::Get()->HideUINotification();
}

void OzzetTimer::StopAllTimer() {
  TTimeControl& rule = TodaysRule();
  // Asked before the calls are cancelled, since a pending play timer is the sign of an unfinished
  // period. Its remainder is saved for SetRestTime to resume.
  if (IsInvoking(kPlayTimer) && DateTime::Now() < rule.RestStart) {
    rule.RemainPlayTime = rule.RestStart - DateTime::Now();
    rule.RestAfter(rule.RemainPlayTime);
    OzzetTimeData::SaveRestTime();
  }
  CancelInvoke();
  lastFrame.reset();
}

void OzzetTimer::OnRestOver() {
  // A rest that has begun is followed by a full play period, even if it was lifted before RestEnd.
  if (DateTime::Now() >= TodaysRule().RestStart) return StartPlayPeriod();
  SetRestTime();
}

// When the countdown ends at 06:59:59, the stored night still runs until 07:00 and would be shown
// again, so it is first moved to tonight. A night lifted at the gate is neither moved nor checked,
// because SetSleepingTimer would bring the screen straight back.
void OzzetTimer::OnNightOver(bool ranOut) {
  if (ranOut) {
    // The countdown runs out a second early.
    if (DateTime::Now() < NightEnd()) MoveNight(0);
    if (SetSleepingTimer()) return;
  }
  SetBabyAlarmReminder();
  StartPlayPeriod();
}

void OzzetTimer::OnCreated() { Object()->KeepAcrossScenes(); }

void OzzetTimer::Update() {
  if (!lastFrame) return;
  const DateTime now = DateTime::Now(), before = std::exchange(*lastFrame, now);
  // The absolute value catches a clock set back as well. A new date matters because another
  // weekday's rule may apply.
  if (abs(now - before) > kClockJump || now.Date() != before.Date()) CatchUp();
}

void OzzetTimer::CatchUp() {
  // The night is set again only if its timer was pending, so one that has been lifted does not
  // return.
  if (IsInvoking(kSleepingTimer)) {
    CancelInvoke(kSleepingTimer);
    SetSleepingTimer();
  }
  SetBabyAlarmReminder();
  CancelInvoke(kPlayTimer);
  // While the screen is up no play timer is needed: its end reports to OnRestOver or OnNightOver.
  if (OzzetRest::Visible()) return;
  MeasureRemainder();
  SetRestTime();
}

void OzzetTimer::CheckTimer() {
  if (!Reminder().SleepingReminder) CancelInvoke(kSleepingTimer);
  if (Reminder().BabyAlarmReminder) return;
  for (const Alarm& alarm : kAlarms) CancelInvoke(alarm.handler);
}

bool OzzetTimer::SetSleepingTimer() {
  const TBreakReminder& reminder = Reminder();
  if (!reminder.SleepingReminder) return false;

  const DateTime now = DateTime::Now();
  // Take a stored night from Monday 21:00 to Tuesday 07:00. On Thursday at 03:00 it moves to
  // Wednesday evening and is on now; at 12:00 it moves to Thursday evening and is nine hours away.
  if (now >= reminder.SleepStart && now >= NightEnd()) MoveNight(now < OnDay(0, reminder.SleepEnd) ? -1 : 0);
  if (now < reminder.SleepStart) {
    addTimer(reminder.SleepStart - now, kSleepingTimer);
    return false;
  }
  onSleepingTime();
  return true;
}

void OzzetTimer::SetBabyAlarmReminder() {
  if (!Reminder().BabyAlarmReminder) return;
  const DateTime now = DateTime::Now();
  for (size_t index = 0; index < kAlarms.size(); ++index) {
    DateTime& moment = Reminder().*kAlarms[index].moment;
    DateTime due = OnDay(0, moment);
    // If the 12:00 alarm fires a moment early, 12:00 today is still ahead and would ring again;
    // lastRung sends it to tomorrow.
    if (due < now || due == lastRung[index]) due = moment = OnDay(1, moment);
    addTimer(due - now, kAlarms[index].handler);
  }
}

void OzzetTimer::SetRestTime() {
  TTimeControl& rule = TodaysRule();
  if (rule.PlayTime <= 0s) return;

  const DateTime now = DateTime::Now();
  const bool resumes = rule.RemainPlayTime > 0s;
  // A remainder of 6 minutes at 10:00 puts the rest at 10:06, and a cycle that is over starts with
  // full play. Otherwise the stored cycle stands, so a restart in mid-rest shows the same rest
  // until its RestEnd.
  if (resumes || now >= rule.RestEnd) {
    rule.RestAfter(resumes ? rule.RemainPlayTime : rule.PlayTime);
    OzzetTimeData::SaveRestTime();
  }
  if (now >= rule.RestStart) return ShowRestScreen(rule.RestEnd, /*isRest=*/true);
  addTimer(rule.RestStart - now, kPlayTimer);
}

void OzzetTimer::StartPlayPeriod() {
  TTimeControl& rule = TodaysRule();
  // A full remainder makes SetRestTime resume this period rather than judge it by the old moments.
  rule.RemainPlayTime = rule.PlayTime;
  rule.RestAfter(rule.PlayTime);
  OzzetTimeData::SaveRestTime();
  CancelInvoke(kPlayTimer);
  SetRestTime();
}

void OzzetTimer::addTimer(TimeSpan timeSpan, std::string_view handler) {
  const hh_mm_ss parts(timeSpan);
  Log::Info("add timer: {}, hour:{}, min:{}, sec:{}", handler, parts.hours().count(), parts.minutes().count(),
            parts.seconds().count());
  // Keeps one pending call for each handler, so setting a timer again replaces it.
  CancelInvoke(handler);
  Invoke(handler, TotalSeconds(timeSpan));
}

void OzzetTimer::onPlayTimeEnd() {
  // Cleared and saved first, or a restart during the rest would resume play instead. A night on
  // screen is not replaced by the rest.
  TodaysRule().RemainPlayTime = {};
  OzzetTimeData::SaveRestTime();
  if (!OzzetRest::IsShowingNight()) ShowRestScreen(TodaysRule().RestEnd, /*isRest=*/true);
}

void OzzetTimer::onSleepingTime() { ShowRestScreen(NightEnd(), /*isRest=*/false); }

void OzzetTimer::Ring(size_t alarm) {
  if (const Ref<OzzetHint> hint = OzzetHint::Get()) hint->ShowHint(kAlarms[alarm].text);
  DateTime& moment = Reminder().*kAlarms[alarm].moment;
  // Noted before SetBabyAlarmReminder runs, which compares today's moment with it.
  lastRung[alarm] = OnDay(0, moment);
  moment = OnDay(1, moment);
  OzzetTimeData::SaveRestTime();
  SetBabyAlarmReminder();
}

}  // namespace Ozzet
