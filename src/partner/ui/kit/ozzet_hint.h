#pragma once

#include "partner/ui/kit/ozzet_ui_base.h"

namespace Ozzet {

class OzzetHintComponent final : public Component {
 public:
  static void Describe(Schema<OzzetHintComponent>& schema);
  void OnClose();

  Ref<Text> Hint;
};

/// A toast. It counts game time, so it stays while the game clock is stopped.
class OzzetHint final : public OzzetUIBase<OzzetHint> {
 public:
  /// `alive` is in seconds, and also holds for later calls that pass 0. At first that is 3.
  void ShowHint(const std::string& text, float alive = 0);
  void ShowHint(int textNo, float alive = 0);

 private:
  void InitComponent() override;
  void Update() override;

  Ref<OzzetHintComponent> mComponent;
  float mAliveTime = 3;
  float mTimer = 0;
};

/// The busy overlay. It hides by itself after 30 s of real time.
class OzzetLoading final : public OzzetUIBase<OzzetLoading> {
 public:
  /// The seconds that are left of this showing.
  void SetAliveTime(float time) { mTimer = time; }

 private:
  static constexpr float kAliveTime = 30;

  void InitComponent() override { DestroyWhenHide = false; }
  void OnShow() override { mTimer = kAliveTime; }
  void Update() override;

  float mTimer = 0;
};

}  // namespace Ozzet
