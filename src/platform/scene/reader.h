#pragma once

#include <fmt/format.h>

#include <string_view>
#include <unordered_map>

#include "platform/assets/resources.h"
#include "platform/base/json.h"
#include "platform/base/ref.h"

inline namespace Engine {

class Scene;
class SceneObject;

/// What a value in a file is read against: the assets that it may name, and the object that its paths start from.
class Reader {
 public:
  explicit Reader(AssetLibrary& assets, SceneObject* holder = nullptr) : assets(assets), holder(holder) {}

  AssetLibrary& Assets() const { return assets; }

  /// The object at a path (see docs/scenes.md). Throws when there is none, or more than one.
  SceneObject& FindObject(std::string_view path) const;
  /// The object at the path if `accepts` takes it, else its first such component, or the one that "@" chooses.
  Tracked& FindTarget(std::string_view path, bool (*accepts)(Tracked&), const std::type_info& wanted) const;

  template <class... Args>
  [[noreturn]] static void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
  }

  /// Puts a place in front of what `read` throws, so that an error tells the whole way to it.
  template <class Read>
  static void Within(std::string_view place, Read&& read) {
    try {
      read();
    } catch (const std::exception& error) {
      RefuseAt(place, error);
    }
  }

 private:
  [[noreturn]] static void RefuseAt(std::string_view place, const std::exception& error);

  AssetLibrary& assets;
  SceneObject* holder;
};

/// While a subtree is copied, turns references into the original into references into the copy.
class Copier {
 public:
  void Pair(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }

  template <class T>
  Ref<T> Map(const Ref<T>& original) const {
    Tracked* copy = CopyOf(dynamic_cast<const Tracked*>(original.Get()));
    return copy ? dynamic_cast<T*>(copy) : original;
  }

 private:
  Tracked* CopyOf(const Tracked* original) const;

  std::unordered_map<const Tracked*, Tracked*> copies;
};

}  // namespace Engine
