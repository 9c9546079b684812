/*
 * Stores a string or whole number in a child element named after its kind. Reading picks the tag
 * by the type of the variable, not by what is in the document, so `<int>` read into a string
 * throws.
 */
#include "core/utils/serializable_dictionary.h"

#include "platform/base/strings.h"

namespace Vantel::Core::XmlValue {

void Write(XmlElement& parent, const std::string& value) { parent.Add("string", value); }

void Write(XmlElement& parent, int value) { parent.Add("int", std::to_string(value)); }

void Read(const XmlElement& parent, std::string& value) { value = RequiredChild(parent, "string").text; }

void Read(const XmlElement& parent, int& value) {
  const std::string& text = RequiredChild(parent, "int").text;
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a whole number.", text));
  // Assigned only after the parse has succeeded, so a failed read leaves the caller's value as it
  // was.
  value = *number;
}

const XmlElement& RequiredChild(const XmlElement& parent, const char* name) {
  const XmlElement* child = parent.Child(name);
  if (!child) throw std::runtime_error(fmt::format("Expected <{}> in <{}>.", name, parent.name));
  return *child;
}

}  // namespace Vantel::Core::XmlValue
