#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/graphics/picture.h"
#include "platform/math/geometry.h"

namespace AssetCompiler {

/// An SVG file as a tree that may be changed before it is drawn. Its places are in the units of its view box, with y
/// down, so a `Rect` starts at its top left corner.
class Svg final {
 public:
  /// Throws when the text is no SVG with a view box.
  explicit Svg(ByteView text);

  pugi::xml_node Root() const { return document.document_element(); }
  const Rect& ViewBox() const { return viewBox; }
  std::string Text() const;

 private:
  pugi::xml_document document;
  Rect viewBox;
};

/// Draws an SVG as it was when the renderer was made. Where an id is empty, the whole drawing is meant.
class SvgRenderer final {
 public:
  explicit SvgRenderer(const Svg& svg);

  /// The box around the element, lines included.
  Rect BoundsOf(const std::string& id) const;
  /// Draws the element where it stands, and gives that area of the drawing as a picture of that size.
  Picture Render(const Rect& area, Int2 size, const std::string& id = {}, Pixel background = {}) const;

 private:
  std::shared_ptr<void> handle;
  Rect viewBox;
};

/// The element and all elements inside it, in the order in which they are drawn.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node element);
/// The attribute of the element or of its nearest ancestor that has it; else an empty one.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* name);
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);
/// Throws unless the attribute holds just so many numbers, between blanks or commas.
std::vector<float> Numbers(pugi::xml_attribute attribute, std::size_t count);

}  // namespace AssetCompiler
