/*
 * Fills the playset chooser and opens what the child taps. Each show matches the data service's
 * records to the portals in the scene, orders them and hides the rest; playsetButtons keeps the
 * result, and the cover lookup and SetNewPlaySetAlign depend on it. A tap goes through
 * OnPlaysetUnlockedButton, which either starts a download or queues the destination and changes
 * the scene. The tutorial's steps 12 and 18 cut across this: the first ends when a playset opens,
 * the second when the child goes back.
 */
#include "mainmenu/chooser/playset_select_menu_controller.h"

#include "content/data/data_service_interface.h"
#include "content/data/playset_data.h"
#include "content/packages/asset_bundle_manager.h"
#include "content/packages/utility.h"
#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "mainmenu/chooser/playset_button.h"
#include "mainmenu/scrolling.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_view.h"
#include "platform/math/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "ui/downloads/asset_bundle_download_controller.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/ui_manager_service.h"

namespace Vantel::UI::MainMenu {
namespace {

using namespace Common;
using ::AssetBundles::VantelAssetBundles::PlaysetBundleNameParser;
using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;
using Vantel::Core::AssetBundles::AssetBundleDownloadController;

constexpr char kHolderPrefix[] = "playset_portal_";
constexpr char kCoverTemplate[] = "Prefabs/AssetBundleDownloadPlayset";
constexpr char kCoverName[] = "AssetBundleDownloadController";
constexpr float kPortalPitch = 520;      // canvas units
constexpr float kMusicFadeTime = 0.25f;  // seconds

Ref<Data::IVantelDataService> Records() { return ServiceContainer::GetService<Data::IVantelDataService>(); }

/// The free ones first.
std::vector<std::shared_ptr<Data::PlaysetData>> ReorderPlaysetData(
    std::vector<std::shared_ptr<Data::PlaysetData>> list) {
  // Stable, so the records keep their order within both groups: paid A, free B, paid C, free D
  // become B, D, A, C.
  std::ranges::stable_partition(list, &Data::PlaysetData::isFree);
  return list;
}

// A playset without a package counts as present. One with an addon scene needs two packages, its
// own and the one whose name ends in "_scene"; if only the first is available, a tap still leads
// to a download.
bool IsOnDevice(const Data::PlaysetData& record) {
  if (!record.IsAssetBundle()) return true;
  const auto isAvailable = [](const std::string& package) {
    const auto state = ::AssetBundles::AssetBundleManager::Instance()->GetAssetBundleState(package);
    Log::Info("The package {} is {}.", package, EnumName(state));
    return state == ::AssetBundles::AssetBundleState::Available;
  };
  const std::string package = PlaysetBundleNameParser(record.playsetID);
  return isAvailable(package) && (!record.HasAddonScene || isAvailable(package + "_scene"));
}

void AnnounceNewPlayset() {
  if (Preferences::GetInt(PlayerPrefKeys::NewPlaysetUnlocked) != 1) return;
  PlaySystemVO(Random().Value() <= 0.5f ? SystemVo::AudioVO::info_new_playset_1()
                                        : SystemVo::AudioVO::info_new_playset_3());
  // Clearing the flag makes the announcement play once for each time it is set to 1. Saving at
  // once keeps it from playing again if the app ends soon after.
  Preferences::SetInt(PlayerPrefKeys::NewPlaysetUnlocked, 0);
  Preferences::Save();
}

void SetShown(const Ref<SceneObject>& optional, bool shown) {
  if (optional) optional->SetActive(shown);
}

}  // namespace

void PlaysetSelectMenuController::Describe(Schema<PlaysetSelectMenuController>& schema) {
  schema.Field("canvasController", &PlaysetSelectMenuController::canvasController);
  schema.Field("playsetsScrollView", &PlaysetSelectMenuController::playsetsScrollView);
  schema.Field("tutorailMaskStep12", &PlaysetSelectMenuController::tutorailMaskStep12);
  schema.Field("tutorailMaskStep18", &PlaysetSelectMenuController::tutorailMaskStep18);
  schema.Field("tutorailSuccessedPage", &PlaysetSelectMenuController::tutorailSuccessedPage);
  schema.Method("OnBackButton", &PlaysetSelectMenuController::OnBackButton);
}

void PlaysetSelectMenuController::OnEnabled() {
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_12)) {
    // Locked so that the portals can't be scrolled away from under the mask of this step.
    playsetsScrollView->horizontal = playsetsScrollView->vertical = false;
    SetShown(tutorailMaskStep12, true);
  } else if (Tutorial::Get()->IsCurrentState(TutorialState::Step_18)) {
    SetShown(tutorailMaskStep18, true);
  }
}

