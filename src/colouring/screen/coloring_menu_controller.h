#pragma once

#include <string>

#include "core/dialogs/dialog_service_interface.h"
#include "platform/assets/resources.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class Button;
class Texture;
class Toggle;
}  // namespace Engine

namespace Vantel::Painting {
class PaintingManager;
}

namespace Vantel::Painting::UI {

class PaintingUIController;
class ToolPicker;

/// The tool panel: the tools and colours, undo, zoom, and the ways out, with or without saving.
class ColoringMenuController final : public Vantel::UI::Common::MenuController {
 public:
  static void Describe(Schema<ColoringMenuController>& schema);

  void BackButton() override { OnBackButton(); }
  void OnUpdateAddDecButtonStatus();
  void TutorialSwitchBrushAndColor();
  /// Before the panel starts: leaves out all that needs a page's regions or its own colours.
  void SetupForScannedImage();

  /// The page in its own colours, which the magic colour paints with. It is read when the panel starts.
  Shared<Texture> BaseArtTexture;
  /// The page that the last save unlocked, if any.
  std::string UnlockedColoringPageId;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Start() override;
  void Update() override;

  void OnColorInLinesToggle();
  void OnUndoButton();
  void OnRedoButton();
  void OnAddButton();
  void OnDecButton();
  void OnBackButton();
  void OnExitResponse(Quorrin::UI::DialogResult answer);

  void OnConfirmButton();
  void SaveUserImages();
  void OnImageSaveComplete(bool isSaveOk);
  /// Unlocks the page that this sticker opens, if any; the save has unlocked the sticker. False when the child's
  /// progress could not be stored.
  bool TryUnlockNextPage();

  Ref<PaintingUIController> canvasController;
  Ref<ToolPicker> toolPicker;
  Ref<Button> saveButton, undoButton, redoButton, addBtn, decBtn;
  Ref<Toggle> colorInTheLinesToggle;

  Ref<PaintingManager> paintingManager;
  Ref<Quorrin::UI::IDialogService> dialogService;
};

}  // namespace Vantel::Painting::UI
