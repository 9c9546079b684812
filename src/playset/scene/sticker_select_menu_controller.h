#pragma once

#include "content/data/sticker_data.h"
#include "platform/base/delegate.h"
#include "platform/canvas/pointer_event.h"
#include "playset/stickers/sticker_touch_controller.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class ScrollView;
}
namespace Vantel::UI::Common {
class IPButton;
class LoadOnDemandButton;
class RecyclingLoadOnDemandButtonScrollRect;
}  // namespace Vantel::UI::Common

namespace Vantel::UI::Playset {

class PlaysetCanvasController;

/// The sticker book: a band along the top of the screen, with the categories' tabs over a strip of stickers. A sticker
/// is dragged out to play, and tapped twice, or once in edit mode, to be coloured again.
class StickerSelectMenuController final : public Common::MenuController, public Vantel::Playset::IStickerBook {
 public:
  static constexpr char RecentStickerItems[] = "recently_used";
  static constexpr char FestivalPack[] = "festival_pack";

  static void Describe(Schema<StickerSelectMenuController>& schema);

  void ShowMenu(float transitionTime) override;
  void HideMenu(float transitionTime) override;
  void BackButton() override { OnBackButton(); }
  void OnBackButton();

  /// Selects a category, or the first for an empty name, and notes where the strips are to be when the book opens.
  void SetMenuPosition(const std::string& targetIPButtonFilterName, int targetMenuIndex, float ipTargetPos);
  /// Selects the first category that holds the sticker.
  void SetMenuPosition(const std::string& stickerID);
  /// Fills the strip with that category, from its first sticker, unless it is the selected one.
  void OnIPButton(const Ref<Common::IPButton>& pressedButton);
  /// Does nothing for a name that no tab has.
  void OnIPButton(const std::string& IPFilterName);

  void OnEditModeOnButton() { SetEditMode(true); }
  void OnEditModeOffButton() { SetEditMode(false); }
  bool IsEditMode() const { return editModeOffButton->IsActive(); }

  bool IsOnBand(Vec2 screenPosition) const override;

  // These two lead the tutorial from step 15 to 16.
  void OnStickerDragBegin();
  void OnStickerDragEnd();

  /// Called with a sticker's id and the finger when its tile is dragged out.
  Delegate<const std::string&, const PointerEvent&> onCreateSticker;

 private:
  void Start() override;
  std::vector<Ref<Common::IPButton>> Tabs() const;
  void SetUpTabs();

  void PopulateStickerBar(const std::string& filter);
  void BindTile(Common::LoadOnDemandButton& tile, int index, const std::shared_ptr<Data::StickerData>& sticker);
  void OnButtonLoaded(Ref<SceneObject> button, const std::string& stickerID);
  void OnStickerButton(const std::string& stickerID);
  void OnCreateSticker(const std::string& id, const PointerEvent& pointer);
  void SetEditMode(bool on);

  float HiddenHeight() const;
  void PlaceStrips(float stickersY, float tabsY);
  Task Slide(float stickersY, float tabsY, float seconds);
  Task Open(float seconds);
  Task RestoreScrollPositions();
  Task InviteToDrag();
  void StopInviting();

  Ref<PlaysetCanvasController> canvasController;
  Ref<SceneObject> stickerContainer, ipButtonContainer;
  Ref<SceneObject> editModeOnButton, editModeOffButton;
  Ref<Common::RecyclingLoadOnDemandButtonScrollRect> stickerScrollRect;
  Ref<ScrollView> ipButtonScrollRect;
  Ref<RectTransform> stickerMenuPanel, stickerBackingPanel, ipMenuPanel, ipBackingPanel;

  float panelHeight = 0;  // of the open band, in screen pixels
  Ref<Common::IPButton> lastSelectedButton;
  std::string currentIPButtonFilter;
  int coloringMenuTargetIdx = 0;
  float ipMenuTargetPos = 0;
  TaskHandle sliding;
  TaskHandle DragStickerIncentiveCR;
  std::string audioID;               // the invitation that was spoken last
  double nextLockedStickerHint = 0;  // game time
};

}  // namespace Vantel::UI::Playset