void PlaysetSelectMenuController::ShowMenu(float transitionTime) {
  MenuController::ShowMenu(transitionTime);
  // Has to be read before the portals are set up, which fills the list. Only the first show
  // scrolls to the start; later ones leave the row where the child left it.
  const bool isFirstShow = playsetButtons.empty();
  SetUpPlaysetButtons();
  if (isFirstShow) ScrollRowTo(*playsetsScrollView, 0);
  AnnounceNewPlayset();
}

// Starts from scratch at each call, so it can be repeated. A record without a portal is logged and
// skipped, and portals that no record claims are hidden with their holders.
void PlaysetSelectMenuController::SetUpPlaysetButtons() {
  playsetButtons.clear();
  // Inactive ones are included because the loop at the end hides unclaimed holders, and a later
  // call may have a record for them.
  std::vector<Ref<PlaysetButton>> pool = Object()->GetComponentsInChildren<PlaysetButton>(Inactive::Include);
  for (const auto& record : ReorderPlaysetData(Records()->GetAllPlaysetData())) {
    const auto match = std::ranges::find(pool, record->playsetID, &PlaysetButton::playsetID);
    if (match == pool.end()) {
      Log::Error("No button for playset: {}", record->playsetID);
      continue;
    }
    const Ref<PlaysetButton> button = *match;
    // What is left in the pool at the end is unused, so a claimed portal has to leave it. The
    // reference is copied first, as erasing invalidates the iterator.
    pool.erase(match);
    button->Init({this, &PlaysetSelectMenuController::OnPlaysetUnlockedButton});
    const Ref<SceneObject> holder = button->Object()->Parent();
    holder->SetActive(true);
    // The number of portals placed so far is the next free place: 0 for the first, 1 for the
    // second. Skipped records leave no gap.
    holder->SetSiblingIndex(static_cast<int>(playsetButtons.size()));
    playsetButtons.push_back(button);
    // The search by name finds the cover from an earlier show and prevents a second one.
    if (record->IsAssetBundle() && !button->Object()->FindChild(kCoverName)) AddDownloadCover(*button, *record);
  }
  for (const Ref<PlaysetButton>& unused : pool) {
    Log::Warning("Unused button '{}' for IP '{}'", unused->Object()->Name(), unused->playsetID);
    unused->Object()->Parent()->SetActive(false);
  }
}

void PlaysetSelectMenuController::AddDownloadCover(const PlaysetButton& button, const Data::PlaysetData& record) {
  Log::Info(
      "PlaysetSelectMenuController::SetUpPlaysetButtons - Cannot find AssetBundleDownloadController in button {}. "
      "Creating one...",
      button.Object()->Name());
  const Ref<SceneObject> object = Instantiate(Resources().Require<Template>(kCoverTemplate), button.Object());
  // SetUpPlaysetButtons looks for this very name, so the two must stay the same.
  object->SetName(kCoverName);
  object->SetSiblingIndex(0);
  const auto cover = object->GetComponent<AssetBundleDownloadController>();
  cover->SetDownloadAssetBundleName(PlaysetBundleNameParser(record.playsetID), record.HasAddonScene);
  // Relies on Init having run for this portal, since Init fills in playsetImage when the scene
  // leaves it out.
  cover->OverlayImage->sprite = button.playsetImage->sprite;
}

