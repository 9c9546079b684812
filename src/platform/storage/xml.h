#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/result.h"

inline namespace Engine {

/// An XML element with all that it holds, as a plain value. Comments and the blanks between elements are not kept.
///
///     XmlElement root{"Configuration"};
///     root.Add("Meta").Set("Key", key).Set("Value", value);
///     Files::WriteText(path, root.ToDocument());
struct XmlElement {
  /// The root element of a document. What is malformed, or nested absurdly deep, is a failure.
  static Result<XmlElement> Parse(std::string_view document);
  /// An indented UTF-8 document with this root, after a declaration that names `encoding`.
  std::string ToDocument(std::string_view encoding = "utf-8") const;

  std::optional<std::string> Attribute(std::string_view key) const;
  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
  /// The text of the first child of that name; empty when there is none.
  std::string ChildText(std::string_view childName) const;
  std::vector<const XmlElement*> Children(std::string_view childName) const;
  /// The elements of that name at any depth, this one included, in the order of the document.
  std::vector<const XmlElement*> FindAll(std::string_view wanted) const;

  /// Adds or replaces an attribute.
  XmlElement& Set(std::string_view key, std::string value);
  /// Appends a child. The reference holds until the next one is added.
  XmlElement& Add(std::string childName, std::string childText = {});

  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
};

}  // namespace Engine
