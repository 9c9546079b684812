/*
 * Shows and edits the play and rest limits and the daily reminders held in
 * OzzetTimeData::RestTime. Init fills the controls from that data and binds the handlers last, so
 * that filling does not run them. From then on the handlers write straight into the shared data,
 * and saveProtectedSetting brings it in line with the controls before storing it. TimeControl
 * holds the rule for every day at index 0 and those for single days after it. ShownRule picks one
 * by the toggles, so these must be set before the sliders are filled.
 */
#include "partner/ui/centre/screen_time_page.h"

#include <cstdio>

#include "partner/ui/centre/hints.h"
#include "partner/ui/kit/ozzet_controls.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/kit/ozzet_ui_ext.h"
#include "partner/ui/screen_time/ozzet_time_data.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/option_list.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

using namespace std::chrono;
using Page = UIUserCenterComponentProtected;

/// What the positions of a slider stand for.
using Steps = std::array<minutes, 5>;
// LabelSteps labels the 0 at the end as unlimited. A value that is not a step falls back to the
// first position, here 15 minutes.
constexpr Steps kPlayTimes{15min, 30min, 45min, 60min, 0min};
constexpr Steps kRestTimes{3min, 10min, 15min, 20min, 30min};

constexpr int kMinutesText = 1110, kUnlimitedText = 1116, kSwitchOnFirstText = 1128;
constexpr int kNightOffText = 1211, kNightOnText = 1212, kAlarmsOffText = 1213, kAlarmsOnText = 1214;
constexpr float kSwitchHintSeconds = 1;

// This returns a reference, so what the handlers assign changes the shared settings at once,
// before they are saved.
TBreakReminder& Reminder() { return OzzetTimeData::RestTime.BreakReminder; }

/// 0 when the value is not among them.
template <class Range, class Value>
int IndexIn(const Range& range, const Value& value) {
  const auto found = std::find(range.begin(), range.end(), value);
  return found == range.end() ? 0 : static_cast<int>(found - range.begin());
}

// Seconds are dropped first: 30 minutes 40 seconds is position 1 among the play times, while 20
// minutes is no step and gives 0.
int PositionOf(const Steps& steps, TimeSpan time) { return IndexIn(steps, floor<minutes>(time)); }

minutes Chosen(const OzzetSlider& slider, const Steps& steps) {
  return steps.at(static_cast<size_t>(slider.PointSlider()->Value()));
}

void LabelSteps(const OzzetSlider& slider, const Steps& steps) {
  for (size_t step = 0; step < steps.size(); ++step) {
    // The pattern comes from the text table at run time, so fmt cannot check it when compiling and
    // throws on a malformed one. The slider needs a label for each step, or at() below throws.
    const std::string pattern = OzzetTextConst::S(steps[step] == 0min ? kUnlimitedText : kMinutesText);
    slider.TextTime.at(step)->SetText(fmt::format(fmt::runtime(pattern), steps[step].count()));
  }
}

void ShowTime(OptionList& list, DateTime moment) {
  // The options must be written like 07:30, with both zeros, to be found; a time the list lacks
  // shows as its first option.
  list.SetValue(IndexIn(list.Options(), fmt::format("{:02}:{:02}", moment.Hour(), moment.Minute())));
}

/// Gives the moment the list's time of day.
void saveTime(DateTime& moment, const OptionList& list) {
  int hour = 0, minute = 0;
  // A text without both numbers leaves the moment as it was. Otherwise the day stays and the time
  // changes: tomorrow at 21:00 with 22:30 chosen becomes tomorrow at 22:30.
  if (std::sscanf(list.ChosenText().c_str(), "%2d:%2d", &hour, &minute) != 2) return;
  moment = moment.Date() + hours(hour) + minutes(minute);
}

/// The same for a moment that moves to tomorrow when it has passed.
void SaveComingTime(DateTime& moment, const OptionList& list) {
  // The old moment decides the day, so this test comes before the new time is written. At 20:00, a
  // moment of 19:00 today with 19:30 chosen becomes tomorrow at 19:30.
  if (DateTime::Now() >= moment) moment = OnDay(1, moment);
  saveTime(moment, list);
}

}  // namespace

