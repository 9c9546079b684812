#pragma once

#include <string>
#include <vector>

#include "platform/base/future.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

inline namespace Engine {

class SceneFile;

/// A set of root objects, which it owns. Nothing in it is active until it is loaded.
class Scene final {
 public:
  explicit Scene(std::string name, bool loaded = false) : name(std::move(name)), loaded(loaded) {}

  const std::string& Name() const { return name; }
  bool IsLoaded() const { return loaded; }
  std::vector<Ref<SceneObject>> Roots() const;

  // For the engine.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedRoots() const { return roots; }
  SceneObject& Add(std::unique_ptr<SceneObject> root);
  void TakeRootsOf(Scene& other);

 private:
  friend class SceneObject;

  std::string name;
  bool loaded;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

enum class LoadMode { Single, Additive };

namespace Scenes {

/// The names in the resource "Scenes/SceneList.json", in order. A scene's file is "Scenes/" + its name.
std::vector<std::string> Names();

/// The scene that new objects go to. Before the first load its name is empty.
Scene& Active();
/// Where the objects live that are kept across loads.
Scene& Persistent();
/// The roots of all loaded scenes in the order of loading, then the persistent ones.
std::vector<Ref<SceneObject>> AllRoots();

/// Loads at the end of this frame. The future tells whether it worked; a scene whose file is missing or damaged is
/// logged and leaves everything as it was. A single load destroys the old scenes before it builds the new one, so that
/// the two are never in memory together, and one that does not fit its schemas leaves an empty scene of its name.
Future<bool> Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// The same once the file has been read on a worker thread.
Future<bool> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
/// The same for a scene out of a package.
Future<bool> Load(Shared<SceneFile> file, std::string name, LoadMode mode);

/// Raised with the scene's name after its objects are gone, and before the next is built.
Event<const std::string&>& Unloaded();
/// These two come after the new scene's created hooks and before its start hooks.
Event<const std::string&, const std::string&>& ActiveChanged();
Event<const std::string&>& Loaded();
/// Game seconds since the last single load built its scene, or since the start before one; an additive load leaves it.
/// Its created hooks see 0, and its first frame one frame's time.
double SinceLoaded();

// For the frame loop. `betweenScenes` runs after a single load has destroyed the old scenes, to free what they held.
void RunRequestedLoads(const Delegate<>& betweenScenes = nullptr);
void DestroyEverything();

}  // namespace Scenes

// Searches over all loaded scenes. They pass over what is to be destroyed at the end of the frame.

namespace Scenes {
template <class T>
bool IsPassedOver(const T& found) {
  if constexpr (std::derived_from<T, Component>) {
    return found.Object()->IsBeingDestroyed();
  } else {
    const auto* component = dynamic_cast<const Component*>(&found);
    return component && component->Object()->IsBeingDestroyed();
  }
}
}  // namespace Scenes

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    if (!root->IsActive() && inactive == Inactive::Skip) continue;
    for (Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) {
      if (!Scenes::IsPassedOver(*component)) found.push_back(std::move(component));
    }
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    if (!root->IsActive() && inactive == Inactive::Skip) continue;
    Ref<T> component = root->GetComponentInChildren<T>(inactive);
    if (component && Scenes::IsPassedOver(*component)) {
      component = nullptr;
      for (Ref<T>& each : root->GetComponentsInChildren<T>(inactive)) {
        if (!Scenes::IsPassedOver(*each)) {
          component = std::move(each);
          break;
        }
      }
    }
    if (component) return component;
  }
  return nullptr;
}

/// The first active object of a name, or whose path ends in "Parent/Name".
Ref<SceneObject> FindObject(std::string_view name);
/// Active ones only.
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

}  // namespace Engine
