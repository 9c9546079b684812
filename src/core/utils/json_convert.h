#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"

/// Reads the JSON of servers and native code into records, leniently: names match in any letter case, unknown members
/// are passed over, a null leaves its field as it was, and numbers and flags may be written as texts or the reverse.
/// Text that is malformed, or a value that does not fit, throws `std::runtime_error`.
///
///     class Answer {
///      public:
///       void ReadMembers(const JsonConvertWrapper::Members& json) { json.Read("code", code); }
///      private:
///       int code = 0;
///     };
///     const Answer answer = JsonConvertWrapper::DeserializeObject<Answer>(text);
namespace JsonConvertWrapper {

/// The members of one JSON object.
class Members {
 public:
  explicit Members(const Json& object) : members(object.AsObject()) {}

  /// The field is a flag, number, text, `Json` or record, or a vector, optional or map by text of those.
  template <class T>
  void Read(std::string_view name, T& field) const {
    if (const Json* member = Find(name)) Fill(field, *member);
  }

  template <class T>
  static void Fill(T& value, const Json& json) {
    if (!json.IsNull()) Convert(value, json);
  }

 private:
  const Json* Find(std::string_view name) const;

  static void Convert(bool& value, const Json& json);
  static void Convert(int& value, const Json& json);
  static void Convert(std::int64_t& value, const Json& json);
  static void Convert(float& value, const Json& json);
  static void Convert(double& value, const Json& json);
  static void Convert(std::string& value, const Json& json);
  static void Convert(Json& value, const Json& json) { value = json; }

  template <class T>
  static void Convert(std::optional<T>& value, const Json& json) {
    Convert(value.emplace(), json);
  }
  template <class T>
  static void Convert(std::vector<T>& list, const Json& json) {
    list.clear();
    for (const Json& item : json.AsList()) Fill(list.emplace_back(), item);
  }
  template <class T>
  static void Convert(std::map<std::string, T>& map, const Json& json) {
    for (const auto& [key, member] : json.AsObject()) Fill(map[key], member);
  }
  template <class Record>
  static void Convert(Record& record, const Json& json) {
    record.ReadMembers(Members(json));
  }

  const Json::Members& members;
};

template <class T>
T DeserializeObject(std::string_view jsonText) {
  T value{};
  Members::Fill(value, *Json::Parse(jsonText));
  return value;
}

}  // namespace JsonConvertWrapper
