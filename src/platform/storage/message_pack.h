#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/json.h"

inline namespace Engine {

/// Writes the oldest dialect of MessagePack: texts are raw strings, and integers take their shortest signed form.
class MessagePackWriter final {
 public:
  MessagePackWriter& Nil();
  MessagePackWriter& Integer(std::int64_t value);
  MessagePackWriter& Float(float value);
  MessagePackWriter& Text(std::string_view text);
  /// To be followed by `count` values.
  MessagePackWriter& Array(size_t count);
  /// To be followed by `count` keys, each with its value.
  MessagePackWriter& Map(size_t count);

  const Bytes& Written() const { return bytes; }

 private:
  Bytes bytes;
};

/// Reads one value that fills the data. Lengths are checked against the data before anything is made of them. Entries
/// whose key is not a text are left out, and extension values read as null.
Result<Json> ReadMessagePack(ByteView data);

}  // namespace Engine
