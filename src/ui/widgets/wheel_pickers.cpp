/*
 * Builds the date and time pickers out of wheels and converts between their row indices, which
 * count from 0, and calendar or clock values. A wheel's change event leads to OnValueChange, which
 * raises the picker's own event unless Write is setting several wheels at once. In the date
 * picker, a new month or year first refits the day wheel. The sample script uses the same event to
 * copy one date picker into another.
 */
#include "ui/widgets/wheel_pickers.h"

#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"

namespace {

constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr int kHours = 24;
constexpr int kMinutes = 60;

// Both ends are included, and `digits` pads with zeros: Numbers(0, 59, 2) gives "00" to "59". An
// empty range gives no labels, which Init does not accept, so `minYear` must lie below `maxYear`.
std::vector<std::string> Numbers(int first, int last, int digits = 1) {
  std::vector<std::string> labels;
  for (int number = first; number <= last; ++number) labels.push_back(fmt::format("{:0{}}", number, digits));
  return labels;
}

std::string MonthName(int month) { return Localisation::Translate(fmt::format("Month.{}", month)); }

int DaysIn(int year, int month) {
  return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

}  // namespace

void WheelPicker::OnValueChange() {
  if (!updatingPicker) ValueChange.Raise();
}

void WheelPicker::Write(std::initializer_list<std::pair<Ref<EndlessWheel>, int>> rows) {
  updatingPicker = true;
  // Select raises the wheel's event each time; the flag holds back half-set values, such as a new
  // year with the old month.
  for (const auto& [wheel, index] : rows) wheel->Select(index);
  updatingPicker = false;
  OnValueChange();
}

void WheelDatePicker::Describe(Schema<WheelDatePicker>& schema) {
  schema.Field("minYear", &WheelDatePicker::minYear);
  schema.Field("maxYear", &WheelDatePicker::maxYear);
  schema.Field("day", &WheelDatePicker::day);
  schema.Field("month", &WheelDatePicker::month);
  schema.Field("year", &WheelDatePicker::year);
}

void WheelDatePicker::OnCreated() {
  std::vector<std::string> months;
  for (int number = 1; number <= kMonths; ++number) months.push_back(MonthName(number));
  day->Init(Numbers(1, kLongestMonth));
  month->Init(std::move(months));
  year->Init(Numbers(minYear, maxYear - 1));

  day->ValueChange.Add({this, [this](int, const std::string&) { OnValueChange(); }});
  month->ValueChange.Add({this, &WheelDatePicker::OnMonthOrYearChanged});
  year->ValueChange.Add({this, &WheelDatePicker::OnMonthOrYearChanged});
  OnValueChange();
}

DateTime WheelDatePicker::date() const {
  return {minYear + year->SelectedItem(), month->SelectedItem() + 1, day->SelectedItem() + 1};
}

void WheelDatePicker::SetDate(const DateTime& value) {
  const int offered = std::clamp(value.Year(), minYear, maxYear - 1);
  // Measured in the offered year, not the given one: with 2023 as the last year offered, 29
  // February 2024 becomes 28 February 2023.
  const int dayOfMonth = std::min(value.Day(), DaysIn(offered, value.Month()));
  // The day goes last because setting the year or month refits its wheel. With February 2023
  // showing 28 rows, setting the day of 31 March first would wrap index 30 to row 2.
  Write({{year, offered - minYear}, {month, value.Month() - 1}, {day, dayOfMonth - 1}});
}

void WheelDatePicker::OnMonthOrYearChanged(int index, const std::string& label) {
  // Either wheel may have turned, so both are read. From January to February 2023, 28 rows remain
  // and a selected 31 becomes 28.
  day->SetData(Numbers(1, DaysIn(minYear + year->SelectedItem(), month->SelectedItem() + 1)));
  OnValueChange();
}

void WheelTimePicker::Describe(Schema<WheelTimePicker>& schema) {
  schema.Field("hour", &WheelTimePicker::hour);
  schema.Field("minute", &WheelTimePicker::minute);
}

void WheelTimePicker::OnCreated() {
  hour->Init(Numbers(0, kHours - 1));
  minute->Init(Numbers(0, kMinutes - 1, /*digits=*/2));
  for (const Ref<EndlessWheel>& wheel : {hour, minute}) {
    wheel->ValueChange.Add({this, [this](int, const std::string&) { OnValueChange(); }});
  }
  OnValueChange();
}

TimeSpan WheelTimePicker::time() const {
  return std::chrono::hours(hour->SelectedItem()) + std::chrono::minutes(minute->SelectedItem());
}

void WheelTimePicker::SetTime(TimeSpan value) {
  // Seconds are dropped: 13:45:30 gives 825 minutes, so rows 13 and 45.
  const int minutes = static_cast<int>(value / std::chrono::minutes(1));
  Write({{hour, minutes / kMinutes}, {minute, minutes % kMinutes}});
}

void SampleScript::Describe(Schema<SampleScript>& schema) {
  schema.Field("datePicker", &SampleScript::datePicker);
  schema.Field("datePicker2", &SampleScript::datePicker2);
  schema.Field("dateLabel", &SampleScript::dateLabel);
}

void SampleScript::Start() {
  datePicker2->ValueChange.Add({this, &SampleScript::OnDateChanged});
  datePicker2->SetDate(DateTime::Now());
}

void SampleScript::OnDateChanged() {
  const DateTime date = datePicker2->date();
  dateLabel->SetText(fmt::format("{} {} {}", date.Day(), MonthName(date.Month()), date.Year()));
  if (datePicker->date() != date) datePicker->SetDate(date);
}
