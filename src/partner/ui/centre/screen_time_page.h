#pragma once

#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class OptionList;
class Toggle;
}  // namespace Engine

namespace Ozzet {

class OzzetSlider;
struct TTimeControl;

/// The screen-time page. It edits `OzzetTimeData::RestTime` in place, and stores it only when told to.
class UIUserCenterComponentProtected final : public Component {
 public:
  static void Describe(Schema<UIUserCenterComponentProtected>& schema);

  /// Shows the settings, and binds the controls.
  void Init();
  void saveProtectedSetting();

 private:
  void initProtectedRestTimeSetting();
  void initProtectedSliderText();
  void initProtectedSliderData();
  void initPerDayWeek();
  void BindControls();
  TTimeControl& ShownRule() const;

  void OnSelectEveryday(bool isOn);
  void OnSelectPerDay(bool isOn);
  void OnPlayTimeUp();
  void OnRestTimeUp();
  void OnSelectSleepingReminder(bool isOn);
  void OnSelectBabyAlarmReminder(bool isOn);
  void OnSelectSleepingStart();
  void OnSelectSleepingEnd();
  void OnSelectBrushTeeth();
  void OnSelectLunch();
  void OnSelectLunchBreak();
  void OnEnableSettingHint();
  void EnableTimeLists();

  Ref<Toggle> ToggleTimeControl;  // off while the alarm section is shown
  Ref<Toggle> ToggleEveryDay, TogglePeroid;
  std::vector<Ref<Toggle>> TogglePerDay;  // from Monday
  Ref<OzzetSlider> SliderPlayTime, SliderRestTime;
  Ref<Toggle> ToggleSleepingEnable, ToggleBabyAlarmClockEnable;
  Ref<OptionList> DropdownSleepStart, DropdownSleepEnd, DropdownBrushTeeth, DropdownLunch, DropdownLunchBreak;
};

}  // namespace Ozzet
