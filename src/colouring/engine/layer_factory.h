#pragma once

#include <map>
#include <memory>
#include <utility>

#include "colouring/engine/layer.h"
#include "colouring/engine/layer_data.h"
#include "platform/math/color.h"

inline namespace Engine {
class Material;
}

namespace Vantel::Painting {

/// What the tool panel has chosen for the next layer.
struct ToolSettings {
  std::string BrushName;
  LayerData SelectedLayerData;
  Color LayerColor;
  Shared<Texture> SelectedPatternTexture;  // none for plain colour
  float PatternTextureTiling = 1;
  bool ColorInTheLines = false;
  bool stampRotateRandom = false;
  bool stampSizeLarge = false;
};

/// Makes the layers of one page, and keeps the materials that they share.
class LayerFactory final : public DataAsset {
 public:
  static void Describe(Schema<LayerFactory>& schema);

  /// `maskedBrushTexture` is the masking target, whose size is that of the canvas.
  static std::unique_ptr<LayerFactory> Create(Shared<Texture> fillMask, Shared<Texture> maskedBrushTexture);

  /// None, with a logged error, for a tool of a type that makes no layer.
  std::unique_ptr<ILayer> CreateLayer(const ToolSettings& tool);
  Shared<Material> GetBrushMaterial(const Shared<Texture>& brushTexture, const Shared<Texture>& patternTexture);

 private:
  Shared<Material> GetFillPatternMaterial(const Shared<Texture>& patternTexture);
  Shared<Material> MakeRegionMaterial(const Material& original, const Shared<Texture>& texture) const;

  Shared<Material> brushTemplateMaterial;
  Shared<Material> fillMaterialTemplate;
  Shared<Material> maskedBrushMaterialTemplate;

  Shared<Texture> fillMaskTexture;
  Shared<Material> maskedBrushMaterial;
  int renderTextureSize = 0;
  std::map<std::pair<Shared<Texture>, Shared<Texture>>, Shared<Material>> brushMaterials;
  std::map<Shared<Texture>, Shared<Material>> patternFillMaterials;
};

}  // namespace Vantel::Painting
