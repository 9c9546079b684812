/*
 * Turns values into MessagePack bytes, and such bytes into `Json`. Each writer method appends one
 * item or header to the same buffer through a short-lived packer, so the order of calls is the
 * order of the data. In reading, the library's parser calls the builder, which keeps open
 * containers and finished values on one stack and folds each finished item into the container
 * below it, until a single value is left.
 */
#include "platform/storage/message_pack.h"

#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include <bit>
#include <utility>

inline namespace Engine {
namespace {

// Counts the values waiting on the stack. A map inside a map takes two places, its key and itself,
// so maps reach the limit sooner than arrays.
constexpr size_t kDeepestNesting = 32;
constexpr std::int64_t kLowestFixnum = -32;

struct Appender {
  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }

  Bytes& bytes;
};

/// The library's packer, over the end of `bytes`.
class Packer : private Appender, public msgpack::packer<Appender> {
 public:
  explicit Packer(Bytes& bytes) : Appender{bytes}, packer(static_cast<Appender&>(*this)) {}
};

/// Builds values as the parser meets them, so a count that the data does not bear out costs no memory.
class JsonBuilder : public msgpack::null_visitor {
 public:
  bool visit_nil() { return Push({}); }
  bool visit_boolean(bool value) { return Push(value); }
  // A number above the signed 64-bit range fails the whole read.
  bool visit_positive_integer(std::uint64_t value) { return std::in_range<std::int64_t>(value) && Push(value); }
  bool visit_negative_integer(std::int64_t value) { return Push(value); }
  bool visit_float32(float value) { return Push(double{value}); }
  bool visit_float64(double value) { return Push(value); }
  bool visit_str(const char* text, std::uint32_t size) { return Push(size ? std::string(text, size) : ""); }
  bool visit_bin(const char* data, std::uint32_t size) { return visit_str(data, size); }
  // The null keeps the place, since the end of an item pops one value.
  bool visit_ext(const char*, std::uint32_t) { return Push({}); }

  bool start_array(std::uint32_t) { return Push(Json::List()); }
  bool end_array_item() {
    // The item has to be off the stack before `back()` is the array that holds it.
    Json item = Pop();
    stack.back().Append(std::move(item));
    return true;
  }

  bool start_map(std::uint32_t) { return Push(Json::Members()); }
  bool end_map_value() {
    // The value lies above its key. Both are popped even when the pair is dropped, so that the map
    // is on top again.
    Json value = Pop();
    const Json key = Pop();
    if (key.IsText()) stack.back().AsObject().emplace_back(key.AsText(), std::move(value));
    return true;
  }

  Json Pop() {
    Json top = std::move(stack.back());
    stack.pop_back();
    return top;
  }

 private:
  bool Push(Json value) {
    stack.push_back(std::move(value));
    return stack.size() <= kDeepestNesting;
  }

  std::vector<Json> stack;
};

}  // namespace

MessagePackWriter& MessagePackWriter::Nil() {
  Packer(bytes).pack_nil();
  return *this;
}

// 100 takes one byte, -33 two and 200 three: 200 is past the signed 8-bit range and goes out as 16
// bits, where the library's own choice would be an unsigned form.
MessagePackWriter& MessagePackWriter::Integer(std::int64_t value) {
  Packer packer(bytes);
  if (value >= kLowestFixnum && value <= INT8_MAX) {
    packer.pack_int8(static_cast<std::int8_t>(value));
  } else if (std::in_range<std::int8_t>(value)) {
    packer.pack_fix_int8(static_cast<std::int8_t>(value));
  } else if (std::in_range<std::int16_t>(value)) {
    packer.pack_fix_int16(static_cast<std::int16_t>(value));
  } else if (std::in_range<std::int32_t>(value)) {
    packer.pack_fix_int32(static_cast<std::int32_t>(value));
  } else {
    packer.pack_fix_int64(value);
  }
  return *this;
}

MessagePackWriter& MessagePackWriter::Float(float value) {
  // The library writes a whole float as an integer, so this takes its 32-bit form and changes the tag.
  constexpr std::uint8_t kFloatTag = 0xca;
  // An index and not a pointer, since packing can move the buffer.
  const size_t tag = bytes.size();
  Packer(bytes).pack_fix_uint32(std::bit_cast<std::uint32_t>(value));
  bytes[tag] = kFloatTag;
  return *this;
}

MessagePackWriter& MessagePackWriter::Text(std::string_view text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  Packer(bytes).pack_v4raw(size).pack_v4raw_body(text.data(), size);
  return *this;
}

MessagePackWriter& MessagePackWriter::Array(size_t count) {
  Packer(bytes).pack_array(static_cast<std::uint32_t>(count));
  return *this;
}

MessagePackWriter& MessagePackWriter::Map(size_t count) {
  Packer(bytes).pack_map(static_cast<std::uint32_t>(count));
  return *this;
}

Result<Json> ReadMessagePack(ByteView data) {
  JsonBuilder builder;
  size_t offset = 0;
  // The parser accepts bytes left over, so the offset is compared too. Empty data fails.
  if (!msgpack::parse(AsText(data).data(), data.size(), offset, builder) || offset != data.size()) {
    return Fail("Malformed MessagePack near byte {}", offset);
  }
  return builder.Pop();
}

}  // namespace Engine
