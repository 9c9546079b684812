#include "core/messaging/messaging_manager.h"

#include "platform/base/log.h"

namespace Quorrin::Messaging {

Channel& MessagingManager::CreateChannel(const std::string& name) {
  return m_Channels.try_emplace(name, name).first->second;
}

Channel& MessagingManager::GetChannel(const std::string& name) {
  if (!m_Channels.contains(name)) Log::Warning("Channel {} not found. Maybe its missing registering.", name);
  return CreateChannel(name);
}

void MessagingManager::QueueMessage(const std::string& channel, Message message) {
  GetChannel(channel).QueueMessage(std::move(message));
}

bool MessagingManager::HasQueueItems(const std::string& channel) { return GetChannel(channel).HasQueuedItens(); }

Message MessagingManager::DequeueMessage(const std::string& channel) { return GetChannel(channel).Dequeue(); }

void MessagingManager::RegisterEvent(const std::string& channel, EventId id, EventListener listener) {
  GetChannel(channel).RegisterEvent(id, std::move(listener));
}

void MessagingManager::RegisterSingleEvent(const std::string& channel, EventId id, EventListener listener) {
  GetChannel(channel).RegisterSingleEvent(id, std::move(listener));
}

void MessagingManager::UnregisterEvent(const std::string& channel, EventId id, const EventListener& listener) {
  GetChannel(channel).UnregisterEvent(id, listener);
}

void MessagingManager::DispatchEvent(const std::string& channel, EventId id, EventSystem::SimpleEvent* event) {
  GetChannel(channel).DispatchEvent(id, event);
}

void MessagingManager::ClearChannel(const std::string& channel) { GetChannel(channel).ClearChannel(); }

}  // namespace Quorrin::Messaging
