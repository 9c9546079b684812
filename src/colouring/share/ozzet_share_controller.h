#pragma once

#include "colouring/screen/painting_ui_controller.h"

inline namespace Engine {
class Image;
class Picture;
}  // namespace Engine

namespace Ozzet {

class OzzetShareMenuController;

/// Shows a finished painting as a card, and captures the card to be saved to the gallery or shared. Every showing
/// captures anew, and the buttons are hidden meanwhile.
class OzzetShareController final : public Vantel::Painting::UI::SharePanel {
 public:
  static void Describe(Schema<OzzetShareController>& schema);

  void SetPicture(const Shared<Texture>& texture, const std::string& stickerId) override;
  void OnSave();
  void OnShare();
  /// Returns to the page.
  void OnBack();
  /// Leaves the colouring screen too.
  void BackButton() override;

 private:
  void OnEnabled() override;
  Task Capture();
  void StampAndStore(Engine::Picture capture);
  void ShowButtons(bool shown);
  /// Whether there is a capture, and room for it. The parent is told when there is no room.
  bool CanExport() const;

  Ref<SceneObject> Back, Save, Share, creditLine, QRCode_Overseas, QRCode_China;
  Ref<Image> Picture;
  Shared<Texture> PlimoLogo;
  Ref<OzzetShareMenuController> ShareMenuController;
  Ref<Vantel::Painting::UI::PaintingUIController> PaintController;

  Bytes capturePng;  // with the logo; empty while there is no capture
  std::string mFileName;
};

}  // namespace Ozzet
