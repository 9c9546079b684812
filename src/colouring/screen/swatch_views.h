#pragma once

#include <vector>

#include "platform/assets/resources.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/data_asset.h"

inline namespace Engine {
class Image;
class Sprite;
class Texture;
}  // namespace Engine

namespace Vantel::Painting {
struct LayerDescriptor;
}

namespace Vantel::Painting::UI {

/// The colours of the tool panel, and the art of a swatch.
class ColorTemplates final : public DataAsset {
 public:
  static void Describe(Schema<ColorTemplates>& schema);

  /// The first only holds the place of the magic colour, which paints the page in its own colours.
  std::vector<Color> Colors;
  Shared<Sprite> rainbowSprite;
  Shared<Sprite> LightOverlayImage;
  Shared<Sprite> ColorShadows;
  Shared<Sprite> BaseColorShadows;
};

/// The button of one tool.
class BrushView final : public Component {
 public:
  static void Describe(Schema<BrushView>& schema);

  void Show(const LayerDescriptor& tool, Delegate<> onClick);
  void SetSelected(bool selected);

 private:
  void Start() override;

  Ref<Image> SelectedImage;
  Ref<Image> BrushIconImage;  // carries the button
};

/// The button of one colour, pattern or stamp.
class ColorButtonView final : public Component {
 public:
  static void Describe(Schema<ColorButtonView>& schema);

  void Prepare(const ColorTemplates& art, Delegate<> onClick);
  void ShowColor(const Color& color);
  void ShowMagicColor(const ColorTemplates& art);
  void ShowThumbnail(const Shared<Texture>& thumbnail);
  void SetSelected(bool selected) { SelectedImage->SetActive(selected); }

 private:
  Ref<SceneObject> SelectedImage;
  Ref<Image> ColorImage;  // carries the button
  Ref<Image> ColorBaseShadow, ColorShadow, ColorLight, ColorRainbow;
};

/// A cell of a list of swatches.
class ColorSwitchView final : public Component {
 public:
  static void Describe(Schema<ColorSwitchView>& schema);

  Ref<ColorButtonView> ButtonView;
};

}  // namespace Vantel::Painting::UI
