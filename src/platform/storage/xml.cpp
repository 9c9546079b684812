#include "platform/storage/xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

inline namespace Engine {
namespace {

constexpr int kDeepestNesting = 64;

// Returns false as soon as one branch is too deep, and the caller then drops the half-filled tree.
// The root has depth 0, so an element at depth 64 still passes and one at 65 fails. The limit
// bounds the recursion here and in all that later walks the tree.
bool Import(pugi::xml_node node, XmlElement& element, int depth) {
  if (depth > kDeepestNesting) return false;
  element.name = node.name();
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) {
      // Text and CDATA pieces are joined, and their places among the children are lost: "a<b/>c"
      // gives the text "ac" and one child.
      element.text += child.value();
    } else if (!Import(child, element.children.emplace_back(), depth + 1)) {
      return false;
    }
  }
  return true;
}

void Export(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [key, value] : element.attributes) node.append_attribute(key.c_str()) = value.c_str();
  // The text goes in before the children, so mixed content is written with all its text first.
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Export(child, node);
}

}  // namespace

Result<XmlElement> XmlElement::Parse(std::string_view document) {
  pugi::xml_document parsed;
  const pugi::xml_parse_result outcome = parsed.load_buffer(document.data(), document.size());
  if (!outcome) return Fail("Malformed XML at byte {}: {}", outcome.offset, outcome.description());
  // The default parse options drop declarations, comments and the doctype, so the nodes left at
  // the top are elements, and two different ones mean two roots.
  if (parsed.first_child() != parsed.last_child()) return Fail("Malformed XML: there is more than one root");

  XmlElement root;
  if (!Import(parsed.document_element(), root, 0)) return Fail("Malformed XML: the elements are nested too deep");
  return root;
}

std::string XmlElement::ToDocument(std::string_view encoding) const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  // This only names the encoding; save writes UTF-8 whatever it says. The copy is there because a
  // string_view need not end in a zero, which pugixml expects.
  declaration.append_attribute("encoding") = std::string(encoding).c_str();
  Export(*this, document);

  std::ostringstream written;
  document.save(written, "  ");
  return std::move(written).str();
}

std::optional<std::string> XmlElement::Attribute(std::string_view key) const {
  for (const auto& [candidate, value] : attributes) {
    if (candidate == key) return value;
  }
  return std::nullopt;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

std::string XmlElement::ChildText(std::string_view childName) const {
  const XmlElement* child = Child(childName);
  return child ? child->text : std::string();
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
  std::vector<const XmlElement*> found;
  for (const XmlElement& child : children) {
    if (child.name == childName) found.push_back(&child);
  }
  return found;
}

// Visits an element before its children, which gives document order, and also searches inside the
// elements that match.
std::vector<const XmlElement*> XmlElement::FindAll(std::string_view wanted) const {
  std::vector<const XmlElement*> found;
  if (name == wanted) found.push_back(this);
  for (const XmlElement& child : children) std::ranges::copy(child.FindAll(wanted), std::back_inserter(found));
  return found;
}

XmlElement& XmlElement::Set(std::string_view key, std::string value) {
  // A replaced attribute keeps its place in the list, and a new one goes to the end.
  const auto found = std::ranges::find_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
  (found == attributes.end() ? attributes.emplace_back(key, "") : *found).second = std::move(value);
  return *this;
}

XmlElement& XmlElement::Add(std::string childName, std::string childText) {
  return children.emplace_back(XmlElement{std::move(childName), std::move(childText)});
}

}  // namespace Engine
