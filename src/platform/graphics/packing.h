#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/bytes.h"

inline namespace Engine {

/// Writes plain values and lists of them as they lie in memory, for compiled assets.
class Packer {
 public:
  template <class... Values>
  void operator()(const Values&... values) {
    (Write(values), ...);
  }

  Bytes bytes;

 private:
  template <class Value>
  void Write(const Value& value) {
    if constexpr (std::is_trivially_destructible_v<Value>) {
      const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
      bytes.insert(bytes.end(), first, first + sizeof(Value));
    } else {
      Write(static_cast<std::uint32_t>(value.size()));
      for (const auto& item : value) Write(item);
    }
  }
};

/// Reads what a `Packer` wrote, and never past the end.
class Unpacker {
 public:
  explicit Unpacker(ByteView bytes) : rest(bytes) {}

  template <class... Values>
  void operator()(Values&... values) {
    (Read(values), ...);
  }

  /// Everything was there, and nothing more.
  bool IsComplete() const { return !cutShort && rest.empty(); }

 private:
  template <class Value>
  void Read(Value& value) {
    if constexpr (std::is_trivially_destructible_v<Value>) {
      if (rest.size() < sizeof(Value)) cutShort = true;
      if (cutShort) return;
      std::memcpy(static_cast<void*>(&value), rest.data(), sizeof(Value));
      rest = rest.subspan(sizeof(Value));
    } else {
      std::uint32_t count = 0;
      Read(count);
      value.clear();
      while (!cutShort && value.size() < count) {
        value.push_back({});
        Read(value.back());
      }
    }
  }

  ByteView rest;
  bool cutShort = false;
};

}  // namespace Engine
