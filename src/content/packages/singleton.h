#pragma once

#include "platform/base/names.h"
#include "platform/scene/scenes.h"

namespace AssetBundles {

/// The base of a component that exists once for the whole run. Unlike the services' singleton, it adopts one that a
/// scene holds, and is never made again once it has been destroyed. Main thread only.
template <class T>
class Singleton : public Component {
 public:
  /// False once the component has been destroyed, which it is when the app quits.
  static Ref<T> Instance() {
    if (_applicationIsQuitting) {
      Log::Warning(
          "Singleton Warning: Instance '{}' already destroyed on application quit!Execution ignored - returning null",
          FullTypeName(typeid(T)));
      return nullptr;
    }
    if (!_instance) _instance = FindOrCreate();
    return _instance;
  }

 protected:
  void OnDestroyed() override { _applicationIsQuitting = true; }

 private:
  static Ref<T> FindOrCreate() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    if (found.empty()) {
      const Ref<SceneObject> holder = SceneObject::Create("~" + FullTypeName(typeid(T)));
      holder->KeepAcrossScenes();
      Log::Info("Singleton Info: Created {} on {}", FullTypeName(typeid(T)), holder->Name());
      return holder->AddComponent<T>();
    }
    if (found.size() > 1) {
      Log::Error("Singleton Error: Instance already exists!There should never be more than 1 Singleton instance!");
    } else {
      Log::Info("Singleton Info: Using instance already created {}", found.front()->Object()->Name());
    }
    return found.front();
  }

  static inline Ref<T> _instance;
  static inline bool _applicationIsQuitting = false;
};

}  // namespace AssetBundles
