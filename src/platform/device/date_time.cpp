/*
 * Turns a count of ticks since the start of year 1 into calendar and clock readings and back, and
 * reads and writes them as text. `DayOf` and `ClockOf` split the count into a day and a time of
 * day, from which the getters and the text methods draw. Sums and differences with a span go
 * through `FromTicks`, which holds them in range. Conversions between local time and UTC ask
 * `Device` for the offset at a moment.
 */
#include "platform/device/date_time.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/device/device.h"

inline namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last tick of the year 9999: the midnight that begins the year 10000, less one tick.
constexpr TimeSpan kLatest = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay - TimeSpan(1);
// A second has 10,000,000 ticks, so seven decimals reach down to a single tick.
constexpr size_t kFractionDigits = 7;

chrono::sys_days DayOf(DateTime time) { return kFirstDay + chrono::floor<chrono::days>(time - DateTime()); }
chrono::year_month_day CalendarOf(DateTime time) { return DayOf(time); }
chrono::hh_mm_ss<TimeSpan> ClockOf(DateTime time) { return chrono::hh_mm_ss(time.TimeOfDay()); }

TimeSpan OffsetAt(DateTime utc) {
  // Rounding down, not towards zero, keeps moments before 1970 in the second that they belong to.
  return Device::UtcOffset(chrono::sys_seconds(chrono::floor<chrono::seconds>(utc - DateTime::UnixEpoch())));
}

/// Whether the text has digits where the shape has zeros, and the shape's signs elsewhere. "?" stands for any sign.
bool HasShape(std::string_view text, std::string_view shape) {
  // Texts of unequal length never match, so a match also proves that the fixed positions read
  // later exist.
  return std::ranges::equal(text, shape, [](char sign, char wanted) {
    return wanted == '0' ? sign >= '0' && sign <= '9' : wanted == '?' || sign == wanted;
  });
}

// The result is dereferenced unchecked, so callers first make sure that the range holds digits
// only.
int Digits(std::string_view text, size_t start, size_t count) { return *ParseNumber<int>(text.substr(start, count)); }

/// Takes a leading ".123" off the text.
TimeSpan TakeFraction(std::string_view& text) {
  if (!text.starts_with('.')) return {};
  const size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
  std::string digits(text.substr(1, end - 1));
  // Padding or cutting to seven digits makes the number a count of ticks: "25" becomes "2500000",
  // a quarter of a second. Further digits are dropped, not rounded.
  digits.resize(kFractionDigits, '0');
  text.remove_prefix(end);
  return TimeSpan(Digits(digits, 0, kFractionDigits));
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
  if (text == "Z") return TimeSpan();
  if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;
  const TimeSpan offset = chrono::hours(Digits(text, 1, 2)) + chrono::minutes(Digits(text, 4, 2));
  // The sign applies to hours and minutes together: "-03:30" is minus 210 minutes.
  return text.starts_with('-') ? -offset : offset;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The plain ranges are needed beside `ok()`, because chrono's month and day hold only small
  // numbers and a large one might turn into a valid one. `ok()` then catches days such as 30
  // February.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw std::out_of_range("There is no such date and time");
  }
  elapsed =
      chrono::sys_days(date) - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime time;
  time.elapsed = std::clamp(TimeSpan(ticks), TimeSpan(), kLatest);
  return time;
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return UnixEpoch() + chrono::floor<TimeSpan>(Time::WallClock().time_since_epoch()); }
// A default `sys_days` is 1 January 1970, so this adds the 719,162 days between the two starts.
DateTime DateTime::UnixEpoch() { return DateTime() + (chrono::sys_days() - kFirstDay); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00?00:00:00";
  text = Trim(text);
  // A text that is too short gives a shorter piece here and fails the shape.
  if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;

  DateTime time;
  try {
    time = DateTime(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), Digits(text, 11, 2),
                    Digits(text, 14, 2), Digits(text, 17, 2));
  } catch (const std::out_of_range&) {
    // "2026-02-30 00:00:00" has the right shape and is turned down only here.
    return std::nullopt;
  }
  text.remove_prefix(kShape.size());
  time = time + TakeFraction(text);
  if (text.empty()) return time;
  const std::optional<TimeSpan> zone = ParseZone(text);
  // Taking the offset away gives UTC: 07:05 at "+08:00" is 23:05 of the day before. Anything left
  // over that is not exactly a zone fails the whole text.
  return zone ? std::optional((time - *zone).ToLocal()) : std::nullopt;
}

std::string DateTime::ToText() const { return fmt::format("{:04}-{:02}-{:02} {}", Year(), Month(), Day(), TimeText()); }

std::string DateTime::TimeText() const { return fmt::format("{:02}:{:02}:{:02}", Hour(), Minute(), Second()); }

std::string DateTime::ToXml() const {
  std::string text = ReplaceAll(ToText(), " ", "T");
  if (*this == DateTime()) return text;
  if (const std::int64_t fraction = ClockOf(*this).subseconds().count()) {
    // Leading zeros count, so 500 ticks are written as ".0000500" and trimmed to ".00005". A
    // fraction of zero skips this step, or the trimming would eat into the seconds.
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  // `hh_mm_ss` keeps the sign apart from the size, so minus 210 minutes gives '-', 3 and 30.
  const chrono::hh_mm_ss zone(*this - ToUtc());
  return fmt::format("{}{}{:02}:{:02}", text, zone.is_negative() ? '-' : '+', zone.hours().count(),
                     zone.minutes().count());
}

// The offset depends on the moment in UTC, which is what is sought; the second look is right across a change of it.
DateTime DateTime::ToUtc() const { return *this - OffsetAt(*this - OffsetAt(*this)); }
// One look is enough here, since the reading is already UTC.
DateTime DateTime::ToLocal() const { return *this + OffsetAt(*this); }

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }
int DateTime::Hour() const { return static_cast<int>(ClockOf(*this).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(ClockOf(*this).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(ClockOf(*this).seconds().count()); }
int DateTime::DayOfYear() const { return static_cast<int>((DayOf(*this) - DayOf({Year(), 1, 1})).count()) + 1; }
int DateTime::Weekday() const { return static_cast<int>(chrono::weekday(DayOf(*this)).iso_encoding()); }

}  // namespace Engine
