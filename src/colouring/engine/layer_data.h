#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/scene/data_asset.h"

inline namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Vantel::Painting {

/// `MaskedBrush` makes no layer: staying in the lines is a setting, not a tool.
enum class LayerType { Brush, Stamp, Eraser, FillTool, MaskedBrush };

/// How a tool paints. Lengths are in thousandths of the canvas side.
struct LayerData {
  static void Describe(Schema<LayerData>& schema);

  Shared<Texture> texture;  // the brush shapes side by side, or the stamp's picture
  LayerType layerType = LayerType::Brush;
  float size = 0;
  float spacing = 0;           // between the dabs of a stroke
  float pressureModifier = 0;  // the share of the size that follows the pen's pressure
  int subTextureCount = 1;     // brush shapes in the texture
};

/// The patterns or stamps that a tool offers.
class PatternTextureData final : public DataAsset {
 public:
  struct PatternTextureValues {
    static void Describe(Schema<PatternTextureValues>& schema);

    // Both lie below "Textures/Painting/". Without a thumbnail the swatch shows the picture itself.
    std::string texturePath;
    std::string thumbnailPath;
    float tiling = 1;  // repeats across the canvas
    bool stampRotateRandom = false;
    bool stampSizeLarge = false;
  };

  static void Describe(Schema<PatternTextureData>& schema);

  /// In the order of the swatches.
  const std::vector<PatternTextureValues>& GetPatternTextures();

 private:
  bool invertList = false;
  std::vector<PatternTextureValues> textureValues;
  std::optional<std::vector<PatternTextureValues>> patternTextures;
};

/// A tool as the tool panel offers it.
struct LayerDescriptor {
  static void Describe(Schema<LayerDescriptor>& schema);

  std::string name;
  Shared<Sprite> defaultIcon;
  Shared<Sprite> selectedIcon;
  LayerData layerData;
  Shared<PatternTextureData> patternTextureData;  // none for a tool that takes plain colours
  bool allowMagicColor = true;
  // Clips of "Audio/SFX/". Empty stands for the system's sound.
  std::string customSelectSFX;
  std::string customColorSelectSFX;
};

class LayerDescriptorCollection final : public DataAsset {
 public:
  static void Describe(Schema<LayerDescriptorCollection>& schema);

  std::vector<LayerDescriptor> Layers;  // in the order of the buttons
};

}  // namespace Vantel::Painting
