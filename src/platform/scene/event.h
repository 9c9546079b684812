#pragma once

#include <any>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/log.h"
#include "platform/scene/type_list.h"

inline namespace Engine {

/// The calls that a scene file binds to an event.
class SceneCalls {
 public:
  /// `passed` is the type that the event passes on, if any.
  void Read(const Json& json, Reader& reader, const std::type_info* passed);
  void CopyFrom(const SceneCalls& other, const Copier& copier);
  void Run(const std::any& passed) const;
  bool IsEmpty() const { return calls.empty(); }

 private:
  struct Call {
    Ref<Tracked> target;
    BoundMethod method;
    std::any constant;
  };

  std::vector<Call> calls;
};

/// A list of listeners, to which a scene file can add calls when the event is a field. Those run first. An exception
/// is logged and ends that listener's call alone; changes to the list count from the next `Raise`.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<Args...>;

  void Add(Listener listener) {
    std::erase_if(listeners, [](const Listener& old) { return !old; });
    listeners.push_back(std::move(listener));
  }
  void Remove(const Listener& listener) { std::erase(listeners, listener); }
  /// Leaves the calls of the scene file.
  void Clear() { listeners.clear(); }

  void Raise(Args... args) const {
    const std::vector<Listener> snapshot = listeners;
    if constexpr (sizeof...(Args) == 1) {
      if (!sceneCalls.IsEmpty()) sceneCalls.Run(std::any(args...));
    } else {
      sceneCalls.Run({});
    }
    for (const Listener& listener : snapshot) Guarded([&] { listener(args...); });
  }

  // As a field.
  void ReadFrom(const Json& json, Reader& reader) {
    const std::type_info* const passed[] = {&typeid(Args)..., nullptr};
    sceneCalls.Read(json, reader, sizeof...(Args) == 1 ? passed[0] : nullptr);
  }
  void CopyFrom(const Event& other, const Copier& copier) { sceneCalls.CopyFrom(other.sceneCalls, copier); }

 private:
  SceneCalls sceneCalls;
  std::vector<Listener> listeners;
};

}  // namespace Engine
