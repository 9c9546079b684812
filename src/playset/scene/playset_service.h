#pragma once

#include <optional>
#include <string>

#include "platform/base/ref.h"
#include "ui/navigation/broadcasts.h"

namespace Vantel::UI::Playset {
class PlaysetCanvasController;
}

namespace Vantel::Playset {

/// The service of a running playset, through which the sticker book and the props leave it to colour a page.
class PlaysetService final : public Tracked {
 public:
  PlaysetService(Ref<UI::Playset::PlaysetCanvasController> canvasController, std::string prefabID)
      : uiCanvasController(std::move(canvasController)), playsetPrefabID(std::move(prefabID)) {}

  void UnlockPlaysetService() { CanOpenColoring = true; }
  void LockPlaysetService() { CanOpenColoring = false; }

  /// Saves, and leaves for the page. The child comes back to the same view, with the overlay in `returnMenuState`.
  void OpenColouring(const std::string& stickerID, UI::Common::MenuState returnMenuState,
                     const std::optional<UI::Common::PlaysetStickerMenuBroadcast>& stickerMenuMessage = {});

  /// Opening clears it, so that a second tap during the change of scene opens nothing.
  bool CanOpenColoring = true;

 private:
  Ref<UI::Playset::PlaysetCanvasController> uiCanvasController;
  std::string playsetPrefabID;
};

/// Writes the open playset's save. A failure is only logged: a full disk must not lock the child in the playset.
void SaveOpenPlayset();

}  // namespace Vantel::Playset
