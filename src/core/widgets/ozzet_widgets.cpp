/*
 * Backs three small scene components that share no state. One scales its panel by the part of the
 * screen's width that is safe, one hands its index on as soon as it is pressed, and one gathers
 * digits until they equal a setting and then stores the tutorial as finished.
 */
#include "core/widgets/ozzet_widgets.h"

#include "core/configuration/configuration_service.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/graphics/screen.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

void OzzetSafeArea::Describe(Schema<OzzetSafeArea>& schema) { schema.Field("rTransform", &OzzetSafeArea::rTransform); }

void OzzetSafeArea::OnEnabled() {
  const float share = Screen::SafeArea().width / Screen::Width();
  Log::Info("OzzetSafeArea: {} of {} pixels are safe", Screen::SafeArea().width, Screen::Width());
  if (!rTransform || share >= 1) return;
  // A safe width of 1170 on a screen of 1300 gives a scale of 0.9. The scale is set, not
  // multiplied, so enabling again does not shrink the panel further.
  rTransform->SetLocalScale({share, share, 1});
  Log::Info("OzzetSafeArea ApplySafeArea");
}

void OzzetButton::Describe(Schema<OzzetButton>& schema) { schema.Field("Index", &OzzetButton::Index); }

void OzzetButton::OnPointerDown(const PointerEvent& eventData) {
  Log::Info("OnPointerDown {}", Index);
  OnButtonDown(Index);
}

void OzzetPassword::Describe(Schema<OzzetPassword>& schema) { schema.Method("OnPassword", &OzzetPassword::OnPassword); }

bool OzzetPassword::IsStaging() {
  const auto configuration = ServiceContainer::GetService<Quorrin::Configuration::Local::IConfigurationService>();
  // Without a configuration service the answer is no, and the pad stays off.
  return configuration && configuration->DeploymentTarget() == "staging";
}

void OzzetPassword::Start() {
  if (!IsStaging()) Object()->SetActive(false);
}

void OzzetPassword::OnPassword(int num) {
  if (!IsStaging()) return;
  password += std::to_string(num);
  if (password != Settings::Get("Tutorial.PassCode")) return;
  Preferences::SetInt(PlayerPrefKeys::TutotialState, static_cast<int>(Ozzet::Tutorial::TutorialState::Finish));
  password.clear();
  Log::Info("Pass Tutorial!!!");
}
