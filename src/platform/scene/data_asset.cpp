/*
 * Makes data assets from JSON, either from a file of their own or from a value written in place;
 * both ways meet in `FromJson`.
 */
#include "platform/scene/data_asset.h"

#include <filesystem>

#include "platform/base/names.h"
#include "platform/scene/reader.h"
#include "platform/scene/type_list.h"

inline namespace Engine {

Result<Shared<DataAsset>> DataAsset::Decode(const AssetFile& file) {
  Reader reader(*file.library);
  Shared<DataAsset> asset = FromJson(*Json::ParseStrictly(file.Text()), reader, typeid(DataAsset));
  // "items/sword.asset" gives the name "sword".
  asset->assetName = std::filesystem::path(file.path).stem();
  return asset;
}

Shared<DataAsset> DataAsset::FromJson(const Json& json, Reader& reader, const std::type_info& fallback) {
  const std::string type = json.Has("type") ? json["type"].AsText() : FullTypeName(fallback);
  // The cast gives null when the listed type is not derived from `DataAsset`, which the next line
  // refuses.
  Shared<DataAsset> asset = std::dynamic_pointer_cast<DataAsset>(Shared<Tracked>(Types().Make(type)));
  if (!asset) Reader::Refuse("{} is no data asset", type);
  for (const auto& [name, value] : json.AsObject()) {
    if (name != "type") Types().ViewOf(*asset).ReadField(*asset, name, value, reader);
  }
  return asset;
}

}  // namespace Engine
