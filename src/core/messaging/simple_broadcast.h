#pragma once

#include <any>

namespace Quorrin::Messaging {

/// What travels on a channel. A message that crosses a scene load derives from it and adds fields of its own.
struct SimpleBroadcast {
  SimpleBroadcast() = default;
  explicit SimpleBroadcast(int type, std::any data = {}) : m_Type(type), m_Data(std::move(data)) {}
  virtual ~SimpleBroadcast() = default;

  int m_Type = 0;
  std::any m_Data;
};

namespace EventSystem {

/// What is dispatched to listeners. The dispatch stamps its event id into `m_Type`.
struct SimpleEvent : SimpleBroadcast {
  SimpleEvent() = default;
  explicit SimpleEvent(std::any data) : SimpleBroadcast(0, std::move(data)) {}
};

}  // namespace EventSystem

namespace QueuedMessage {

struct SimpleMessage : SimpleBroadcast {};

}  // namespace QueuedMessage

}  // namespace Quorrin::Messaging
