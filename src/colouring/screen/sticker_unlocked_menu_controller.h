#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "platform/math/geometry.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class Material;
class ParticleSystem;
class Texture;
}  // namespace Engine

namespace Vantel::Data {
struct StickerData;
}

namespace Vantel::Painting::UI {

class PaintingUIController;

/// Sizes a sticker's figure, stands it in front of the world's origin, and spins it.
class StickerUnlockedMeshController final : public Component {
 public:
  static void Describe(Schema<StickerUnlockedMeshController>& schema);

  /// The figure stands at the origin, and has these bounds at a scale of 1.
  void SetMesh(Ref<Transform> figure, const Bounds& bounds);

 private:
  void Update() override;

  float spinSpeed = 100;  // degrees a second
  Ref<Transform> mesh;
};

/// Celebrates a saved page: the new sticker spins in the child's colours, over the ways onward.
class StickerUnlockedMenuController final : public Vantel::UI::Common::MenuController {
 public:
  static void Describe(Schema<StickerUnlockedMenuController>& schema);

  // The buttons for a child who came from the main menu, and from anywhere else.
  void DisplayPlaysetMenuOption() { ChooseButtons(true); }
  void DisplayOnlyDoneButton() { ChooseButtons(false); }

  void ShowMenu(float transitionTime) override;
  /// Makes the figure, which wears the page's saved composite. The panel must be shown.
  void SetMesh(const Data::StickerData& record);
  void BackButton() override { OnBack(); }
  void DestoryObject();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnBack();
  void OnPlaysetMenu();
  void OnShare();
  void Uncover();

  void ChooseButtons(bool offerMenus);
  std::string ChooseVoiceLine() const;
  /// The silhouette of the figure keeps what the child gave the page around it off the sticker's rim.
  Task LoadImageForSticker(Shared<Material> mat, Shared<Texture> silhouette, std::string imagePath);

  Ref<PaintingUIController> canvasController;
  Ref<StickerUnlockedMeshController> meshContainer;  // on the layer that the overlay's camera draws
  Ref<AudioSourceAsset> audioAsset;
  Ref<ParticleSystem> particles, sunrayParticles;
  Ref<SceneObject> coloringMenuButton, playsetMenuButton, genericDoneButton, shareButton;
  /// What lies under the overlay. Canvases are drawn over cameras, so it is put away for the figure to be seen.
  std::vector<Ref<SceneObject>> covered;
  bool IsNewSticker = false;  // announces a sticker, where otherwise the picture is praised

  std::string audioId;
  Ref<SceneObject> tempsticker;
};

}  // namespace Vantel::Painting::UI
