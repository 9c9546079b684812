#pragma once

#include "platform/device/date_time.h"
#include "ui/widgets/wheel.h"

class IDatePicker {
 public:
  virtual DateTime date() const = 0;
  virtual void SetDate(const DateTime& value) = 0;

 protected:
  ~IDatePicker() = default;
};

class ITimePicker {
 public:
  virtual TimeSpan time() const = 0;
  virtual void SetTime(TimeSpan value) = 0;

 protected:
  ~ITimePicker() = default;
};

/// Wheels that together show one value. Setting it raises `ValueChange` once, after all of them show it.
class WheelPicker : public Component {
 public:
  void OnValueChange();

  Event<> ValueChange;

 protected:
  /// Selects a row on each wheel in turn.
  void Write(std::initializer_list<std::pair<Ref<EndlessWheel>, int>> rows);

 private:
  bool updatingPicker = false;
};

class WheelDatePicker final : public WheelPicker, public IDatePicker {
 public:
  static void Describe(Schema<WheelDatePicker>& schema);

  DateTime date() const override;
  /// A year that is not offered becomes the nearest that is.
  void SetDate(const DateTime& value) override;

 private:
  void OnCreated() override;
  void OnMonthOrYearChanged(int index, const std::string& label);

  int minYear = 0, maxYear = 0;  // `maxYear` itself is not offered
  Ref<EndlessWheel> day, month, year;
};

class WheelTimePicker final : public WheelPicker, public ITimePicker {
 public:
  static void Describe(Schema<WheelTimePicker>& schema);

  TimeSpan time() const override;
  void SetTime(TimeSpan value) override;

 private:
  void OnCreated() override;

  Ref<EndlessWheel> hour, minute;
};

/// A demonstration: it mirrors one date picker into another, and spells the date out.
class SampleScript final : public Component {
 public:
  static void Describe(Schema<SampleScript>& schema);

 private:
  void Start() override;
  void OnDateChanged();

  Ref<WheelDatePicker> datePicker, datePicker2;
  Ref<Text> dateLabel;
};
