/*
 * Runs the page browser, in which one selected tab decides what the list of pages holds. A tap or
 * a call from outside ends in SelectTab, which moves the highlight, updates the English notice and
 * refills the list; ReopenCategory refills it for a tab that is already selected. Tapping a tile
 * either deals with its download or queues the messages for the painting scene and leaves. One of
 * those messages is read back by OpenFirstCategory, so that the child returns to the same category
 * and page. A page to scroll to is only stored at first, and is used up after ShowMenu.
 */
#include "mainmenu/browser/coloring_select_menu_controller.h"

#include "content/data/data_service_interface.h"
#include "content/packages/asset_bundle_manager.h"
#include "core/audio/audio_service_interface.h"
#include "core/insights/insights_service.h"
#include "core/language/language_variants.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "mainmenu/browser/coloring_page_select_button.h"
#include "mainmenu/browser/new_pages.h"
#include "mainmenu/scrolling.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"
#include "ui/downloads/asset_bundle_downloader.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/ui_manager_service.h"
#include "ui/tiles/ip_button.h"
#include "ui/tiles/load_on_demand_button.h"
#include "ui/tiles/load_on_demand_controller.h"
#include "ui/tiles/tile_list.h"
#include "ui/widgets/indicators.h"

namespace Vantel::UI::MainMenu {
namespace {

using namespace Common;
using AssetBundles::AssetBundleManager;
using Ozzet::Tutorial::Tutorial;
namespace VantelInsightsService = Vantel::Core::Insights::VantelInsightsService;

constexpr char kTileTemplate[] = "Prefabs/UI/ColoringPageSelectButton";
constexpr char kCountTemplate[] = "Prefabs/category_button_newlyCount";
constexpr char kEnglishNoticeKey[] = "EngOnly.";
constexpr char kColoringMusic[] = "coloring_generic";
// Has to match the distance between neighbouring tabs, because BringIntoView multiplies it by a
// number of tabs.
constexpr float kTabPitch = 275;  // canvas units
// Seconds.
constexpr float kEnglishNoticeTime = 3;
constexpr float kFestivalDownloadDelay = 0.4f;
constexpr float kMusicFadeTime = 1;

Ref<Data::IVantelDataService> Records() { return ServiceContainer::GetService<Data::IVantelDataService>(); }

// Both the visible list and the search for a page's index go through here. If one of them used
// another order, SetMenuPosition would scroll to the wrong tile.
Data::StickerList PagesInListOrder(const std::string& filter) {
  return Data::StickerSorter::ReorderWithNewFirst(Records()->GetStickerDataForFilter(filter));
}

}  // namespace

void ColoringSelectMenuController::Describe(Schema<ColoringSelectMenuController>& schema) {
  schema.Field("canvasController", &ColoringSelectMenuController::canvasController);
  schema.Field("ipButtonScrollRect", &ColoringSelectMenuController::ipButtonScrollRect);
  schema.Field("coloringPageScrollRect", &ColoringSelectMenuController::coloringPageScrollRect);
  schema.Field("tutorailMask", &ColoringSelectMenuController::tutorailMask);
  schema.Field("ShapeButtonGO", &ColoringSelectMenuController::ShapeButtonGO);
  schema.Field("engDialog", &ColoringSelectMenuController::engDialog);
  schema.Field("engDialogLanguage", &ColoringSelectMenuController::engDialogLanguage);
  schema.Field("defaultIP", &ColoringSelectMenuController::defaultIP);
  schema.Field("newIpButton", &ColoringSelectMenuController::newIpButton);
  schema.Method("OnBackButton", &ColoringSelectMenuController::OnBackButton);
  schema.Method("closeEngDialog", &ColoringSelectMenuController::closeEngDialog);
}

void ColoringSelectMenuController::OnEnabled() {
  AssetBundleManager::AssetBundleDownLoadEvent().Add({this, &ColoringSelectMenuController::DownLoadProgressCheck});
  AssetBundleManager::AssetBundleDownLoadFailEvent().Add({this, &ColoringSelectMenuController::DownLoadFail});
  // Before a tab has been selected there is nothing to refill, and the first choice is left to
  // Start.
  if (lastSelectedButton) ReopenCategory();
}

void ColoringSelectMenuController::OnDisabled() {
  AssetBundleManager::AssetBundleDownLoadEvent().Remove({this, &ColoringSelectMenuController::DownLoadProgressCheck});
  AssetBundleManager::AssetBundleDownLoadFailEvent().Remove({this, &ColoringSelectMenuController::DownLoadFail});
}

void ColoringSelectMenuController::Start() {
  // Comes before a category is opened, since it may fill newIpButton, which OpenFirstCategory
  // reads, and it moves tabs whose places decide how far the strip scrolls.
  SetUpTabs();
  if (Tutorial::Get()->IsFinishedTutorial()) {
    OpenFirstCategory();
  } else {
    GuideToTutorialPage();
  }
  if (ShapeButtonGO) ShapeButtonGO->SetActive(false);
}

void ColoringSelectMenuController::ShowMenu(float transitionTime) {
  MenuController::ShowMenu(transitionTime);
  StartTask(ScrollToTarget());
}

Task ColoringSelectMenuController::ScrollToTarget() {
  co_await EndOfFrame();
  // The exchange uses the target up, so a later show without a new target goes to index 0 and not
  // to the old page.
  coloringPageScrollRect->SetPositionIndex(std::exchange(coloringPageMenuTargetIdx, 0));
}

void ColoringSelectMenuController::OnBackButton() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  canvasController->OnBack();
}