void Page::Describe(Schema<Page>& schema) {
  schema.Field("ToggleTimeControl", &Page::ToggleTimeControl);
  schema.Field("ToggleEveryDay", &Page::ToggleEveryDay);
  schema.Field("TogglePeroid", &Page::TogglePeroid);
  schema.Field("TogglePerDay", &Page::TogglePerDay);
  schema.Field("SliderPlayTime", &Page::SliderPlayTime);
  schema.Field("SliderRestTime", &Page::SliderRestTime);
  schema.Field("ToggleSleepingEnable", &Page::ToggleSleepingEnable);
  schema.Field("ToggleBabyAlarmClockEnable", &Page::ToggleBabyAlarmClockEnable);
  schema.Field("DropdownSleepStart", &Page::DropdownSleepStart);
  schema.Field("DropdownSleepEnd", &Page::DropdownSleepEnd);
  schema.Field("DropdownBrushTeeth", &Page::DropdownBrushTeeth);
  schema.Field("DropdownLunch", &Page::DropdownLunch);
  schema.Field("DropdownLunchBreak", &Page::DropdownLunchBreak);
}

void Page::Init() {
  initProtectedRestTimeSetting();
  initProtectedSliderText();
  initProtectedSliderData();
  BindControls();
}

void Page::saveProtectedSetting() {
  OzzetTimeData::RestTime.IsEveryday = ToggleEveryDay->IsOn();
  // What is saved is what the sliders show, also where they were never touched.
  for (TTimeControl& rule : OzzetTimeData::RestTime.TimeControl) {
    // A stored play time of 20 minutes is no step and shows at position 0, so it is saved as 15
    // minutes.
    rule.PlayTime = kPlayTimes[PositionOf(kPlayTimes, rule.PlayTime)];
    rule.RestTime = kRestTimes[PositionOf(kRestTimes, rule.RestTime)];
  }
  if (Reminder().SleepingReminder) {
    // The start goes first because it tests whether the old SleepEnd has passed.
    // OnSelectSleepingEnd may move that end to tomorrow, and the start would then keep its old
    // day.
    OnSelectSleepingStart();
    OnSelectSleepingEnd();
  }
  if (Reminder().BabyAlarmReminder) {
    OnSelectBrushTeeth();
    OnSelectLunch();
    OnSelectLunchBreak();
  }
  OzzetTimeData::SaveRestTime();
}

void Page::initProtectedRestTimeSetting() {
  (OzzetTimeData::RestTime.IsEveryday ? ToggleEveryDay : TogglePeroid)->SetOn(true);
  // This returns at once while TogglePeroid is off, so it has to follow the line that sets the
  // toggles.
  initPerDayWeek();
  ToggleSleepingEnable->SetOn(Reminder().SleepingReminder);
  ToggleBabyAlarmClockEnable->SetOn(Reminder().BabyAlarmReminder);
  EnableTimeLists();
  ShowTime(*DropdownSleepStart, Reminder().SleepStart);
  ShowTime(*DropdownSleepEnd, Reminder().SleepEnd);
  ShowTime(*DropdownBrushTeeth, Reminder().BrushTeeth);
  ShowTime(*DropdownLunch, Reminder().Lunch);
  ShowTime(*DropdownLunchBreak, Reminder().LunchBreak);
}

void Page::initProtectedSliderText() {
  LabelSteps(*SliderPlayTime, kPlayTimes);
  LabelSteps(*SliderRestTime, kRestTimes);
}

void Page::initProtectedSliderData() {
  SliderPlayTime->PointSlider()->SetValue(static_cast<float>(PositionOf(kPlayTimes, ShownRule().PlayTime)));
  SliderRestTime->PointSlider()->SetValue(static_cast<float>(PositionOf(kRestTimes, ShownRule().RestTime)));
}

void Page::initPerDayWeek() {
  if (!TogglePeroid->IsOn()) return;
  // Weekday 1 belongs to the first toggle. Setting the toggles to today gives ShownRule a day to
  // find when the page changes to single days.
  const int today = DateTime::Now().Weekday() - 1;
  for (int day = 0; day < std::ssize(TogglePerDay); ++day) TogglePerDay[day]->SetOn(day == today);
}

