/*
 * Binds the fields of the tool and pattern data to named schema entries, and works out the order
 * in which a tool's patterns are offered. The stored list stays as it was described; the ordered
 * one is a copy made on first request.
 */
#include "colouring/engine/layer_data.h"

#include <algorithm>

#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"

namespace Vantel::Painting {

// The names are plain strings, so renaming a member leaves its schema name as it was.
void LayerData::Describe(Schema<LayerData>& schema) {
  schema.Field("texture", &LayerData::texture);
  schema.Field("layerType", &LayerData::layerType);
  schema.Field("size", &LayerData::size);
  schema.Field("spacing", &LayerData::spacing);
  schema.Field("pressureModifier", &LayerData::pressureModifier);
  schema.Field("subTextureCount", &LayerData::subTextureCount);
}

void PatternTextureData::PatternTextureValues::Describe(Schema<PatternTextureValues>& schema) {
  schema.Field("texturePath", &PatternTextureValues::texturePath);
  schema.Field("thumbnailPath", &PatternTextureValues::thumbnailPath);
  schema.Field("tiling", &PatternTextureValues::tiling);
  schema.Field("stampRotateRandom", &PatternTextureValues::stampRotateRandom);
  schema.Field("stampSizeLarge", &PatternTextureValues::stampSizeLarge);
}

// The ordered copy, patternTextures, is left out because it is derived from these two fields.
void PatternTextureData::Describe(Schema<PatternTextureData>& schema) {
  schema.Field("invertList", &PatternTextureData::invertList);
  schema.Field("textureValues", &PatternTextureData::textureValues);
}

// The reference points into this asset, so it must not outlive it. An empty list is cached too,
// since the test is whether the optional is set and not whether it has entries.
const std::vector<PatternTextureData::PatternTextureValues>& PatternTextureData::GetPatternTextures() {
  if (!patternTextures) {
    // Copied once: later changes to textureValues or invertList do not show. With invertList, A,
    // B, C is offered as C, B, A.
    patternTextures = textureValues;
    if (invertList) std::ranges::reverse(*patternTextures);
  }
  return *patternTextures;
}

void LayerDescriptor::Describe(Schema<LayerDescriptor>& schema) {
  schema.Field("name", &LayerDescriptor::name);
  schema.Field("defaultIcon", &LayerDescriptor::defaultIcon);
  schema.Field("selectedIcon", &LayerDescriptor::selectedIcon);
  schema.Field("layerData", &LayerDescriptor::layerData);
  schema.Field("patternTextureData", &LayerDescriptor::patternTextureData);
  schema.Field("allowMagicColor", &LayerDescriptor::allowMagicColor);
  schema.Field("customSelectSFX", &LayerDescriptor::customSelectSFX);
  schema.Field("customColorSelectSFX", &LayerDescriptor::customColorSelectSFX);
}

void LayerDescriptorCollection::Describe(Schema<LayerDescriptorCollection>& schema) {
  schema.Field("Layers", &LayerDescriptorCollection::Layers);
}

}  // namespace Vantel::Painting
