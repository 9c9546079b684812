/*
 * Turns the tool panel's buttons into calls on the painting manager and carries a finished picture
 * through saving. Confirming blocks the save button, shows an overlay, waits briefly and then
 * hands the canvas to PaintingSaveUtility, which answers through a callback. The result reaches
 * OnImageSaveComplete on success or failure, and there the panel is released, the next page
 * unlocked, and the tutorial and screen moved on. The back button joins the same path when the
 * child chooses to save.
 */
#include "colouring/screen/coloring_menu_controller.h"

#include "colouring/engine/painting_save_utility.h"
#include "colouring/screen/painting_ui_controller.h"
#include "colouring/screen/tool_picker.h"
#include "content/data/data_service_interface.h"
#include "content/data/user_images.h"
#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/dialogs/dialog_string.h"
#include "core/insights/insights_service.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/canvas/button.h"
#include "platform/canvas/toggle.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"

namespace Vantel::Painting::UI {
namespace {

using namespace Quorrin::UI;
using Common::MenuState;
using Data::IVantelDataService;
using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

// The save holds up a frame, so the loading overlay gets this long to appear first.
constexpr double kSaveDelay = 0.5;

}  // namespace

void ColoringMenuController::Describe(Schema<ColoringMenuController>& schema) {
  using Self = ColoringMenuController;
  schema.Field("canvasController", &Self::canvasController);
  schema.Field("toolPicker", &Self::toolPicker);
  schema.Field("saveButton", &Self::saveButton);
  schema.Field("undoButton", &Self::undoButton);
  schema.Field("redoButton", &Self::redoButton);
  schema.Field("addBtn", &Self::addBtn);
  schema.Field("decBtn", &Self::decBtn);
  schema.Field("colorInTheLinesToggle", &Self::colorInTheLinesToggle);
  schema.Method("OnColorInLinesToggle", &Self::OnColorInLinesToggle);
  schema.Method("SetupForScannedImage", &Self::SetupForScannedImage);
  schema.Method("OnUndoButton", &Self::OnUndoButton);
  schema.Method("OnRedoButton", &Self::OnRedoButton);
  schema.Method("OnAddButton", &Self::OnAddButton);
  schema.Method("OnDecButton", &Self::OnDecButton);
  schema.Method("OnBackButton", &Self::OnBackButton);
  schema.Method("OnConfirmButton", &Self::OnConfirmButton);
  // OnConfirmButton passes this same string to Invoke, so the two must change together.
  schema.Method("SaveUserImages", &Self::SaveUserImages);
}

void ColoringMenuController::OnCreated() { dialogService = ServiceContainer::GetService<IDialogService>(); }

void ColoringMenuController::OnEnabled() {
  Core::Insights::VantelInsightsService::MenuEntered(EnumName(MenuState::ColorMenu));
}

void ColoringMenuController::Start() {
  paintingManager = ServiceContainer::GetService<PaintingManager>();
  toolPicker->Build(paintingManager, BaseArtTexture);
}

void ColoringMenuController::Update() {
  // Polled each frame, since strokes change the history without passing through this panel.
  undoButton->SetInteractable(paintingManager->CanUndo());
  redoButton->SetInteractable(paintingManager->CanRedo());
}

void ColoringMenuController::TutorialSwitchBrushAndColor() { toolPicker->TutorialSwitchBrushAndColor(); }

void ColoringMenuController::SetupForScannedImage() {
  toolPicker->scannedPictureLayout = true;
  colorInTheLinesToggle->Object()->SetActive(false);
}

void ColoringMenuController::OnColorInLinesToggle() {
  // The scanned layout forces the option off and hides the toggle again, whatever its state, and
  // does so without the click sound.
  if (toolPicker->scannedPictureLayout) {
    paintingManager->tool.ColorInTheLines = false;
    colorInTheLinesToggle->Object()->SetActive(false);
    return;
  }
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  paintingManager->tool.ColorInTheLines = colorInTheLinesToggle->IsOn();
}

void ColoringMenuController::OnUndoButton() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  paintingManager->Undo();
}

void ColoringMenuController::OnRedoButton() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  paintingManager->Redo();
}

void ColoringMenuController::OnAddButton() {
  paintingManager->View().AddViewSize();
  OnUpdateAddDecButtonStatus();
}

void ColoringMenuController::OnDecButton() {
  paintingManager->View().DecViewSize();
  OnUpdateAddDecButtonStatus();
}

// Runs after each zoom button, and when the canvas controller asks for it through
// UpdateColoringMenuAddDecButton.
void ColoringMenuController::OnUpdateAddDecButtonStatus() {
  addBtn->SetInteractable(paintingManager->View().CheckCanAddView());
  decBtn->SetInteractable(paintingManager->View().CheckCanDecView());
}

