#pragma once

#include <optional>
#include <vector>

#include "colouring/engine/layer_factory.h"
#include "colouring/screen/swatch_views.h"

inline namespace Engine {
class Template;
}

namespace Vantel::Painting {
class PaintingManager;
}

namespace Vantel::Painting::UI {

/// The tool panel's lists of tools, colours, and patterns or stamps. What is picked goes to the painting engine.
class ToolPicker final : public Component {
 public:
  static void Describe(Schema<ToolPicker>& schema);

  /// Fills the lists, and picks the first tool with the magic colour, which paints with `baseArt`.
  void Build(Ref<PaintingManager> engine, Shared<Texture> baseArt);

  /// While the guided tutorial runs, only the tutorial itself can change the tool.
  void SwitchBrush(int index);
  void SwitchBrushColor(int index);
  void SwitchPatternTexture(int index);

  /// Picks what the tutorial's current step calls for.
  void TutorialSwitchBrushAndColor();

  /// Set before `Build`, it leaves out the fill and the magic colour, for a picture without regions or colours.
  bool scannedPictureLayout = false;

 private:
  void CreateBrushesSwatch();
  void CreateColorSwatch();
  void CreatePatternTextureSwatch(const LayerDescriptor& brush);
  void DestroyPatternTextureSwatch();
  Ref<ColorButtonView> CreateButton(const Shared<Template>& swatch, const Ref<SceneObject>& list, int index,
                                    void (ToolPicker::*pick)(int));
  void OfferPatterns(const LayerDescriptor& brush, bool isNewBrush);
  void OfferColors();

  ToolSettings& Tool();
  LayerDescriptor& SelectedBrush() { return brushes.at(selectedBrush.value()); }

  // The containers of the three lists. The pattern list is shown and hidden through its parent.
  Ref<SceneObject> brushScrollView, colorScrollView, patternTextureScrollView;
  Shared<Template> brushViewTemplate, colorSwatchTemplate, stampSwatchTemplate;

  Ref<PaintingManager> paintingManager;
  Shared<Texture> baseArtTexture;
  Shared<ColorTemplates> colorTemplates;
  std::vector<LayerDescriptor> brushes;  // copies, since a stamp tool keeps its picture in its own record
  std::vector<Ref<BrushView>> brushViews;
  std::vector<Ref<ColorButtonView>> colorButtonViews, textureButtonViews;

  std::optional<int> selectedBrush;
  Color latestColor;
  bool IsMagicColorSelected = false;
  bool isTutorialSelectBrush = true;
  bool isInitBrushAndColor = true;  // the first picks are silent
};

}  // namespace Vantel::Painting::UI
