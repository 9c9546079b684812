#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// A length of time in ticks of 100 ns. `std::chrono` minutes, hours and days convert to it by themselves.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

/// What a calendar and a clock read, from the year 1 to 9999, without a zone: local time unless a name says UTC. The
/// default is the earliest one, and arithmetic stops at the ends of the range.
class DateTime final {
 public:
  DateTime() = default;
  /// Throws `std::out_of_range` for a day or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// From ticks since the earliest one.
  static DateTime FromTicks(std::int64_t ticks);

  /// These follow the engine's wall clock and the device's zone, so tests set them.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime UnixEpoch();

  /// Reads what `ToText` and `ToXml` write. A text with a zone is converted to local time.
  static std::optional<DateTime> Parse(std::string_view text);
  /// "2026-03-09 07:05:00"
  std::string ToText() const;
  /// "07:05:00"
  std::string TimeText() const;
  /// "2026-03-09T07:05:00.25+08:00". The earliest one stands for "never", and has no zone.
  std::string ToXml() const;

  /// Takes this reading as local time, or as UTC, and gives the other.
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  std::int64_t Ticks() const { return elapsed.count(); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// From 1.
  int DayOfYear() const;
  /// Monday is 1 and Sunday 7.
  int Weekday() const;
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return elapsed % std::chrono::days(1); }

  DateTime operator+(TimeSpan span) const { return FromTicks(Ticks() + span.count()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return elapsed - other.elapsed; }
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan elapsed{};
};

}  // namespace Engine
