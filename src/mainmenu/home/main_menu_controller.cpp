/*
 * Runs the home panel: its buttons open other panels through the canvas controller, while the
 * settings and banner addresses must first pass the age gate. InvokeAgeGate and its callback keep
 * isAgeGateActive, which blocks the other actions while the gate is up. Enabling the panel listens
 * for deep links and starts a task of spoken prompts, which hiding it stops. Start relies on the
 * dispatcher that OnEnabled stores.
 */
#include "mainmenu/home/main_menu_controller.h"

#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/gate/age_gate_service.h"
#include "core/insights/in_app_review_controller.h"
#include "core/insights/insights_service.h"
#include "core/language/language_variants.h"
#include "core/links/deep_link_service.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "mainmenu/main_menu_canvas_controller.h"
#include "mainmenu/promotion/carousel_controller.h"
#include "mainmenu/whats_new/bookshelf_button.h"
#include "mainmenu/whats_new/whats_new_manager.h"
#include "partner/net/ozzet_server.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/device/device.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"

namespace Vantel::UI::MainMenu {
namespace {

namespace AudioVO = SystemVo::AudioVO;
namespace VantelInsightsService = Vantel::Core::Insights::VantelInsightsService;

// Seconds.
constexpr float kTutorialLineDelay = 0.3f;
constexpr float kFirstPromptDelay = 25.2f;
constexpr float kPromptPeriod = 35;

// A new page alone gives intro_go_play_2, a new sticker alone intro_go_play_1, and neither gives
// intro_go_color. With both, a random draw picks one of the first two with equal chance.
std::string PromptLine() {
  const bool newPage = Preferences::GetInt(PlayerPrefKeys::NewColouringUnlocked) == 1;
  const bool newSticker = Preferences::GetInt(PlayerPrefKeys::NewStickerUnlocked) == 1;
  if (newPage && (!newSticker || Random().Value() < 0.5f)) return AudioVO::intro_go_play_2();
  return newSticker ? AudioVO::intro_go_play_1() : AudioVO::intro_go_color();
}

}  // namespace

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
  schema.Field("canvasController", &MainMenuController::canvasController);
  schema.Field("ColoringLanguage", &MainMenuController::ColoringLanguage);
  schema.Field("PlaySetsLanguage", &MainMenuController::PlaySetsLanguage);
  schema.Field("TutorialHand", &MainMenuController::TutorialHand);
  schema.Field("TutorialMask", &MainMenuController::TutorialMask);
  schema.Field("MainPageContent", &MainMenuController::MainPageContent);
  schema.Field("WhatsNew", &MainMenuController::WhatsNew);
  schema.Field("WhatsNewButton", &MainMenuController::WhatsNewButton);
  schema.Field("carousel", &MainMenuController::carousel);
  schema.Field("MoreAppsButton", &MainMenuController::MoreAppsButton);
  schema.Method("OnMoreAppsButton", &MainMenuController::OnMoreAppsButton);
  schema.Method("OnColoringButton", &MainMenuController::OnColoringButton);
  schema.Method("OnPlaysetsButton", &MainMenuController::OnPlaysetsButton);
  schema.Method("OnHelpButton", &MainMenuController::OnHelpButton);
  schema.Method("OnSettingsButton", &MainMenuController::OnSettingsButton);
}

void MainMenuController::OnCreated() {
  if (WhatsNew) OnWhatsNewInit();
  MoreAppsButton->SetActive(Ozzet::OzzetServer::IsOpenPromotion());
  // Banner addresses come back through OnOpenURL, which puts the gate in front of them.
  carousel->onOpenURL = {this, &MainMenuController::OnOpenURL};
  InstantDisable();
}

void MainMenuController::OnWhatsNewInit() {
  // The button appears only when the manager's initialisation returns true.
  WhatsNewButton->Object()->SetActive(WhatsNew->OnInitialization());
  WhatsNew->SetMainMenuObject(this, MainPageContent);
  WhatsNewButton->onClick.Add({this, &MainMenuController::openWhatsNew});
}

// The button, a deep link and AnnounceNews all lead here, so the gate and the tutorial are checked
// here for all three.
void MainMenuController::openWhatsNew() {
  if (isAgeGateActive) return;
  // The tutorial's mask would leave no way out of the panel.
  if (WhatsNew && Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial()) WhatsNew->OnWhatsNewBtn();
}

void MainMenuController::OnDisabled() {
  // Takes back the listener that OnEnabled added, so that enabling the panel again does not leave
  // two. The dispatcher is null if OnEnabled has not run.
  if (dispatcher) dispatcher->DeepLink_OpenWhatsNew().RemoveListener({this, &MainMenuController::openWhatsNew});
}

void MainMenuController::OnEnabled() {
  dispatcher = DeepLinkService::Instance()->Dispatcher();
  dispatcher->DeepLink_OpenWhatsNew().AddListener({this, &MainMenuController::openWhatsNew});
  VantelInsightsService::MenuEntered(EnumName(MenuState::MainMenu));
  IncentiveCR = StartTask(IncentiveUserToDoSomething());
}

void MainMenuController::Start() {
  dispatcher->CheckDeepLinkCallback();
  TutorialMainMenuButtonSetting();
}

void MainMenuController::TutorialMainMenuButtonSetting() {
  const bool guided = !Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial();
  if (TutorialHand) TutorialHand->SetActive(guided);
  if (TutorialMask) TutorialMask->SetActive(guided);
  if (guided) StartTask(SpeakFirstTutorialLine());
}

