#include "core/messaging/channel.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Quorrin::Messaging {
namespace {

std::map<int, std::string> hashBackups;

}  // namespace

int EventId::Hash(std::string_view name) {
  const auto number = static_cast<int>(std::hash<std::string_view>{}(name));
  hashBackups.try_emplace(number, name);
  return number;
}

std::string EventId::NameOf(int number) {
  const auto found = hashBackups.find(number);
  return found == hashBackups.end() ? std::string() : found->second;
}

namespace EventSystem {

void EventDispatcher::RegisterEvent(EventId id, EventListener listener) {
  m_EventList[id.value].push_back(std::move(listener));
  MessagingExplorerHelper::Invoke();
}

void EventDispatcher::RegisterSingleEvent(EventId id, EventListener listener) {
  m_EventList.erase(id.value);
  RegisterEvent(id, std::move(listener));
}

void EventDispatcher::UnregisterEvent(EventId id, const EventListener& listener) {
  const auto entry = m_EventList.find(id.value);
  if (entry == m_EventList.end()) return;
  auto& listeners = entry->second;
  if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) listeners.erase(found);
  if (listeners.empty()) m_EventList.erase(entry);
  MessagingExplorerHelper::Invoke();
}

void EventDispatcher::DispatchEvent(EventId id, SimpleEvent* event) {
  const auto entry = m_EventList.find(id.value);
  if (entry == m_EventList.end()) return;
  if (event) event->m_Type = id.value;
  const std::vector<EventListener> listeners = entry->second;
  for (const EventListener& listener : listeners) {
    if (!listener) continue;
    listener(event);
    MessagingExplorerHelper::Invoke(listener);
  }
}

}  // namespace EventSystem

Message Channel::Dequeue() {
  if (m_MessageQueue.empty()) throw std::logic_error("Queue empty.");
  Message oldest = std::move(m_MessageQueue.front());
  m_MessageQueue.pop_front();
  return oldest;
}

void Channel::RegisterEvent(EventId id, EventListener listener) {
  m_EventDispatcher.RegisterEvent(id, std::move(listener));
}

void Channel::RegisterSingleEvent(EventId id, EventListener listener) {
  m_EventDispatcher.RegisterSingleEvent(id, std::move(listener));
}

void Channel::UnregisterEvent(EventId id, const EventListener& listener) {
  m_EventDispatcher.UnregisterEvent(id, listener);
}

void Channel::DispatchEvent(EventId id, EventSystem::SimpleEvent* event) { m_EventDispatcher.DispatchEvent(id, event); }

void Channel::ClearChannel() {
  m_EventDispatcher.Clear();
  m_MessageQueue.clear();
}

}  // namespace Quorrin::Messaging