std::vector<Ref<IPButton>> ColoringSelectMenuController::Tabs() const {
  return ipButtonScrollRect->content->Object()->GetComponentsInChildren<IPButton>();
}

Ref<IPButton> ColoringSelectMenuController::FindTab(const std::string& filter) const {
  for (const Ref<IPButton>& tab : Tabs()) {
    if (tab->IPFilterName == filter) return tab;
  }
  return nullptr;
}

// Moves the tabs of categories with new pages forward, adds the count badges and connects the
// taps. Take front as 0 and the tabs A, festival, B, C, of which the festival and C are new: the
// festival goes to 0 and C to 1, which gives festival, C, A, B. Tabs returns a separate vector, so
// moving the objects does not disturb the loop.
void ColoringSelectMenuController::SetUpTabs() {
  const std::set<std::string> newStickersIps = NewPages::Categories();
  const int front = Tabs().at(0)->Object()->SiblingIndex();
  int ipButtonSortIndex = front + 1;  // Only the festival takes the very first place.
  for (const Ref<IPButton>& tab : Tabs()) {
    const std::string& filter = tab->IPFilterName;
    // The badge follows the pages still unopened, while the move below follows the embedded
    // manifest. A tab can therefore lose its badge and still be moved forward.
    if (const int count = NewPages::CountOf(filter); count > 0) {
      const Ref<SceneObject> badge = Instantiate(Resources().Require<Template>(kCountTemplate), tab->Object());
      badge->GetComponent<StickersNewlyCount>()->RefreshCountText(count);
    }
    if (newStickersIps.contains(filter)) {
      const bool isFestival = filter == NewPages::FestivalPack;
      tab->Object()->SetSiblingIndex(isFestival ? front : ipButtonSortIndex++);
      // A category already set in newIpButton takes precedence over the festival.
      if (isFestival && newIpButton.empty()) newIpButton = filter;
    }
    const auto onTap = [this, tab] {
      // Reported for each tap, even on the tab that is already selected, where SelectTab does
      // nothing.
      VantelInsightsService::IPSelected(tab->IPFilterName);
      PlaySystemSFX(SystemSFX::UI_Button_Press);
      SelectTab(tab);
    };
    tab->GetComponent<Button>()->onClick.Add({this, onTap});
  }
}

void ColoringSelectMenuController::OpenFirstCategory() {
  // Taking the message also clears it, so the saved place is restored once and does not override a
  // later start.
  if (const auto left = MessagingManagerHelper::TryGetMessageAndClear<MainColoringPageMenuBroadcast>()) {
    SetMenuPosition(left->ipFilter, left->coloringPageIndex);
  } else if (lastSelectedButton) {
    // A tab can already be selected here if SetMenuPosition ran before Start. SetUpTabs may have
    // moved it since, so its position is worked out again.
    BringIntoView(*lastSelectedButton);
    ReopenCategory();
  } else {
    OnIPButton(newIpButton.empty() ? defaultIP : newIpButton);
  }
}

void ColoringSelectMenuController::GuideToTutorialPage() {
  Tutorial::Get()->ResetStep();
  SetMenuPosition(defaultIP, 0);
  // With both directions locked, the child can't scroll the tutorial's page away from under the
  // mask.
  coloringPageScrollRect->horizontal = coloringPageScrollRect->vertical = false;
  if (tutorailMask) tutorailMask->SetActive(true);
}

void ColoringSelectMenuController::SetMenuPosition(const std::string& filter, int targetMenuIdx) {
  if (filter.empty()) {
    SelectTab(Tabs().at(0));
  } else {
    OnIPButton(filter);
  }
  // Only stored here; ScrollToTarget applies it after the next ShowMenu. Call this before showing
  // the menu, or the list stays where it is until then.
  coloringPageMenuTargetIdx = targetMenuIdx;
}

