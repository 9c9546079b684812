#pragma once

#include "platform/base/names.h"
#include "platform/scene/scenes.h"

namespace Ozzet {

/// The base of a partner service, which is found or made at its first use. It goes with its scene, unless `OnInit`
/// keeps its object across loads.
template <class T>
class OzzetSingleton : public Component {
 public:
  /// The one that the loaded scenes hold; else a new one on an object named after the class, whose `OnInit` has run.
  static Ref<T> Get() {
    Ref<T>& instance = Kept();
    if (!instance) instance = FindComponent<T>();
    if (!instance) {
      instance = SceneObject::Create(ShortTypeName(typeid(T)))->template AddComponent<T>();
      Hooks().OnInit();
    }
    return instance;
  }

  static bool Visible() { return Kept() && Kept()->Object()->IsActiveInHierarchy(); }

  /// Showing makes the instance when there is none; hiding does not.
  static void SetVisible(bool visible) {
    if (!visible && !Kept()) return;
    Get()->Object()->SetActive(visible);
    visible ? Hooks().OnShow() : Hooks().OnHide();
  }

  /// Destroys the instance, and leaves its object. A subclass destroys other things with `Engine::Destroy`.
  virtual void Destroy() { Engine::Destroy(Ref<Component>(Kept())); }

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  static Ref<T>& Kept() {
    static Ref<T> mInstance;
    return mInstance;
  }

  static OzzetSingleton& Hooks() { return *Kept(); }
};

}  // namespace Ozzet
