#pragma once

#include <concepts>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/messaging/simple_broadcast.h"
#include "platform/base/delegate.h"

namespace Quorrin::Messaging {

/// The event is null when the dispatch carries none, and lives only for the call.
using EventListener = Delegate<EventSystem::SimpleEvent*>;
using Message = std::shared_ptr<SimpleBroadcast>;

/// An event's number, or its name in place of the number.
struct EventId {
  EventId(int number) : value(number) {}
  template <std::convertible_to<std::string_view> Text>
  EventId(const Text& name) : value(Hash(name)) {}

  /// Stable for a run. The name is remembered for `NameOf`.
  static int Hash(std::string_view name);
  /// The first name that gave this number; empty when none did.
  static std::string NameOf(int number);

  int value;
};

namespace EventSystem {

/// Listeners by event id. An id without listeners has no entry.
class EventDispatcher final {
 public:
  using Listeners = std::map<int, std::vector<EventListener>>;

  void RegisterEvent(EventId id, EventListener listener);
  /// Drops the listeners that the id had.
  void RegisterSingleEvent(EventId id, EventListener listener);
  void UnregisterEvent(EventId id, const EventListener& listener);
  /// Calls those who listen when it begins, in order, whoever comes or goes meanwhile.
  void DispatchEvent(EventId id, SimpleEvent* event);
  void Clear() { m_EventList.clear(); }

  const Listeners& EventList() const { return m_EventList; }

 private:
  Listeners m_EventList;
};

}  // namespace EventSystem

namespace QueuedMessage {

using MessageQueue = std::deque<Message>;

}  // namespace QueuedMessage

/// A queue of messages for whoever reads it next, and events for whoever listens now.
class Channel final {
 public:
  explicit Channel(std::string name = "unnamed") : m_Name(std::move(name)) {}

  const std::string& Name() const { return m_Name; }

  void QueueMessage(Message message) { m_MessageQueue.push_back(std::move(message)); }
  bool HasQueuedItens() const { return !m_MessageQueue.empty(); }
  /// The oldest message. Throws `std::logic_error` when there is none.
  Message Dequeue();

  void RegisterEvent(EventId id, EventListener listener);
  void RegisterSingleEvent(EventId id, EventListener listener);
  void UnregisterEvent(EventId id, const EventListener& listener);
  void DispatchEvent(EventId id, EventSystem::SimpleEvent* event = nullptr);
  const EventSystem::EventDispatcher::Listeners& EventList() const { return m_EventDispatcher.EventList(); }

  /// Drops the listeners and the messages.
  void ClearChannel();

 private:
  std::string m_Name;
  EventSystem::EventDispatcher m_EventDispatcher;
  QueuedMessage::MessageQueue m_MessageQueue;
};

}  // namespace Quorrin::Messaging

/// Lets a debugging tool watch all channels: it hears each listener that has run, and an empty one when they change.
struct MessagingExplorerHelper {
  static void Invoke(const Quorrin::Messaging::EventListener& listener = {}) { m_ActionCaller(listener); }

  static inline Delegate<const Quorrin::Messaging::EventListener&> m_ActionCaller;
};
