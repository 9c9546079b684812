/*
 * Loads the help pictures for the current language whenever the panel is enabled, lays them side
 * by side and slides the row to the chosen page. Buttons, swipes and breadcrumbs all end in
 * GoToScreen, which marks the row as unsettled; Update then moves it and, on arrival, brings back
 * the caption and starts the page's voice line. Until the loading task has counted the pages, the
 * count is zero and page requests are refused. Disabling the panel destroys pages and caption but
 * keeps the breadcrumbs.
 */
#include "mainmenu/help/tutorial_menu_controller.h"

#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/insights/insights_service.h"
#include "core/services/service_container.h"
#include "mainmenu/help/tutorial_menu_touch_slide.h"
#include "mainmenu/loading_overlay.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/toggle.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/localisation.h"

namespace Vantel::UI::MainMenu {
namespace {

namespace VantelInsightsService = Vantel::Core::Insights::VantelInsightsService;

constexpr char kPicturesPath[] = "TutorialContent/TutorialImageDescriptor";
constexpr char kHolderPath[] = "Prefabs/TutorialImageHolder";
constexpr char kCaptionPath[] = "Prefabs/TutorialImagShowContent";
constexpr int kControlsOverCaption = 3;
constexpr float kSlideRate = 7.5f;  // shares of the remaining way, a second
constexpr float kSettledDistance = 0.1f;

// Picks the line by position: page 0 gets new_tutorial_1, and pages 8 and 10 share intro_go_color.
// From page 11 on the result is empty, which EndScreenChange takes as silence. The page must not
// be negative; GoToScreen sees to that.
std::string GetPageTutorialVoPath(int page) {
  using namespace SystemVo::AudioVO;
  constexpr std::array lines{new_tutorial_1, new_tutorial_3,  new_tutorial_16, new_tutorial_15,
                             new_tutorial_4, new_tutorial_5,  new_tutorial_7,  new_tutorial_8,
                             intro_go_color, new_tutorial_13, intro_go_color};
  return page < std::ssize(lines) ? lines[page]() : "";
}

/// The ending of the current language's descriptor.
std::string DetectLanguage() {
  const std::string code = Localisation::CurrentCode();
  // The ending is joined to kPicturesPath, so zh-TW loads
  // "TutorialContent/TutorialImageDescriptorHant" and a language without an ending loads the plain
  // name.
  const std::string suffix = code == "zh-CN" ? "Hans" : code == "zh-TW" ? "Hant" : "";
  Log::Info("Ozzet DetectLanguage currentLanguage: {} lang: {}", code, suffix);
  return suffix;
}

void StopVoice() { ServiceContainer::GetService<IAudioManagementService>()->StopSystemVO(); }

}  // namespace

void TutorialImageDescriptor::Describe(Schema<TutorialImageDescriptor>& schema) {
  schema.Field("tutorialImages", &TutorialImageDescriptor::tutorialImages);
}

void TutorialMenuController::Describe(Schema<TutorialMenuController>& schema) {
  schema.Field("BreadcrumbGroup", &TutorialMenuController::BreadcrumbGroup);
  schema.Field("BreadcrumbPrefab", &TutorialMenuController::BreadcrumbPrefab);
  schema.Field("NextButton", &TutorialMenuController::NextButton);
  schema.Field("PreviousButton", &TutorialMenuController::PreviousButton);
  schema.Field("screensContainer", &TutorialMenuController::screensContainer);
  schema.Field("scrollRect", &TutorialMenuController::scrollRect);
}

void TutorialMenuController::OnCreated() {
  canvasController = FindComponent<Common::CanvasController>();
  imgHolder = Resources().Require<Template>(kHolderPath);
  NextButton->onClick.Add({this, &TutorialMenuController::NextScreen});
  PreviousButton->onClick.Add({this, &TutorialMenuController::PreviousScreen});
  // The swipe component looks for this controller on its own object, so both must sit on the same
  // one.
  Object()->AddComponent<TutorialMenuTouchSlide>();
}

void TutorialMenuController::OnEnabled() {
  currentPage = 0;
  // While this is set, Update holds the row at page 0 and does not call EndScreenChange, so no
  // caption or voice comes before the pages.
  screenContainerSettled = true;
  StartTask(LoadTutorialImages());
  VantelInsightsService::TutorialShown();
}

void TutorialMenuController::OnDisabled() {
  for (const auto& page : screensContainer->Object()->Children()) Destroy(page);
  Destroy(tutorialContentGO);
  screensCount = 0;
  VantelInsightsService::TutorialPageReached(currentPage);
}

Task TutorialMenuController::LoadTutorialImages() {
  scrollRect->Object()->SetActive(false);
  co_await EndOfFrame();
  const LoadingOverlay overlay;
  auto loading = Resources().LoadAsync<TutorialImageDescriptor>(kPicturesPath + DetectLanguage());
  const Shared<TutorialImageDescriptor> descriptor = co_await loading;
  // After a failure the row stays hidden and the page count zero, so the page buttons do nothing.
  // Leaving the task also removes the overlay.
  if (!descriptor || descriptor->tutorialImages.empty()) {
    Log::Error("UITutorialMenuController::LoadTutorialImages -> sprites.Length is equals or less than 0.");
    co_return;
  }
  for (const Shared<Sprite>& picture : descriptor->tutorialImages) {
    Instantiate(imgHolder, screensContainer->Object())->GetComponentInChildren<Image>()->sprite = picture;
  }
  co_await Seconds(overlay.LingerTime());
  // Breadcrumbs outlive the pages, so only the first load makes them. They must exist before
  // DistributeObjects sets the count, because from then on GoToScreen looks them up by index.
  if (paginationChildren.empty()) SetToggleSettings();
  co_await EndOfFrame();
  scrollRect->Object()->SetActive(true);
  DistributeObjects();
  InstantiateTutorialContent();
  GoToScreen(currentPage);
}

// Pages are placed by their anchors, so they follow a window that changes its size.
void TutorialMenuController::DistributeObjects() {
  screensCount = screensContainer->Object()->ChildCount();
  for (int page = 0; page < screensCount; ++page) {
    // Anchors are shares of the container, which is one page wide: page 2 spans 2 to 3, so moving
    // the container left by two widths brings it into view.
    screensContainer->Object()->Child(page)->GetRectTransform()->SetAnchors({page, 0}, {page + 1, 1});
  }
}

void TutorialMenuController::SetToggleSettings() {
  for (int page = 0; page < screensContainer->Object()->ChildCount(); ++page) {
    const Ref<Toggle> crumb = Instantiate(BreadcrumbPrefab, BreadcrumbGroup->Object())->GetComponent<Toggle>();
    crumb->SetGroup(BreadcrumbGroup);
    crumb->onValueChanged.Add({this, &TutorialMenuController::ToggleClick});
    paginationChildren.push_back(crumb);
  }
}

void TutorialMenuController::InstantiateTutorialContent() {
  const auto caption = Resources().Load<Template>(kCaptionPath);
  if (!caption) return Log::Error("Ozzet TutorialMenu TutorialImagShowText == null, Path: {}", kCaptionPath);
  const Ref<SceneObject> parent = scrollRect->Object()->Parent();
  tutorialContentGO = Instantiate(caption, parent);
  // The new caption is already counted: with 8 children it takes index 8 - 1 - 3 = 4, which leaves
  // three siblings after it.
  tutorialContentGO->SetSiblingIndex(parent->ChildCount() - 1 - kControlsOverCaption);
}

void TutorialMenuController::GoToScreen(int index) {
  if (index < 0 || index >= screensCount) return;
  StopVoice();
  currentPage = index;
  screenContainerSettled = false;
  // The caption reads the current page when it is enabled, so hiding it here and showing it after
  // the slide is also what changes its text.
  if (tutorialContentGO) tutorialContentGO->SetActive(false);
  OnCurrentScreenChange(index);
}

void TutorialMenuController::OnCurrentScreenChange(int index) {
  PreviousButton->SetInteractable(index > 0);
  NextButton->SetInteractable(index < screensCount - 1);
  // This comes back through `ToggleClick`, so that every way of turning a page makes the same sound.
  paginationChildren.at(index)->SetOn(true);
}

// A crumb that goes off reports here too and is ignored. After a button or a swipe this enters
// GoToScreen a second time with the same index; the chain ends there because the crumb is already
// on.
void TutorialMenuController::ToggleClick(bool toggle) {
  if (!toggle) return;
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  const auto chosen = std::ranges::find_if(paginationChildren, [](const Ref<Toggle>& crumb) { return crumb->IsOn(); });
  GoToScreen(static_cast<int>(chosen - paginationChildren.begin()));
}

void TutorialMenuController::Update() {
  const float target = -screensContainer->Size().x * static_cast<float>(currentPage);
  // Each frame covers Delta * 7.5 of the remaining way, an eighth of it at 60 frames a second. The
  // cap at 1 stops a frame longer than about 0.13 s from overshooting.
  const float moved = Lerp(screensContainer->AnchoredPosition().x, target, std::min(Time::Delta() * kSlideRate, 1.0f));
  if (!screenContainerSettled && std::abs(moved - target) < kSettledDistance) EndScreenChange();
  // EndScreenChange may just have set the flag, so the last step lands exactly on the target. A
  // settled row then follows a change of page width at once.
  screensContainer->SetAnchoredPosition({screenContainerSettled ? target : moved, 0});
}

void TutorialMenuController::EndScreenChange() {
  screenContainerSettled = true;
  if (tutorialContentGO) tutorialContentGO->SetActive(true);
  if (const std::string line = GetPageTutorialVoPath(currentPage); !line.empty()) PlaySystemVO(line);
}

void TutorialMenuController::BackButton() {
  StopVoice();
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  canvasController->ShowMenu(Common::MenuState::MainMenu, false);
}

}  // namespace Vantel::UI::MainMenu
