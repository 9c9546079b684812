#pragma once

#include "partner/ui/kit/ozzet_ui_base.h"
#include "platform/device/date_time.h"

inline namespace Engine {
class Image;
}

namespace Ozzet {

class OzzetRestComponent final : public Component {
 public:
  static void Describe(Schema<OzzetRestComponent>& schema);

  Ref<Text> TextCountDown, TextUnlock;
  Ref<Button> ButtonUserCenter, ButtonUnlock;
  Ref<SceneObject> ImageRestTW, ImageRestEN;  // the lettering, in Chinese and in English
  std::vector<Ref<SceneObject>> restScenery, nightScenery;
};

/// Covers the app for a rest or a night, and counts down to its end. Only the parental gate lifts it sooner.
class OzzetRest final : public OzzetUIBase<OzzetRest> {
 public:
  static void Describe(Schema<OzzetRest>& schema);
  static bool IsShowingNight() { return Visible() && !Get()->mIsRest; }

  /// Shows the screen until that moment, in place of a countdown that is running.
  void SetRestTime(DateTime endTime, bool isRest);

 private:
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;

  void OnUserCenter();
  void OnUnlock();
  void onCountdown();
  void updateCountdownText();
  void doUnlock();

  Ref<OzzetRestComponent> mComponent;
  DateTime end;
  TimeSpan mRemainTime{};
  bool mIsRest = true;
};

}  // namespace Ozzet
