#pragma once

#include <map>
#include <string>

#include "core/messaging/channel.h"
#include "core/services/singleton.h"

namespace Quorrin::Messaging {

/// Owns the named channels for the whole run: a scene that leaves queues a message, and the one that arrives takes it.
/// A channel that was never created is made at its first use, with a warning.
class MessagingManager final : public Core::Singleton<MessagingManager> {
 public:
  /// The event id of a name.
  static int Hash(std::string_view text) { return EventId::Hash(text); }

  /// The channel of that name, new or not.
  Channel& CreateChannel(const std::string& name);
  /// Channels last for the run, so this leaves it as it is.
  void RemoveChannel(const std::string& name) {}
  const std::map<std::string, Channel>& GetChannels() const { return m_Channels; }

  // These do what the `Channel` does.
  void QueueMessage(const std::string& channel, Message message);
  bool HasQueueItems(const std::string& channel);
  Message DequeueMessage(const std::string& channel);
  void RegisterEvent(const std::string& channel, EventId id, EventListener listener);
  void RegisterSingleEvent(const std::string& channel, EventId id, EventListener listener);
  void UnregisterEvent(const std::string& channel, EventId id, const EventListener& listener);
  void DispatchEvent(const std::string& channel, EventId id, EventSystem::SimpleEvent* event = nullptr);
  void ClearChannel(const std::string& channel);

 private:
  Channel& GetChannel(const std::string& name);

  std::map<std::string, Channel> m_Channels;
};

}  // namespace Quorrin::Messaging
