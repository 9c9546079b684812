/*
 * Looks up a layer's number by name, parsing "Layers.json" on each call; a missing file counts as
 * having no layers.
 */
#include "platform/scene/layers.h"

#include "platform/assets/resources.h"
#include "platform/base/json.h"

inline namespace Engine {

std::optional<int> FindLayer(std::string_view name) {
  const auto file = Resources().Load<TextAsset>("Layers.json");
  const Json layers = file ? *Json::Parse(file->text) : Json();
  return layers.Has(name) ? std::optional(layers[name].AsInt()) : std::nullopt;
}

}  // namespace Engine