// Checks in order that the record exists, that its packages are on the device and that the cover,
// if there is one, lets it open. A portal with no cover passes the last check.
void PlaysetSelectMenuController::OnPlaysetUnlockedButton(const std::string& playsetName,
                                                          const std::string& sceneName) {
  const auto record = Records()->GetPlaysetData(playsetName);
  if (!record) return Log::Error("Playset [{}] is unrecognized!", playsetName);
  if (!IsOnDevice(*record)) return Download(playsetName);
  if (const auto cover = CoverOf(playsetName); cover && !cover->OpensItsPackage()) return;
  Open(*record, sceneName.empty() ? kPlaysetScene : sceneName);
}

// Gives null both for an unknown id and for a portal without a cover, so callers have to test the
// result.
Ref<AssetBundleDownloadController> PlaysetSelectMenuController::CoverOf(const std::string& playsetID) const {
  const auto button = std::ranges::find(playsetButtons, playsetID, &PlaysetButton::playsetID);
  if (button == playsetButtons.end()) return nullptr;
  return (*button)->Object()->GetComponentInChildren<AssetBundleDownloadController>();
}

void PlaysetSelectMenuController::Download(const std::string& playsetID) {
  if (const auto cover = CoverOf(playsetID)) cover->DoDownload({}, {});
}

void PlaysetSelectMenuController::Open(const Data::PlaysetData& record, const std::string& sceneName) {
  // Drops a destination that was queued but not picked up, so that the next scene finds this one.
  MessagingManagerHelper::TryGetMessageAndClear<PlaysetNavigationBroadcast>();
  PlaysetNavigationBroadcast destination;
  destination.prefabId = record.playsetID;
  MessagingManagerHelper::Queue(destination);
  UIManagerService::Instance()->Show(sceneName, UITransition::DefaultCrossFade);
  HideMenu(0);

  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  audio->PlaySystemSFX(SystemSFX::UI_Select_Item);
  audio->SetAudioState(AudioState::Silent, kMusicFadeTime);
  // An empty channel means the playset has no music of its own, and the menu's must not play on in
  // it.
  if (record.musicChannel.empty()) {
    audio->StopMusic();
  } else {
    audio->PlayMusic(record.musicChannel);
  }

  // The step moves on only here, after a playset has really been opened; a tap that starts a
  // download leaves it as it is.
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_12)) {
    Tutorial::Get()->NextStep();
    SetShown(tutorailMaskStep12, false);
  }
}

void PlaysetSelectMenuController::OnBackButton() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  // In step 18 going back does not leave through the canvas controller. The success page is shown
  // and this menu disables itself; a later call, once the tutorial is finished, takes the usual
  // way and hides that page.
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_18)) {
    Tutorial::Get()->NextStep();
    SetShown(tutorailMaskStep18, false);
    SetShown(tutorailSuccessedPage, true);
    // The clip's name is a common beginning followed by the number of the Finish state, so
    // renumbering the states changes which clip is asked for.
    PlaySystemVO(SystemVo::AudioVO::ozzet_tutorial() + std::to_string(static_cast<int>(TutorialState::Finish)));
    return InstantDisable();
  }
  canvasController->OnBack();
  if (Tutorial::Get()->IsFinishedTutorial()) SetShown(tutorailSuccessedPage, false);
}

// Finds the portal by its holder's name, the prefix followed by the id. Its index in
// playsetButtons equals its place in the row, so the third one scrolls to 520 * 2 = 1040. The menu
// must have been shown before, or the list is empty and only the error is logged.
void PlaysetSelectMenuController::SetNewPlaySetAlign(const std::string& playsetID) {
  const auto holderName = [](const Ref<PlaysetButton>& button) { return button->Object()->Parent()->Name(); };
  const auto button = std::ranges::find(playsetButtons, kHolderPrefix + playsetID, holderName);
  if (button == playsetButtons.end()) return Log::Error("Can't find playset!");
  ScrollRowTo(*playsetsScrollView, kPortalPitch * (button - playsetButtons.begin()));
}

}  // namespace Vantel::UI::MainMenu
