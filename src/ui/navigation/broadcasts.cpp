/*
 * Wraps the named channels of the messaging manager, so that a failed take gives a logged warning
 * and a null message instead of an exception.
 */
#include "ui/navigation/broadcasts.h"

#include "core/messaging/messaging_manager.h"
#include "platform/base/names.h"

namespace Vantel::UI::Common {

using Quorrin::Messaging::Message;
using Quorrin::Messaging::MessagingManager;

void MessagingManagerHelper::Queue(const std::string& channelName, Message message) {
  MessagingManager::Instance()->QueueMessage(channelName, std::move(message));
}

// The type serves the log text only; the message is not checked against it.
Message MessagingManagerHelper::Dequeue(const std::string& channelName, const std::type_info& type) {
  try {
    return MessagingManager::Instance()->DequeueMessage(channelName);
  } catch (const std::exception& error) {
    Log::Warning("No message of type ({}) found for channel ({}) error ({})", FullTypeName(type), channelName,
                 error.what());
    return nullptr;
  }
}

Message MessagingManagerHelper::TakeAndClear(const std::string& channelName, const std::type_info& type) {
  const Ref<MessagingManager> messaging = MessagingManager::Instance();
  // Testing first keeps an empty channel from logging a warning. With A, B and C queued, A is
  // returned, and B and C are dropped by the clearing.
  Message oldest = messaging->HasQueueItems(channelName) ? Dequeue(channelName, type) : nullptr;
  messaging->ClearChannel(channelName);
  return oldest;
}

}  // namespace Vantel::UI::Common
