#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/xml.h"

namespace Vantel::Core {

/// A key or a value as the one child of `parent`: `<string>name</string>` or `<int>3</int>`.
/// Reading throws `std::runtime_error` when the child is missing or of another kind.
namespace XmlValue {

void Write(XmlElement& parent, const std::string& value);
void Write(XmlElement& parent, int value);
void Read(const XmlElement& parent, std::string& value);
void Read(const XmlElement& parent, int& value);

/// Throws `std::runtime_error` when there is none.
const XmlElement& RequiredChild(const XmlElement& parent, const char* name);

}  // namespace XmlValue

/// A small dictionary that keeps its entries in the order in which they were added, and writes each as
/// `<item><key><string>name</string></key><value><int>3</int></value></item>`.
template <class TKey, class TValue>
class SerializableDictionary final {
 public:
  using Entry = std::pair<TKey, TValue>;

  const std::vector<Entry>& Entries() const { return entries; }

  /// Adds the key when it is missing. The reference holds until another key is added.
  TValue& operator[](const TKey& key) {
    TValue* value = Find(key);
    return value ? *value : entries.emplace_back(key, TValue{}).second;
  }

  /// Appends the entries to the dictionary's own element.
  void WriteXml(XmlElement& element) const {
    for (const auto& [key, value] : entries) {
      XmlElement& item = element.Add("item");
      XmlValue::Write(item.Add("key"), key);
      XmlValue::Write(item.Add("value"), value);
    }
  }

  /// Adds the element's entries. An unexpected element or a repeated key throws `std::runtime_error`; the entries
  /// before it stay.
  void ReadXml(const XmlElement& element) {
    for (const XmlElement& item : element.children) {
      if (item.name != "item") throw std::runtime_error("Expected <item>, but found <" + item.name + ">.");
      TKey key{};
      TValue value{};
      XmlValue::Read(XmlValue::RequiredChild(item, "key"), key);
      XmlValue::Read(XmlValue::RequiredChild(item, "value"), value);
      if (Find(key)) throw std::runtime_error("The dictionary holds a key twice.");
      entries.emplace_back(std::move(key), std::move(value));
    }
  }

 private:
  TValue* Find(const TKey& wanted) {
    for (auto& [key, value] : entries) {
      if (key == wanted) return &value;
    }
    return nullptr;
  }

  std::vector<Entry> entries;
};

}  // namespace Vantel::Core
