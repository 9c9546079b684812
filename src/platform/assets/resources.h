#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/future.h"
#include "platform/base/result.h"

inline namespace Engine {

class AssetLibrary;
class AssetSource;

/// Assets live as long as anyone holds them.
template <class T>
using Shared = std::shared_ptr<T>;

/// What an asset type's `Decode` is given.
struct AssetFile {
  std::string_view Text() const { return AsText(bytes); }

  std::string path;  // in lower case, with its extension
  Bytes bytes;
  Shared<AssetLibrary> library;  // for the assets that this one refers to
};

/// An asset type names the extensions of its files and decodes them. `Decode` may run on any thread, and in the asset
/// compiler, so it touches neither the graphics nor the sound device. It may fail by throwing.
template <class T>
concept Asset = requires(const AssetFile& file) {
  std::span<const char* const>(T::kExtensions);
  T::Decode(file);
};

/// Loads assets by path, each once while it is in use. Paths ignore case and may leave out the extension.
class AssetLibrary final : public std::enable_shared_from_this<AssetLibrary> {
 public:
  /// `referenceRoot` is the folder of the source that references between its assets start from.
  static Shared<AssetLibrary> Create(Shared<AssetSource> source, std::string_view referenceRoot = "");

  /// Adds a source whose files hide those of the earlier ones.
  void Mount(Shared<AssetSource> source);

  template <Asset T>
  bool Contains(std::string_view path) const {
    return Locate(path, T::kExtensions).source != nullptr;
  }

  /// The asset, or none: silently when it is missing, with a logged error when it is damaged.
  template <Asset T>
  Shared<T> Load(std::string_view path) {
    return Narrow<T>(LoadOrLog(path, KindOf<T>(), /*keep=*/true));
  }

  /// The same on a worker thread. The asset is freed as soon as nobody holds it.
  template <Asset T>
  Future<Shared<T>> LoadAsync(std::string path) {
    return RunInBackground([self = shared_from_this(), path = std::move(path)] {
      return Narrow<T>(self->LoadOrLog(path, KindOf<T>(), /*keep=*/false));
    });
  }

  /// Every asset of the type under a folder, in the order of their paths.
  template <Asset T>
  std::vector<Shared<T>> LoadAll(std::string_view folder) {
    std::vector<Shared<T>> assets;
    for (const std::string& path : List(folder)) {
      if (Shared<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  /// Follows a reference from one asset to another, here or else in the embedded resources. Throws when it is missing
  /// or damaged.
  template <Asset T>
  Shared<T> Require(std::string_view path) {
    Shared<T> asset = Narrow<T>(Follow(path, KindOf<T>()));
    if (!asset) ThrowWrongType(path, typeid(T));
    return asset;
  }

  /// Frees the assets of every library that nobody holds.
  static void UnloadUnused();

 private:
  struct Kind {
    const std::type_info& type;
    std::span<const char* const> extensions;
    Shared<void> (*decode)(const AssetFile&);
  };
  struct Location {
    Shared<AssetSource> source;
    std::string path;
  };

  // A family of types, such as the data assets, shares the decoder of its base.
  template <class T>
  using Decoded = typename decltype(*T::Decode(std::declval<const AssetFile&>()))::element_type;

  template <class T>
  static Kind KindOf() {
    return {typeid(Decoded<T>), T::kExtensions, [](const AssetFile& file) -> Shared<void> { return *T::Decode(file); }};
  }

  template <class T>
  static Shared<T> Narrow(const Shared<void>& asset) {
    return std::dynamic_pointer_cast<T>(std::static_pointer_cast<Decoded<T>>(asset));
  }

  AssetLibrary() = default;
  [[noreturn]] static void ThrowWrongType(std::string_view path, const std::type_info& wanted);
  std::vector<std::string> List(std::string_view folder) const;
  Location Locate(std::string_view path, std::span<const char* const> extensions) const;
  Shared<void> LoadOrThrow(std::string_view path, const Kind& kind, bool keep);
  Shared<void> LoadOrLog(std::string_view path, const Kind& kind, bool keep);
  Shared<void> Follow(std::string_view path, const Kind& kind);

  std::string referenceRoot;
  mutable std::mutex lock;
  std::vector<Shared<AssetSource>> sources;
  std::map<std::pair<std::string, std::type_index>, std::weak_ptr<void>> loaded;
};

/// The resources embedded in the app: `Resources().Load<Template>("Templates/EventSystem")`.
AssetLibrary& Resources();

/// A file as it is.
struct TextAsset {
  static constexpr std::array kExtensions{".xml", ".json", ".txt", ".srt", ".html"};
  static Result<Shared<TextAsset>> Decode(const AssetFile& file);

  std::string text;
};

}  // namespace Engine