Task MainMenuController::SpeakFirstTutorialLine() {
  co_await Seconds(kTutorialLineDelay);
  PlaySystemVO(AudioVO::ozzet_tutorial_1());
}

Task MainMenuController::IncentiveUserToDoSomething() {
  // Prompts come 25.2, 60.2 and 95.2 seconds after the start, and so on until the task is stopped
  // from outside. Each line is chosen after its wait, so something unlocked in the meantime
  // counts.
  for (float wait = kFirstPromptDelay;; wait = kPromptPeriod) {
    co_await Seconds(wait);
    PlaySystemVO(PromptLine());
  }
}

void MainMenuController::ShowMenu(float transitionTime) {
  // Set at every showing, so that a language changed while another panel was open takes effect on
  // the way back.
  ColoringLanguage->setlanguage(Localisation::CurrentCode());
  PlaySetsLanguage->setlanguage(Localisation::CurrentCode());
  MenuController::ShowMenu(transitionTime);
  if (const auto review = FindComponent<Vantel::Core::Insights::VantelInAppReviewController>())
    review->ShowInAppReview();
  // Cuts off a line that the previous panel may have left playing.
  ServiceContainer::GetService<IAudioManagementService>()->StopSystemVO();
  AnnounceNews();
}

void MainMenuController::AnnounceNews() {
  if (WhatsNew && WhatsNew->HasUnseenContent()) WhatsNewButton->GetComponent<BookshelfButton>()->BookshelfUpdated();
  // Before any announcement has come, there is none that counts as shown either.
  const auto server = Ozzet::OzzetServer::Get();
  // Despite its name, ShowNewAnnouncement returning true means that there is nothing left to
  // announce.
  if (server->ShowNewAnnouncement() || server->GetAnnouncementContent().empty()) return;
  // openWhatsNew would refuse during the tutorial as well, but the preference below would still be
  // set and the announcement would count as shown. Returning here keeps it for a later showing.
  if (!Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial()) return;
  openWhatsNew();
  Preferences::SetInt(PlayerPrefKeys::OzzetShowAnnouncement, 1);
}

void MainMenuController::HideMenu(float transitionTime) {
  ResetIncentiveUserCR();
  MenuController::HideMenu(transitionTime);
}

void MainMenuController::SetButtonInteractable(const Ref<SceneObject>& obj, bool interactable) {
  obj->GetComponent<Button>()->SetInteractable(interactable);
}

void MainMenuController::BackButton() { canvasController->OnBack(); }

void MainMenuController::Open(MenuState panel) {
  VantelInsightsService::MenuEntered(EnumName(panel));
  canvasController->ShowMenu(panel, false);
}

void MainMenuController::OnColoringButton() {
  if (isAgeGateActive) return;
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  PlaySystemVO(AudioVO::intro_lets_color());
  Open(MenuState::MainColoringPageSelectMenu);
}

void MainMenuController::OnPlaysetsButton() {
  if (isAgeGateActive) return;
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  PlaySystemVO(AudioVO::intro_lets_play());
  Open(MenuState::MainPlaysetSelectMenu);
}

void MainMenuController::OnHelpButton() {
  if (isAgeGateActive) return;
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  Open(MenuState::TutorialScreen);
}

void MainMenuController::OnSettingsButton() {
  const auto openSettings = [this] {
    VantelInsightsService::ParentCenterGateSuccess();
    Open(MenuState::SettingsMenuScreen);
  };
  // InvokeAgeGate tests the flag itself, so a second press while the gate is up only makes the
  // click sound.
  InvokeAgeGate({this, openSettings}, {this, &MainMenuController::OnGateFailed});
}

void MainMenuController::OnMoreAppsButton() {
  if (isAgeGateActive) return;
  // Visibility is read before the animation can change it, so only a press that finds the carousel
  // out of sight is counted as entering.
  if (!carousel->IsVisible()) VantelInsightsService::CrossSellBannerEntered();
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  carousel->AnimateCarousel();
}

void MainMenuController::OnOpenURL(const std::string& url, const std::string& advertName) {
  // The texts are captured by value because the gate may answer after this call has returned, when
  // the references could be dangling.
  const auto open = [url, advertName] {
    VantelInsightsService::CrossSellBannerClicked(advertName);
    Device::OpenAddress(url);
  };
  InvokeAgeGate({this, open}, {this, &MainMenuController::OnGateFailed});
}

// Without a gate service neither action runs, so nothing behind the gate opens. Any result other
// than success, in whatever letter case, counts as failure.
void MainMenuController::InvokeAgeGate(Delegate<> onSuccess, Delegate<> onFailed) {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  const auto gate = ServiceContainer::GetService<::Insights::IAgeGateService>();
  if (!gate || isAgeGateActive) return;
  const auto onClosed = [this, onSuccess, onFailed](const std::string& result) {
    // Cleared before the action runs, so that the action finds the panel usable and may raise
    // another gate.
    isAgeGateActive = false;
    (EqualsIgnoringCase(result, ::Insights::kGateSuccess) ? onSuccess : onFailed)();
  };
  // The flag takes the gate's own reply: if it reports that it did not open, the buttons stay
  // live.
  isAgeGateActive = gate->ShowAgeGate({this, onClosed});
}

void MainMenuController::OnGateFailed() {
  PlaySystemVO(Random().Value() <= 0.5f ? AudioVO::error_2() : AudioVO::error_3());
  Quorrin::UI::ShowErrorDialog(Quorrin::UI::DialogString::ErrorParentsOnly);
}

}  // namespace Vantel::UI::MainMenu
