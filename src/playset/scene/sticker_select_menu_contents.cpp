/*
 * Fills the sticker book and answers its taps. Choosing a tab picks a category, whose stickers
 * become the strip's tiles; each tile is bound to one sticker and reports drags, loads and taps
 * back to the menu. A tap on an unlocked sticker leaves for colouring and takes the tab and its
 * scroll position along, so that the book can reopen at the same place. The selected tab and its
 * filter name are kept here, while edit mode lives in the buttons that switch it.
 */
#include <set>

#include "content/data/data_service_interface.h"
#include "content/data/manifests.h"
#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/assets/resources.h"
#include "platform/canvas/button.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "playset/scene/playset_service.h"
#include "playset/scene/sticker_select_menu_controller.h"
#include "playset/scene/sticker_tile.h"
#include "ui/tiles/ip_button.h"
#include "ui/tiles/load_on_demand_button.h"
#include "ui/tiles/load_on_demand_controller.h"
#include "ui/tiles/tile_list.h"

// The sticker book's tabs and tiles.

namespace Vantel::UI::Playset {

using namespace Common;
using namespace Data;

namespace {

constexpr char kTileTemplate[] = "Prefabs/UI/SelectableSticker";
constexpr double kSecondsBetweenLockedHints = 10;

Ref<IVantelDataService> Records() { return ServiceContainer::GetService<IVantelDataService>(); }

/// Newest first.
StickerList StickersOf(const std::string& filter) {
  constexpr auto kOrder = StickerDataOrder::StickerUnlockedDate;
  if (filter != StickerSelectMenuController::RecentStickerItems) {
    return Extensions::StickerDataListExtensions::SortStickerData(Records()->GetStickerDataForFilter(filter), kOrder,
                                                                  true);
  }
  StickerList owned = Records()->GetOrderedStickerData(kOrder);
  // Recent items leave out what is still locked and the playset drawings; the categories keep
  // their locked stickers, which show as locked tiles.
  std::erase_if(owned,
                [](const auto& one) { return one->IsStickerLocked() || one->type == StickerType::PlaysetDrawing; });
  // The ordered list runs from oldest to newest, so it is turned round here.
  std::ranges::reverse(owned);
  return owned;
}

std::set<std::string> CategoriesWithNewPages() {
  std::set<std::string> categories;
  for (const auto& sticker : StickerManifest::LoadEmbedded().stickers) {
    // The category is the part of the id before its first dot: "pack.cat_01" gives "pack". An id
    // without a dot counts whole, because find then returns npos. Several new pages of one
    // category leave one entry in the set.
    if (sticker->isColoringPageNewlyUnlocked)
      categories.insert(sticker->stickerID.substr(0, sticker->stickerID.find('.')));
  }
  return categories;
}

}  // namespace

std::vector<Ref<IPButton>> StickerSelectMenuController::Tabs() const {
  return ipButtonContainer->GetComponentsInChildren<IPButton>(Inactive::Include);
}

void StickerSelectMenuController::SetUpTabs() {
  const std::set<std::string> newStickersIps = CategoriesWithNewPages();
  // Counting starts at 1, so place 0 is not handed out to a moved tab.
  int ipButtonSortIndex = 1;
  // Tabs returns a list of its own, so moving siblings inside the loop doesn't disturb the walk.
  for (const Ref<IPButton>& tab : Tabs()) {
    const auto select = [this, tab] {
      PlaySystemSFX(SystemSFX::UI_Button_Press);
      OnIPButton(tab);
    };
    // Connected before the test below, since tabs that are not moved must react to a press as
    // well.
    tab->GetComponent<Button>()->onClick.Add({this, select});

    const std::string& filter = tab->IPFilterName;
    if (!tab->Object()->IsActive() || filter == RecentStickerItems || !newStickersIps.contains(filter)) continue;
    if (filter == FestivalPack) {
      tab->Object()->SetSiblingIndex(1);
    } else {
      tab->Object()->SetSiblingIndex(ipButtonSortIndex++);
      Log::Info("OrderIpButtonByNewSticker : {}", filter);
    }
  }
}

void StickerSelectMenuController::SetMenuPosition(const std::string& targetIPButtonFilterName, int targetMenuIndex,
                                                  float ipTargetPos) {
  if (targetIPButtonFilterName.empty()) {
    OnIPButton(Tabs().at(0));
  } else {
    OnIPButton(targetIPButtonFilterName);
  }
  // Both wait here until ShowMenu starts RestoreScrollPositions, which applies them and sets them
  // back to 0.
  coloringMenuTargetIdx = targetMenuIndex;
  ipMenuTargetPos = ipTargetPos;
}

void StickerSelectMenuController::SetMenuPosition(const std::string& stickerID) {
  const std::vector<std::string> filters = Records()->GetAvailableFilters();
  const auto holding = std::ranges::find_if(filters, [&](const std::string& filter) {
    return std::ranges::count(Records()->GetStickerDataForFilter(filter), stickerID, &StickerData::stickerID) > 0;
  });
  // A sticker that no filter holds gives the empty name, which selects the first tab.
  SetMenuPosition(holding == filters.end() ? "" : *holding, 0, 0);
}

void StickerSelectMenuController::OnIPButton(const std::string& IPFilterName) {
  for (const Ref<IPButton>& tab : Tabs()) {
    if (tab->IPFilterName == IPFilterName) return OnIPButton(tab);
  }
}

void StickerSelectMenuController::OnIPButton(const Ref<IPButton>& pressedButton) {
  // Pressing the selected tab again must not refill the strip, or the child would lose the place
  // scrolled to.
  if (pressedButton == lastSelectedButton) return;
  if (lastSelectedButton) lastSelectedButton->UnHighlight();
  pressedButton->Highlight();
  lastSelectedButton = pressedButton;
  // OnStickerButton sends this name along to the painting scene, so it has to follow the
  // highlighted tab.
  currentIPButtonFilter = pressedButton->IPFilterName;
  PopulateStickerBar(currentIPButtonFilter);
}

void StickerSelectMenuController::PopulateStickerBar(const std::string& filter) {
  const StickerList stickers = StickersOf(filter);
  const auto makeTile = [&] {
    return Instantiate(Resources().Load<Template>(kTileTemplate), stickerContainer)->GetComponent<LoadOnDemandButton>();
  };
  const auto bindTile = [&](const Ref<LoadOnDemandButton>& tile, int index) {
    BindTile(*tile, index, stickers.at(index));
  };
  stickerScrollRect->Init(static_cast<int>(stickers.size()), makeTile, bindTile,
                          GetComponent<LoadOnDemandController>());
}

void StickerSelectMenuController::BindTile(LoadOnDemandButton& tile, int index,
                                           const std::shared_ptr<StickerData>& sticker) {
  tile.Object()->SetName(sticker->stickerID);
  const Ref<StickerControl> control = tile.GetComponent<StickerControl>();
  control->stickerID = sticker->stickerID;
  // StickerControl calls this when the tile is pulled out of the strip.
  control->createAction = {this, &StickerSelectMenuController::OnCreateSticker};
  tile.ResetItem(index, GetComponent<LoadOnDemandController>(), {this, &StickerSelectMenuController::OnButtonLoaded},
                 sticker, MenuState::PlaysetStickerSelectMenu);

  const bool locked = sticker->IsStickerLocked();
  const StickerSelectButton::TapHandler onTap{this, &StickerSelectMenuController::OnStickerButton};
  // Edit mode is passed in because SetEditMode reaches just the tiles that exist at that moment;
  // one bound later has to start in the right mode. Both kinds of tap share a handler, as the tile
  // itself decides which of them count. A locked sticker is not shown as new.
  tile.GetComponent<StickerSelectButton>()->ResetItem(locked, sticker->wasRecentlyColored && !locked, IsEditMode(),
                                                      sticker->stickerID, onTap, onTap);
}

void StickerSelectMenuController::OnButtonLoaded(Ref<SceneObject> button, const std::string& stickerID) {
  const auto sticker = Records()->GetStickerData(stickerID);
  // The exchange spends the mark: the first load shows the badge, and later loads of the same
  // sticker stop here.
  if (!sticker || !std::exchange(sticker->wasRecentlyColored, false)) return;
  if (!sticker->IsStickerLocked()) button->GetComponent<StickerSelectButton>()->SetAsNew();
  // Reset even when the sticker is locked and gets no badge.
  Preferences::SetInt(PlayerPrefKeys::NewStickerUnlocked, 0);
}

void StickerSelectMenuController::OnStickerButton(const std::string& stickerID) {
  // Until the tutorial is finished, a tap must not lead out of the playset.
  if (!Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial()) return;
  if (Records()->GetStickerData(stickerID)->IsStickerLocked()) {
    // One hint covers ten seconds of tapping: after a hint at 100 s, locked tiles stay silent
    // until 110 s.
    if (Time::Now() < nextLockedStickerHint) return;
    nextLockedStickerHint = Time::Now() + kSecondsBetweenLockedHints;
    PlaySystemVO(SystemVo::AudioVO::color_more_to_unlock_1());
    return;
  }

  PlaySystemSFX(SystemSFX::UI_Select_Item);
  PlaysetStickerMenuBroadcast position;
  position.ipFilter = currentIPButtonFilter;
  position.ipMenuPosition = ipButtonScrollRect->NormalizedPosition().x;
  // Where no playset service is registered, the tap ends with its sound.
  if (const auto playset = ServiceContainer::GetService<Vantel::Playset::PlaysetService>()) {
    playset->OpenColouring(stickerID, MenuState::PlaysetStickerSelectMenu, position);
  }
}

void StickerSelectMenuController::SetEditMode(bool on) {
  PlaySystemSFX(on ? SystemSFX::StickerBook_Edit_Enter : SystemSFX::StickerBook_Edit_Exit);
  editModeOnButton->SetActive(!on);
  // This button's active state is the mode itself, since IsEditMode reads it; hiding or showing it
  // elsewhere would switch the mode for tiles bound afterwards.
  editModeOffButton->SetActive(on);
  for (const auto& tile : stickerContainer->GetComponentsInChildren<StickerSelectButton>()) {
    on ? tile->TurnEditModeOn() : tile->TurnEditModeOff();
  }
}

}  // namespace Vantel::UI::Playset
