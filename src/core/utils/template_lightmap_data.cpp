/*
 * Hands each listed renderer its lightmap and its place in that map when the component is created.
 * `Describe` ties the field names to the members, and `OnCreated` relies on these being filled by
 * then.
 */
#include "core/utils/template_lightmap_data.h"

#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"

namespace Vantel::Core {

void TemplateLightmapData::RendererInfo::Describe(Schema<RendererInfo>& schema) {
  schema.Field("renderer", &RendererInfo::renderer);
  schema.Field("lightmapIndex", &RendererInfo::lightmapIndex);
  schema.Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void TemplateLightmapData::Describe(Schema<TemplateLightmapData>& schema) {
  schema.Field("_rendererInfos", &TemplateLightmapData::_rendererInfos);
  schema.Field("_lightmaps", &TemplateLightmapData::_lightmaps);
}

void TemplateLightmapData::OnCreated() {
  const PropertyId lightmap = "_Lightmap";
  for (const RendererInfo& info : _rendererInfos) {
    // Several renderers may share one map. An index outside the list, -1 included, makes `at`
    // throw, and the renderers after it get nothing.
    info.renderer->Properties().SetTexture(lightmap, _lightmaps.at(info.lightmapIndex));
    info.renderer->Properties().SetVector(lightmap.Placement(), info.lightmapOffsetScale);
  }
}

}  // namespace Vantel::Core