void ColoringMenuController::OnBackButton() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  // Without any history the screen closes without a question. Redo counts as well: a single stroke
  // that was undone leaves CanUndo false but CanRedo true, and the question is still asked.
  if (!paintingManager->CanUndo() && !paintingManager->CanRedo()) return canvasController->OnBack();
  PlaySystemVO(AudioVO::save_picture_1());
  dialogService->ShowUserDialog(GetLocalisedString(DialogString::SaveCurrentColoringPage), DialogButtonOptions::NoYes,
                                {this, &ColoringMenuController::OnExitResponse});
}

void ColoringMenuController::OnExitResponse(DialogResult answer) {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  if (answer == DialogResult::No) return canvasController->OnBack();
  OnConfirmButton();
}

void ColoringMenuController::OnConfirmButton() {
  const bool isTutorialStep = Tutorial::Get()->IsCurrentState(TutorialState::Step_10);
  // Until the tutorial is finished, saving works at step 10 alone; elsewhere the press is dropped,
  // even when it comes from the Yes of the exit question.
  if (!isTutorialStep && !Tutorial::Get()->IsFinishedTutorial()) return;

  // Stays off until OnImageSaveComplete, so that a second press cannot start another save during
  // the delay or the frame after it.
  saveButton->SetInteractable(false);
  dialogService->ShowLoadingOverlay(GetLocalisedString(DialogString::InfoProcessing));
  Invoke("SaveUserImages", kSaveDelay);
  if (isTutorialStep) canvasController->SetTutorialMaskActive(10, false);
}

// The early exits here report false to OnImageSaveComplete, since that is what removes the overlay
// and frees the save button.
void ColoringMenuController::SaveUserImages() {
  const PaintingSceneInputData& page = canvasController->PaintingData;
  if (page.stickerID.empty()) {
    Log::Error("PaintingController::SaveUsersImage - Sticker ID is not set.");
    return OnImageSaveComplete(false);
  }
  if (!ServiceContainer::GetService<IVantelDataService>()) {
    Log::Error("PaintingController::SaveUsersImage - Could not resolve the data service");
    return OnImageSaveComplete(false);
  }
  try {
    // Returning from Save does not mean the files exist. They are written after the camera's next
    // frame, so a failure to write arrives as false in the callback, while the catch below deals
    // with errors in setting up, such as no main camera.
    PaintingSaveUtility::Save(paintingManager->CanvasTexture(), page.lineArtTexture, page.stickerID,
                              {this, &ColoringMenuController::OnImageSaveComplete});
  } catch (const std::exception& error) {
    Log::Error(
        "PaintingController::SaveUsersImage - An exception of type '{}' occured trying to save the user's image to "
        "'{}'.",
        ShortTypeName(typeid(error)),
        Data::DataServiceExtensions::GetFullUserImagePath(page.stickerID, Data::StickerImageType::UserComposite));
    Log::Error("{}", error.what());
    OnImageSaveComplete(false);
  }
}

void ColoringMenuController::OnImageSaveComplete(bool isSaveOk) {
  dialogService->HideLoadingOverlay();
  saveButton->SetInteractable(true);
  // Emptied on each result, or a second save that unlocks nothing would still announce the page
  // from the first.
  UnlockedColoringPageId.clear();
  // The tutorial moves on only once the picture is kept, or a failed save could never be tried again.
  const bool isTutorialStep = Tutorial::Get()->IsCurrentState(TutorialState::Step_10);

  // The order matters: a failed save short-circuits, so no page is unlocked for a picture that was
  // not kept. A failed unlock shows the same error.
  if (!isSaveOk || !TryUnlockNextPage()) {
    Log::Error("Could not save user image!");
    dialogService->ShowError(GetLocalisedString(DialogString::ErrorInsufficientDiskSpace_Save));
    if (isTutorialStep) canvasController->SetTutorialMaskActive(10, true);
    return;
  }

  if (isTutorialStep) Tutorial::Get()->NextStep();
  const auto data = ServiceContainer::GetService<IVantelDataService>();
  if (data->GetStickerData(canvasController->PaintingData.stickerID)->type == Data::StickerType::PlaysetDrawing) {
    canvasController->OnBack();
  } else {
    canvasController->ShowMenu(MenuState::ColorStickerMenu, false);
  }
}

bool ColoringMenuController::TryUnlockNextPage() {
  const std::string& stickerId = canvasController->PaintingData.stickerID;
  const auto data = ServiceContainer::GetService<IVantelDataService>();
  try {
    // The result is true also for a sticker that opens no page; false is kept for a thrown error.
    if (data->ShouldUnlockColoringPageForSticker(stickerId)) {
      if (const auto page = data->UnlockNextColoringPageForSticker(stickerId)) UnlockedColoringPageId = page->stickerID;
    }
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace Vantel::Painting::UI
