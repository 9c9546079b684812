#pragma once

#include "platform/assets/resources.h"
#include "platform/base/ref.h"

inline namespace Engine {

class Json;
class Reader;
template <class T>
class Schema;

/// The base of described data that lives in a file of its own, `{"type": "Name", ...fields}`, or is written in place
/// where a `Shared` field names it. The type must be listed.
class DataAsset : public Tracked {
 public:
  static constexpr std::array kExtensions{".asset"};
  static Result<Shared<DataAsset>> Decode(const AssetFile& file);
  /// `fallback` is the type to make when the value names none. Throws for a bad value.
  static Shared<DataAsset> FromJson(const Json& json, Reader& reader, const std::type_info& fallback);

  /// The file's name in lower case without folder and extension; empty for one written in place.
  const std::string& AssetName() const { return assetName; }

 private:
  std::string assetName;
};

}  // namespace Engine
