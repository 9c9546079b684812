#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/scene/scenes.h"

inline namespace Engine {

/// A scene or template that the asset compiler has built, for rules to look at. No hook has run, nothing is active in
/// it, and every texture is one pixel. The embedded resources can be loaded.
struct SceneCheck {
  /// Inactive ones too.
  template <class T>
  std::vector<Ref<T>> Components() const {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : scene.Roots()) {
      for (Ref<T>& component : root->GetComponentsInChildren<T>(Inactive::Include)) found.push_back(component);
    }
    return found;
  }

  /// Fails the build with this message after the file's name.
  template <class... Args>
  void Report(fmt::format_string<Args...> format, Args&&... args) {
    faults.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  const Scene& scene;
  std::string path;     // the resource path in lower case, with its extension
  std::string package;  // empty for an embedded file
  std::vector<std::string> faults;
};

/// What a folder demands of scenes beyond their schemas. It is called for every scene and template.
using SceneRule = void (*)(SceneCheck& check);

}  // namespace Engine
