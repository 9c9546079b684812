#include "core/services/service_container.h"

#include <map>
#include <typeindex>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/scene/scenes.h"

namespace Quorrin::Core {
namespace {

struct Entry {
  Ref<Tracked> provider;
  std::shared_ptr<Tracked> owned;
};

std::map<std::type_index, Entry> collection;

/// Removes the services of a scene's duration when any scene unloads.
class SceneTracker final : public Tracked {
 public:
  SceneTracker() { Scenes::Unloaded().Add({this, &SceneTracker::OnSceneUnloaded}); }

  void Track(const std::type_info& type) { activeSceneCollection.push_back(&type); }

 private:
  void OnSceneUnloaded(const std::string& scene) {
    for (const std::type_info* type : std::exchange(activeSceneCollection, {})) ServiceContainer::RemoveService(*type);
  }

  std::vector<const std::type_info*> activeSceneCollection;
};

}  // namespace

void ServiceContainer::Add(const std::type_info& type, Ref<Tracked> provider, std::shared_ptr<Tracked> owned) {
  collection[type] = {std::move(provider), std::move(owned)};
}

Ref<Tracked> ServiceContainer::Get(const std::type_info& type) {
  const auto entry = collection.find(type);
  if (entry != collection.end()) return entry->second.provider;
  Log::Warning("No service exists for type {}", FullTypeName(type));
  return nullptr;
}

void ServiceContainer::RemoveService(const std::type_info& type) {
  if (collection.erase(type) == 0) Log::Warning("No service of type {} to remove", FullTypeName(type));
}

void ServiceContainer::RemoveServiceOnSceneEnd(const std::type_info& type) {
  static SceneTracker sceneTracker;
  sceneTracker.Track(type);
}

}  // namespace Quorrin::Core
