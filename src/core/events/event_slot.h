#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/delegate.h"

namespace Quorrin::Events {

/// Listeners in the order in which they were added. The list may change while it is being called.
template <class... Args>
class ListenerList {
 public:
  void Add(Delegate<Args...> listener) {
    if (runningCalls == 0) std::erase_if(m_actions, [](const auto& action) { return !action; });
    m_actions.push_back(std::move(listener));
  }

  void Remove(const Delegate<Args...>& listener) {
    const auto found = std::find(m_actions.begin(), m_actions.end(), listener);
    if (found != m_actions.end()) m_actions.erase(found);
  }

  void Call(const Args&... args) {
    const Running running{++runningCalls};
    for (size_t position = 0; position < m_actions.size(); ++position) m_actions[position](args...);
  }

 private:
  struct Running {
    ~Running() { --calls; }
    int& calls;
  };

  std::vector<Delegate<Args...>> m_actions;
  int runningCalls = 0;  // Listeners whose owner is gone are swept out only between calls, so that none is skipped.
};

template <class... Args>
class IEventRegister;

/// The listeners' view of an `EventSlot`. A listener that is added twice is called twice, and must be removed twice.
template <>
class IEventRegister<> {
 public:
  void AddListener(Delegate<> listener) { plainListeners.Add(std::move(listener)); }
  void RemoveListener(const Delegate<>& listener) { plainListeners.Remove(listener); }

 protected:
  ~IEventRegister() = default;
  void Notify() { plainListeners.Call(); }

 private:
  ListenerList<> plainListeners;
};

/// An event with arguments also takes listeners that want none.
template <class... Args>
class IEventRegister : public IEventRegister<> {
 public:
  using IEventRegister<>::AddListener;
  using IEventRegister<>::RemoveListener;
  void AddListener(Delegate<Args...> listener) { typedListeners.Add(std::move(listener)); }
  void RemoveListener(const Delegate<Args...>& listener) { typedListeners.Remove(listener); }

 protected:
  ~IEventRegister() = default;
  void Notify(const Args&... args) {
    IEventRegister<>::Notify();
    typedListeners.Call(args...);
  }

 private:
  ListenerList<Args...> typedListeners;
};

/// The owner's view of an `EventSlot`.
template <class... Args>
class IEventTrigger {
 public:
  virtual void Trigger(const Args&... args) = 0;

 protected:
  ~IEventTrigger() = default;
};

/// The app's event. Its owner keeps the slot, and hands out the listeners' view of it:
///
///     IEventRegister<int>& Scored() { return scored; }
///     EventSlot<int> scored;
///
///     game->Scored().AddListener({this, &Scoreboard::OnScored});
template <class... Args>
class EventSlot final : public IEventRegister<Args...>, public IEventTrigger<Args...> {
 public:
  /// Calls the listeners without arguments, then the others. One that is added meanwhile is called too; removing one
  /// that has been called skips the next. An exception ends the trigger and reaches the caller.
  void Trigger(const Args&... args) override { this->Notify(args...); }

  /// Calls only the listeners that want no arguments.
  template <class = void>
  void Trigger() {
    IEventRegister<>::Notify();
  }
};

}  // namespace Quorrin::Events

// Nearly every component has events, so these two need no prefix.
using Quorrin::Events::EventSlot;
using Quorrin::Events::IEventRegister;
