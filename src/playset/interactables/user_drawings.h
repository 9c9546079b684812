#pragma once

#include "content/data/sticker_data.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

// Two ways from play back to colouring.

namespace Vantel::Playset {

class StickerController;

/// Makes a placed sticker open its own page when it is tapped. Until that is coloured, it wears the page's preview.
class CustomizablePlaysetSticker final : public Component {
 public:
  void Setup(std::shared_ptr<Data::StickerData> record);

 private:
  void OnTapped() { StartTask(DelayedCustomize()); }
  Task LoadStickerTexture();
  Task DelayedCustomize();

  std::shared_ptr<Data::StickerData> stickerData;
};

/// Makes the restored stickers of some pages customisable. The save does not remember that they were.
class CustomizablePlaysetStickerController final : public Component, public IInteractable {
 public:
  static void Describe(Schema<CustomizablePlaysetStickerController>& schema);
  static void SetupCustomizableSticker(StickerController& sticker);

  void OnAwake() override {}
  /// A world that comes as a second scene gets its stickers only after its first frame.
  void OnStart() override { SetupRestoredStickers(); }

 private:
  void Start() override { SetupRestoredStickers(); }
  void SetupRestoredStickers() const;

  std::vector<std::string> stickerIDs;
};

namespace Interactables {

/// A fixed prop, such as a picture on a wall, that shows the child's painting of one page and opens that page.
class UserDrawing final : public Component {
 public:
  static void Describe(Schema<UserDrawing>& schema);

  void OnTrigger();
  void SetDefaultTex(Shared<Texture> texture) { defaultTexture = std::move(texture); }
  Ref<Renderer> DrawingRenderer() const { return drawingRenderer; }

 private:
  void Start() override;

  std::string stickerID;
  Shared<Texture> defaultTexture;  // until the page is coloured
  Ref<Renderer> drawingRenderer;
  int materialIndex = 0;
  Ref<TappableInteractable> trigger;  // optional
};

}  // namespace Interactables
}  // namespace Vantel::Playset