void Page::BindControls() {
  using namespace OzzetUIExt;
  SetCallback(ToggleEveryDay, {this, &Page::OnSelectEveryday});
  for (const Ref<Toggle>& day : TogglePerDay) SetCallback(day, {this, &Page::OnSelectPerDay});
  // The sliders write to the rule when the finger is lifted, so neither a drag under way nor the
  // SetValue calls in initProtectedSliderData change it.
  SetPointerUp(SliderPlayTime->PointSlider(), {this, [this](const PointerEvent&) { OnPlayTimeUp(); }});
  SetPointerUp(SliderRestTime->PointSlider(), {this, [this](const PointerEvent&) { OnRestTimeUp(); }});
  SetCallback(ToggleSleepingEnable, {this, &Page::OnSelectSleepingReminder});
  SetCallback(ToggleBabyAlarmClockEnable, {this, &Page::OnSelectBabyAlarmReminder});

  const auto bindList = [this](const Ref<OptionList>& list, void (Page::*onSelect)()) {
    SetSelect(list, {this, onSelect});
    // The touch handler is there for a list that is switched off, where the parent is told to turn
    // on its reminder first.
    SetTouch(list, {this, [this](const PointerEvent&) { OnEnableSettingHint(); }});
  };
  bindList(DropdownSleepStart, &Page::OnSelectSleepingStart);
  bindList(DropdownSleepEnd, &Page::OnSelectSleepingEnd);
  bindList(DropdownBrushTeeth, &Page::OnSelectBrushTeeth);
  bindList(DropdownLunch, &Page::OnSelectLunch);
  bindList(DropdownLunchBreak, &Page::OnSelectLunchBreak);
}

// With the third day's toggle on, the search gives index 2 and the rule is 1 + 2 = 3. With no day
// on, it is rule 1. TimeControl therefore needs one rule more than there are day toggles.
TTimeControl& Page::ShownRule() const {
  auto& rules = OzzetTimeData::RestTime.TimeControl;
  if (ToggleEveryDay->IsOn()) return rules[0];
  const auto day = std::ranges::find_if(TogglePerDay, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
  return rules.at(1 + (day == TogglePerDay.end() ? 0 : day - TogglePerDay.begin()));
}

void Page::OnSelectEveryday(bool isOn) {
  if (!isOn) initPerDayWeek();
  initProtectedSliderData();
}

void Page::OnSelectPerDay(bool isOn) {
  // A change of day can report one toggle going off and another going on. The sliders follow the
  // one going on, since ShownRule might find no day at the other.
  if (isOn) initProtectedSliderData();
}

// Letting go of the slider also resets the remaining time to the full play time, even when the
// position has not changed.
void Page::OnPlayTimeUp() { ShownRule().PlayTime = ShownRule().RemainPlayTime = Chosen(*SliderPlayTime, kPlayTimes); }
void Page::OnRestTimeUp() { ShownRule().RestTime = Chosen(*SliderRestTime, kRestTimes); }

void Page::OnSelectSleepingReminder(bool isOn) {
  // The hint is held back while ToggleTimeControl is on, but the reminder is stored either way.
  // EnableTimeLists comes last because it reads the stored flag.
  if (!ToggleTimeControl->IsOn()) Hint(isOn ? kNightOnText : kNightOffText, kSwitchHintSeconds);
  Reminder().SleepingReminder = isOn;
  EnableTimeLists();
}

void Page::OnSelectBabyAlarmReminder(bool isOn) {
  if (!ToggleTimeControl->IsOn()) Hint(isOn ? kAlarmsOnText : kAlarmsOffText, kSwitchHintSeconds);
  Reminder().BabyAlarmReminder = isOn;
  EnableTimeLists();
}

void Page::OnSelectSleepingStart() {
  // The start moves to today once the night's end has passed. For a night from 22:00 yesterday to
  // 07:00 today, the start keeps yesterday's date at 06:00 and gets today's at 08:00.
  if (DateTime::Now() >= Reminder().SleepEnd) Reminder().SleepStart = OnDay(0, Reminder().SleepStart);
  saveTime(Reminder().SleepStart, *DropdownSleepStart);
}

void Page::OnSelectSleepingEnd() { SaveComingTime(Reminder().SleepEnd, *DropdownSleepEnd); }
void Page::OnSelectBrushTeeth() { SaveComingTime(Reminder().BrushTeeth, *DropdownBrushTeeth); }
void Page::OnSelectLunch() { SaveComingTime(Reminder().Lunch, *DropdownLunch); }
void Page::OnSelectLunchBreak() { SaveComingTime(Reminder().LunchBreak, *DropdownLunchBreak); }

void Page::OnEnableSettingHint() {
  // A list that is switched off does not take the selection.
  if (!EventSystem::Selected()) Hint(kSwitchOnFirstText);
}

void Page::EnableTimeLists() {
  // The lists follow the stored flags and not the toggles, so this has to be called after a flag
  // changes.
  for (const auto& list : {DropdownSleepStart, DropdownSleepEnd}) list->SetInteractable(Reminder().SleepingReminder);
  for (const auto& list : {DropdownBrushTeeth, DropdownLunch, DropdownLunchBreak}) {
    list->SetInteractable(Reminder().BabyAlarmReminder);
  }
}

}  // namespace Ozzet