// Searches the categories in the order the data service gives them and stops at the first that
// holds the page. A page in third place gives index 2. If no category has it, the pair is an empty
// filter and 0, which selects the first tab.
void ColoringSelectMenuController::SetMenuPosition(const std::string& stickerID) {
  const auto [filter, index] = [&]() -> std::pair<std::string, int> {
    for (const std::string& category : Records()->GetAvailableFilters()) {
      const Data::StickerList pages = PagesInListOrder(category);
      const auto page = std::ranges::find(pages, stickerID, &Data::StickerData::stickerID);
      if (page != pages.end()) return {category, page - pages.begin()};
    }
    return {};
  }();
  Log::Info("SetMenuPosition Index: {} : {}", index, filter);
  SetMenuPosition(filter, index);
}

void ColoringSelectMenuController::OnIPButton(const std::string& filter) {
  const Ref<IPButton> tab = FindTab(filter);
  if (!tab) return;
  SelectTab(tab);
  BringIntoView(*tab);
}

Ref<IPButton> ColoringSelectMenuController::OnIPButtonOnWhatsNew(const std::string& filter) {
  const Ref<IPButton> tab = FindTab(filter);
  if (tab) {
    SelectTab(tab);
  } else {
    Log::Error("Can't find IPButton!");
  }
  return tab;
}

void ColoringSelectMenuController::BringIntoView(const IPButton& tab) {
  const std::vector<Ref<IPButton>> tabs = Tabs();
  // Counts the tabs to the left of this one. For the fourth tab that is 3, and the strip scrolls
  // by 275 * (3 - 1) = 550, which leaves one tab visible before it.
  const auto before = std::ranges::find(tabs, tab.IPFilterName, &IPButton::IPFilterName) - tabs.begin();
  ScrollRowTo(*ipButtonScrollRect, kTabPitch * (before - 1));  // into the second place
}

void ColoringSelectMenuController::SelectTab(const Ref<IPButton>& tab) {
  // A second tap on the selected tab must not rebuild the list and lose the child's place in it.
  // Code that does want a refill calls ReopenCategory.
  if (tab == lastSelectedButton) return;
  if (lastSelectedButton) lastSelectedButton->UnHighlight();
  tab->Highlight();
  lastSelectedButton = tab;
  UpdateEnglishNotice(*tab);
  PopulateColoringMenu(tab->IPFilterName, tab->IsEng);
}

// Shows the notice for an English category once, and remembers that under a key of its own, such
// as "EngOnly.festival_pack". For other tabs, or on a later visit, it hides a notice that may
// still be open from the tab before.
void ColoringSelectMenuController::UpdateEnglishNotice(const IPButton& tab) {
  const std::string key = kEnglishNoticeKey + tab.IPFilterName;
  // Stops the timer of an earlier notice. Without this, a notice opened 2 seconds after another
  // would be closed after 1 second instead of 3.
  CancelInvoke("closeEngDialog");
  if (!tab.IsEng || Preferences::GetInt(key) != 0) return closeEngDialog();
  engDialogLanguage->setlanguage(Localisation::CurrentCode());
  engDialog->SetActive(true);
  Invoke("closeEngDialog", kEnglishNoticeTime);
  Preferences::SetInt(key, 1);
}

// Refills the list for the tab that is already selected, which SelectTab would refuse to do.
// Needed after a return, when pages may have lost their new mark. A tab must be selected.
void ColoringSelectMenuController::ReopenCategory() {
  const std::string& filter = lastSelectedButton->IPFilterName;
  PopulateColoringMenu(filter, lastSelectedButton->IsEng);
  VantelInsightsService::MenuEntered("stickers_collection_" + ToUpper(filter));
  if (filter == NewPages::FestivalPack && Tutorial::Get()->IsFinishedTutorial()) StartTask(DownloadFestivalPack());
}

Task ColoringSelectMenuController::DownloadFestivalPack() {
  co_await Seconds(kFestivalDownloadDelay);
  const auto cover = lastSelectedButton->Object()->GetComponentInChildren<Trisk::Core::UI::AssetBundleDownloader>();
  // A tab with no downloader among its children starts nothing.
  if (cover) cover->HandleDownloadLogic();
}

