#pragma once

#include <cmath>
#include <optional>

#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/device/date_time.h"
#include "platform/storage/xml.h"

// The forms in which the fields of records are stored. Reading throws `std::runtime_error` for a text that does not
// fit.

namespace Vantel::Data::XmlFields {

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToXml();
  } else {
    return fmt::format("{}", value);
  }
}

template <class T>
T FromText(const std::string& text) {
  std::optional<T> value;
  if constexpr (std::is_enum_v<T>) {
    value = ParseEnum<T>(Trim(text));
  } else if constexpr (std::same_as<T, DateTime>) {
    value = DateTime::Parse(text);
  } else if constexpr (std::same_as<T, bool>) {
    if (text == "true" || text == "1" || text == "false" || text == "0") value = text == "true" || text == "1";
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = ParseNumber<T>(text);
    if (value && !std::isfinite(*value)) value.reset();
  } else {
    value = text;
  }
  if (!value) throw std::runtime_error(fmt::format("\"{}\" is not a valid value.", text));
  return *value;
}

/// A record lists its fields once, in a function that is given one of these two.
struct Writer {
  template <class T>
  void Attribute(const char* name, const T& value) {
    element.Set(name, ToText(value));
  }
  /// An empty text counts as unset, unless the field's default is not empty.
  void Child(const char* name, const std::string& text, bool evenIfEmpty = false) {
    if (evenIfEmpty || !text.empty()) element.Add(name, text);
  }

  XmlElement& element;
};

struct Reader {
  template <class T>
  void Attribute(const char* name, T& value) {
    if (const std::optional<std::string> text = element.Attribute(name)) value = FromText<T>(*text);
  }
  void Child(const char* name, std::string& text, bool evenIfEmpty = false) {
    if (element.Child(name)) text = element.ChildText(name);
  }

  const XmlElement& element;
};

/// Throws unless the document parses and has that root.
inline XmlElement ParseDocument(std::string_view document, std::string_view rootName) {
  XmlElement root = *XmlElement::Parse(document);
  if (root.name != rootName) throw std::runtime_error(fmt::format("<{}> was not expected.", root.name));
  return root;
}

/// The items of a list, which is empty when it is missing.
inline std::vector<const XmlElement*> Items(const XmlElement& parent, const char* list, const char* item) {
  return parent.Child(list) ? parent.Child(list)->Children(item) : std::vector<const XmlElement*>();
}

}  // namespace Vantel::Data::XmlFields
