/*
 * Photographs the screen as soon as it is enabled, stamps a logo on the picture and offers it for
 * saving or sharing. The encoded bytes stay in memory for the gallery, and a copy goes to the file
 * that the share menu names. Both buttons first check that a capture exists and that the disk has
 * room. Leaving stops any capture in progress and drops the bytes.
 */
#include "colouring/share/ozzet_share_controller.h"

#include "colouring/share/ozzet_share_menu_controller.h"
#include "core/audio/audio_service_interface.h"
#include "core/device/device_gallery.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "partner/core/ozzet_data.h"
#include "platform/base/strings.h"
#include "platform/canvas/image.h"
#include "platform/device/device.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"
#include "platform/storage/files.h"

namespace Ozzet {
namespace {

using Quorrin::UI::DialogString;
using Quorrin::UI::IDialogService;
using Quorrin::UI::ShowErrorDialog;

constexpr char kAlbumPath[] = "Paintings";
constexpr float kSpaceMargin = 1.1f;

}  // namespace

void OzzetShareController::Describe(Schema<OzzetShareController>& schema) {
  using Self = OzzetShareController;
  schema.Field("Back", &Self::Back);
  schema.Field("Save", &Self::Save);
  schema.Field("Share", &Self::Share);
  schema.Field("creditLine", &Self::creditLine);
  schema.Field("QRCode_Overseas", &Self::QRCode_Overseas);
  schema.Field("QRCode_China", &Self::QRCode_China);
  schema.Field("Picture", &Self::Picture);
  schema.Field("PlimoLogo", &Self::PlimoLogo);
  schema.Field("ShareMenuController", &Self::ShareMenuController);
  schema.Field("PaintController", &Self::PaintController);
  schema.Method("OnSave", &Self::OnSave);
  schema.Method("OnShare", &Self::OnShare);
  schema.Method("OnBack", &Self::OnBack);
}

void OzzetShareController::SetPicture(const Shared<Texture>& texture, const std::string& stickerId) {
  Picture->SetTexture(texture);
  // An id such as "a.b" becomes "a_b.png", which leaves the extension as the only dot.
  mFileName = ReplaceAll(stickerId, ".", "_") + ".png";
}

void OzzetShareController::OnSave() {
  if (!CanExport()) return;
  const bool saved = DeviceGallery::SaveToDeviceGallery(ByteView(capturePng), kAlbumPath, mFileName, /*isImage=*/true);
  ServiceContainer::GetService<IDialogService>()->ShowInfo(
      GetLocalisedString(saved ? DialogString::SaveSucceed : DialogString::SaveFailed));
  Log::Info("{}", saved ? "OnImageSaveSucceeded" : "OnImageSaveFailed");
}

void OzzetShareController::OnShare() {
  if (CanExport()) ShareMenuController->ShowMenu(0);
}

void OzzetShareController::OnBack() {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  // A capture still running could otherwise fill capturePng again after it is cleared below.
  StopAllTasks();
  capturePng = {};
  HideMenu(0);
}

void OzzetShareController::BackButton() {
  OnBack();
  PaintController->OnBack();
  Destroy(Object());
}

void OzzetShareController::OnEnabled() {
  // The share menu is hidden and the right code chosen before the capture starts, because whatever
  // is on screen ends up in the picture.
  ShareMenuController->HideSceneObject();
  QRCode_China->SetActive(OzzetData::IsChinaVersion);
  QRCode_Overseas->SetActive(!OzzetData::IsChinaVersion);
  StartTask(Capture());
}

Task OzzetShareController::Capture() {
  // Should this capture fail, the last painting must not be shared in its place.
  if (const Status deleted = Files::Delete(OzzetShareMenuController::CaptureFile()); !deleted) {
    Log::Warning("The last capture stays: {}", deleted.Error());
  }
  ShowButtons(false);
  // The wait lets a frame be drawn without the buttons and with the credit line before it is read.
  co_await EndOfFrame();
  Engine::Picture capture = Graphics::Capture();
  // Encoding and writing are left to the next frame, apart from the reading of the screen.
  co_await NextFrame();
  StampAndStore(std::move(capture));
  co_await EndOfFrame();
  // The buttons return only after the picture has been stored, so a press cannot come before there
  // is something to export.
  ShowButtons(true);
}

void OzzetShareController::StampAndStore(Engine::Picture capture) {
  const Engine::Picture& logo = PlimoLogo->Pixels();
  // A logo larger than the capture in either direction is left out. Otherwise a logo 200 high on a
  // capture 1080 high goes at y = 880, so that it ends exactly at the edge.
  if (logo.Width() <= capture.Width() && logo.Height() <= capture.Height()) {
    capture.Paste(logo, {0, capture.Height() - logo.Height()});
  }
  capturePng = capture.EncodePng(/*withAlpha=*/false);
  if (!CanExport()) return;
  // A failed write affects sharing alone, since saving uses the bytes in memory.
  if (const Status written = Files::Write(OzzetShareMenuController::CaptureFile(), capturePng); !written) {
    Log::Warning("The capture cannot be shared: {}", written.Error());
  }
}

void OzzetShareController::ShowButtons(bool shown) {
  for (const Ref<SceneObject>& button : {Back, Save, Share}) button->SetActive(shown);
  // The credit line is the opposite of the buttons: it shows only while the picture is taken.
  creditLine->SetActive(!shown);
}

bool OzzetShareController::CanExport() const {
  if (capturePng.empty()) return false;
  const std::optional<std::uint64_t> freeBytes = Device::FreeSpace();
  // When the free space cannot be determined, the export goes ahead.
  if (!freeBytes) return true;

  Log::Info("**SAVE TO CAMERA ROLL** freeDiskSpace = {}", *freeBytes);
  // The margin asks for a tenth more than the picture's size, so 1,000,000 bytes need about
  // 1,100,000 free.
  const bool fits = *freeBytes >= static_cast<std::uint64_t>(static_cast<float>(capturePng.size()) * kSpaceMargin);
  Log::Info("**SAVE TO CAMERA ROLL** {} disk space", fits ? "Sufficient" : "Not enough");
  if (!fits) ShowErrorDialog(DialogString::ErrorInsufficientDiskSpace_Save);
  return fits;
}

}  // namespace Ozzet