// Gives the scroll rect the number of pages and two functions: one creates a tile from the
// template, the other ties a tile to the page at an index.
void ColoringSelectMenuController::PopulateColoringMenu(const std::string& filter, bool isEng) {
  const Data::StickerList pages = PagesInListOrder(filter);
  const auto loader = GetComponent<LoadOnDemandController>();
  const auto tileTemplate = Resources().Require<Template>(kTileTemplate);
  const auto make = [&] {
    return Instantiate(tileTemplate, coloringPageScrollRect->content->Object())->GetComponent<LoadOnDemandButton>();
  };
  const auto bind = [&](Ref<LoadOnDemandButton> tile, int index) {
    const std::shared_ptr<Data::StickerData> page = pages.at(index);
    tile->Object()->SetName(page->stickerID);
    // The handler holds its own shared pointer to the page, so the record stays alive after the
    // local list is gone.
    tile->GetComponent<Button>()->onClick.Add(
        {this, [this, page, tile, isEng] { OnColoringPageButton(*page, *tile, isEng); }});
    tile->ResetItem(index, loader, {this, &ColoringSelectMenuController::OnButtonLoaded}, page,
                    MenuState::MainColoringPageSelectMenu);
    tile->RefreshAssetBundleDownloaderData();
  };
  coloringPageScrollRect->Init(static_cast<int>(pages.size()), make, bind, loader);
}

void ColoringSelectMenuController::OnButtonLoaded(Ref<SceneObject> tile, const std::string& stickerID) {
  // The badge is hidden when a tile is created, so only pages with the mark need a call.
  if (Records()->GetStickerData(stickerID)->isColoringPageNewlyUnlocked) {
    tile->GetComponent<ColoringPageSelectButton>()->SetAsNew();
  }
}

// A tap has three outcomes. A page that needs a download passes the tap to its downloader, a page
// whose downloader does not open its package yet only gives the press sound, and any other page
// opens the painting scene.
void ColoringSelectMenuController::OnColoringPageButton(Data::StickerData& page, LoadOnDemandButton& tile, bool isEng) {
  if (page.NeedsDownload()) {
    PlaySystemSFX(SystemSFX::UI_Button_Press);
    return tile.AssetDownloader->HandleDownloadLogic();
  }
  if (page.IsAssetBundle() && !tile.AssetDownloader->OpensItsPackage())
    return PlaySystemSFX(SystemSFX::UI_Button_Press);
  // Comes after both early returns, so a tap that only concerns a download does not use up the
  // tutorial step.
  if (Tutorial::Get()->IsCurrentState(Tutorial::TutorialState::Step_1)) Tutorial::Get()->NextStep();

  HideMenu(0);
  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  audio->PlaySystemSFX(SystemSFX::UI_Select_Item);
  audio->SetAudioState(AudioState::Silent, kMusicFadeTime);
  audio->PlayMusic(kColoringMusic);

  // Clears the mark on the record itself, so the list and the counts take it into account the next
  // time they are read.
  NewPages::MarkOpened(page);
  // The messages are queued before the scene is requested, so that they are waiting when it
  // starts.
  QueueWayThereAndBack(page, isEng);
  UIManagerService::Instance()->Show(kPaintingScene, UITransition::DefaultCrossFade);
}

// Queues what to paint, then the three parts of the way back: the scene, the panel in it, and the
// place in that panel. OpenFirstCategory takes the last one. A tab must be selected, since its
// filter is stored.
void ColoringSelectMenuController::QueueWayThereAndBack(const Data::StickerData& page, bool isEng) const {
  ColoringNavigationBroadcast coloring;
  coloring.stickerID = page.stickerID;
  coloring.stickerColoringVO = page.ColoringVOPath();
  coloring.isEng = isEng;
  MessagingManagerHelper::Queue(coloring);

  SceneNavigationBroadcast origin;
  origin.fromScene = Scenes::Active().Name();
  MessagingManagerHelper::Queue(origin);

  MenuStateBroadcast panel;
  panel.targetMenuState = MenuState::MainColoringPageSelectMenu;
  MessagingManagerHelper::Queue(panel);

  MainColoringPageMenuBroadcast place;
  place.ipFilter = lastSelectedButton->IPFilterName;
  place.coloringPageIndex = coloringPageScrollRect->positionIndex();
  place.ipMenuPosition = ipButtonScrollRect->NormalizedPosition().x;
  MessagingManagerHelper::Queue(place);
}

void ColoringSelectMenuController::DownLoadProgressCheck(const std::string& packageName) {
  for (const Ref<LoadOnDemandButton>& tile : coloringPageScrollRect->Tiles()) {
    // Each packaged tile gets the package's name, whichever package it shows; pages without a
    // package are skipped.
    if (tile->stickerData->IsAssetBundle()) tile->AssetDownloader->CheckDownLoadProgress(packageName);
  }
}

void ColoringSelectMenuController::DownLoadFail(const std::string& packageName, const std::string& error) {
  for (const Ref<LoadOnDemandButton>& tile : coloringPageScrollRect->Tiles()) {
    if (tile->stickerData->IsAssetBundle()) tile->AssetDownloader->OnDownloadFailed(packageName, error);
  }
}

}  // namespace Vantel::UI::MainMenu
