/*
 * Turns the tool panel's settings into a layer ready to be painted with. Create copies the stored
 * templates into a factory for one page, and CreateLayer then picks the layer type, its material
 * and, for colouring in the lines, a masking wrapper. Brush and fill materials are made when first
 * needed and shared by later layers with the same textures.
 */
#include "colouring/engine/layer_factory.h"

#include "colouring/engine/region_layers.h"
#include "platform/base/log.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"

namespace Vantel::Painting {
namespace {

constexpr char layerFactoryAssetPath[] = "PaintingDataAssets/LayerFactory";

// Multipliers of a stamp's size, one for each of the two sizes that a pattern can ask for.
struct StampFactors {
  float small, large;
};
constexpr StampFactors kFreeStamp{0.8f, 1.3f};
constexpr StampFactors kMaskedStamp{0.75f, 1.25f};

// A large stamp gets 1.25 when it is kept in the lines and 1.3 when it is not.
float StampFactor(const ToolSettings& tool) {
  const StampFactors& factors = tool.ColorInTheLines ? kMaskedStamp : kFreeStamp;
  return tool.stampSizeLarge ? factors.large : factors.small;
}

}  // namespace

void LayerFactory::Describe(Schema<LayerFactory>& schema) {
  schema.Field("brushTemplateMaterial", &LayerFactory::brushTemplateMaterial);
  schema.Field("fillMaterialTemplate", &LayerFactory::fillMaterialTemplate);
  schema.Field("maskedBrushMaterialTemplate", &LayerFactory::maskedBrushMaterialTemplate);
}

std::unique_ptr<LayerFactory> LayerFactory::Create(Shared<Texture> fillMask, Shared<Texture> maskedBrushTexture) {
  // A factory of its own for each page, so that no page's pictures stay behind in the stored one.
  const Shared<LayerFactory> stored = Resources().Require<LayerFactory>(layerFactoryAssetPath);
  // The templates are shared with the stored asset, but are only copied from here on, so textures
  // are set on the copies.
  auto factory = std::make_unique<LayerFactory>();
  factory->brushTemplateMaterial = stored->brushTemplateMaterial;
  factory->fillMaterialTemplate = stored->fillMaterialTemplate;
  factory->fillMaskTexture = std::move(fillMask);
  // MakeRegionMaterial reads fillMaskTexture, so that has to be set first.
  factory->maskedBrushMaterial = factory->MakeRegionMaterial(*stored->maskedBrushMaterialTemplate, maskedBrushTexture);
  factory->renderTextureSize = maskedBrushTexture->Height();
  return factory;
}

std::unique_ptr<ILayer> LayerFactory::CreateLayer(const ToolSettings& tool) {
  const LayerData& data = tool.SelectedLayerData;
  // White stands in for a missing pattern, so every material has a pattern texture and the caches
  // have a key for plain colour.
  const Shared<Texture>& pattern = tool.SelectedPatternTexture ? tool.SelectedPatternTexture : Texture::White();

  std::unique_ptr<Brush> brush;
  switch (data.layerType) {
    case LayerType::Brush:
      brush = std::make_unique<Brush>(
          data, Paint{GetBrushMaterial(data.texture, pattern), tool.LayerColor, tool.PatternTextureTiling},
          renderTextureSize);
      break;
    case LayerType::Stamp:
      // A stamp is painted in white and ignores LayerColor and the tiling.
      brush = std::make_unique<Stamp>(data, Paint{GetBrushMaterial(data.texture, pattern), kWhite}, renderTextureSize,
                                      tool.stampRotateRandom, StampFactor(tool));
      break;
    case LayerType::Eraser:
      // Returns at once, so the eraser is never wrapped in a mask, even with ColorInTheLines set.
      // It also ignores the chosen pattern.
      return std::make_unique<Brush>(data, Paint{GetBrushMaterial(data.texture, Texture::White()), kWhite},
                                     renderTextureSize);
    case LayerType::FillTool:
      // A fill has its own region and needs no masking wrapper either.
      return std::make_unique<FillLayer>(Region(GetFillPatternMaterial(pattern), fillMaskTexture), tool.LayerColor);
    default:
      // MaskedBrush ends up here. Callers must test for null before LayerStack::Push, which
      // dereferences the layer.
      Log::Error("Invalid brush type {}", EnumName(data.layerType));
      return nullptr;
  }
  // Only brushes and stamps get this far.
  if (!tool.ColorInTheLines) return brush;
  return std::make_unique<MaskedBrushLayer>(std::move(brush), Region(maskedBrushMaterial, fillMaskTexture));
}

Shared<Material> LayerFactory::GetBrushMaterial(const Shared<Texture>& brushTexture,
                                                const Shared<Texture>& patternTexture) {
  // The lookup inserts an empty entry for a new pair, and the reference lets the code below fill
  // it in place. Colour and tiling are not part of the key, as they travel in Paint.
  Shared<Material>& material = brushMaterials[{brushTexture, patternTexture}];
  if (!material) {
    material = brushTemplateMaterial->Copy();
    material->SetMainTexture(brushTexture);
    material->SetTexture("_PatternTex", patternTexture);
  }
  return material;
}

Shared<Material> LayerFactory::GetFillPatternMaterial(const Shared<Texture>& patternTexture) {
  Shared<Material>& material = patternFillMaterials[patternTexture];
  if (!material) material = MakeRegionMaterial(*fillMaterialTemplate, patternTexture);
  return material;
}

// The fill mask goes into every region material, whether for fills or for masked brushes; only the
// main texture differs.
Shared<Material> LayerFactory::MakeRegionMaterial(const Material& original, const Shared<Texture>& texture) const {
  Shared<Material> material = original.Copy();
  material->SetMainTexture(texture);
  material->SetTexture("_FillMask", fillMaskTexture);
  return material;
}

}  // namespace Vantel::Painting
