#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace Vantel::Core {

/// Gives the renderers of a template their baked lighting when an instance is made: each gets its map, with its place
/// in it, as the property "_Lightmap", which the shader "Vantel/Lightmapped" reads.
class TemplateLightmapData final : public Component {
 public:
  static void Describe(Schema<TemplateLightmapData>& schema);

 private:
  struct RendererInfo {
    static void Describe(Schema<RendererInfo>& schema);

    Ref<Renderer> renderer;
    int lightmapIndex = 0;
    Vec4 lightmapOffsetScale{1, 1, 0, 0};  // the scale, then the offset
  };

  void OnCreated() override;

  std::vector<RendererInfo> _rendererInfos;
  std::vector<Shared<Texture>> _lightmaps;
};

}  // namespace Vantel::Core
