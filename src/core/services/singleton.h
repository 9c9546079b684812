#pragma once

#include <typeinfo>

#include "core/events/event_slot.h"
#include "platform/scene/component.h"

namespace Quorrin::Core {

/// A component with a set-up that runs once, when it is created.
class SingletonBase : public Component {
 public:
  /// Does nothing once it has run.
  void Initialize();
  bool IsInitialized() const { return isInitialized; }
  /// Lets the next `Initialize` run the set-up again.
  void ResetIsInitialized() { isInitialized = false; }
  /// Raised after the set-up.
  IEventRegister<>& Initialized() { return initialized; }

 protected:
  /// An empty object named "(Singleton) " and the type, which lives through scene loads.
  static Ref<SceneObject> CreateHolder(const std::type_info& type);

  /// It must not ask for the `Instance` of its own class, which is not recorded yet.
  virtual void OnInitialize() {}
  void OnCreated() override { Initialize(); }

 private:
  bool isInitialized = false;
  EventSlot<> initialized;
};

/// The base of a service that exists once for the whole run: `class Clock final : public Singleton<Clock>`.
/// One that is placed in a scene sets itself up too, but does not become the instance.
template <class T, class Base = SingletonBase>
class Singleton : public Base {
 public:
  /// Made and set up at the first call, and again after it was destroyed.
  static Ref<T> Instance() {
    static Ref<T> instance;
    if (!instance) instance = Base::CreateHolder(typeid(T))->template AddComponent<T>();
    return instance;
  }
};

}  // namespace Quorrin::Core
