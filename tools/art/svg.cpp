/*
 * Reads SVG text into a tree that can be edited, then measures and draws it with librsvg and
 * Cairo. Svg checks the view box on loading; SvgRenderer writes the tree out as text and loads
 * that, so later edits need a new renderer. Both drawing calls work in a viewport at the origin
 * and put the view box's own offset back themselves.
 */
#include "art/svg.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "build/problems.h"
#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

void ThrowIfSet(GError* error) {
  if (!error) return;
  // Owned before Refuse, so that the error is freed even though Refuse leaves by throwing.
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  Refuse("{}", error->message);
}

/// Always at the origin, since the library measures translucent and filtered elements wrongly in any other viewport.
RsvgRectangle Viewport(const Rect& viewBox) { return {0, 0, viewBox.width, viewBox.height}; }

/// Cairo keeps a pixel as one word, its colour multiplied by its alpha.
Pixel FromCairo(std::uint32_t word) {
  const std::uint32_t alpha = word >> 24;
  if (alpha == 0) return {};
  // Undoes the multiplication, rounding to the nearest: a part of 64 at alpha 128 gives (64 * 255
  // + 64) / 128 = 128.
  const auto part = [&](int shift) { return std::uint8_t(((word >> shift & 255) * 255 + alpha / 2) / alpha); };
  return {part(16), part(8), part(0), std::uint8_t(alpha)};
}

}  // namespace

Svg::Svg(ByteView text) {
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    Refuse("line {}: {}", 1 + std::ranges::count(AsText(text).substr(0, result.offset), '\n'), result.description());
  }
  const pugi::xml_attribute box = Root().attribute("viewBox");
  if (std::string_view(Root().name()) != "svg" || !box) Refuse("an <svg> with a viewBox is needed");
  const std::vector<float> numbers = Numbers(box, 4);
  viewBox = {numbers[0], numbers[1], numbers[2], numbers[3]};
  if (viewBox.IsEmpty()) Refuse("the viewBox is empty");
  // With both gone, the view box is the only size left in the text that the renderer loads.
  Root().remove_attribute("width");
  Root().remove_attribute("height");
}

std::string Svg::Text() const {
  std::ostringstream text;
  // Raw format adds no indents or line breaks, which could show up as blanks inside text elements.
  document.save(text, "", pugi::format_raw);
  return text.str();
}

SvgRenderer::SvgRenderer(const Svg& svg) : viewBox(svg.ViewBox()) {
  const std::string text = svg.Text();
  GError* error = nullptr;
  RsvgHandle* loaded = rsvg_handle_new_from_data(AsBytes(text).data(), text.size(), &error);
  ThrowIfSet(error);
  handle.reset(loaded, g_object_unref);
}

Rect SvgRenderer::BoundsOf(const std::string& id) const {
  const RsvgRectangle viewport = Viewport(viewBox);
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(RSVG_HANDLE(handle.get()), id.empty() ? nullptr : ("#" + id).c_str(), &viewport,
                                     &ink, nullptr, &error);
  ThrowIfSet(error);
  // Moves the box from the viewport back into the drawing: with a view box starting at x = 10, ink
  // at 5 lies at 15.
  return {viewBox.x + float(ink.x), viewBox.y + float(ink.y), float(ink.width), float(ink.height)};
}

Picture SvgRenderer::Render(const Rect& area, Int2 size, const std::string& id, Pixel background) const {
  std::vector<std::uint32_t> words(std::size_t(size.x) * size.y);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                 CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
  cairo_t* context = cairo_create(surface);
  const Color color = background.ToColor();
  cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
  cairo_paint(context);
  cairo_scale(context, size.x / double(area.width), size.y / double(area.height));
  // Applied to points before the scale above. With the view box at 10 and the area at 30, a place
  // at 30 is 20 in the viewport, and adding 10 - 30 brings it to the left edge.
  cairo_translate(context, viewBox.x - area.x, viewBox.y - area.y);

  const RsvgRectangle viewport = Viewport(viewBox);
  GError* error = nullptr;
  rsvg_handle_render_layer(RSVG_HANDLE(handle.get()), context, id.empty() ? nullptr : ("#" + id).c_str(), &viewport,
                           &error);
  // Both are released before the error is looked at, since ThrowIfSet may not return.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  ThrowIfSet(error);

  Picture picture(size.x, size.y);
  const std::uint32_t* word = words.data();
  // Cairo's first row is the top one, while the picture counts its rows from the bottom.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) picture.At(x, y) = FromCairo(*word++);
  }
  return picture;
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node element) {
  std::vector<pugi::xml_node> elements;
  // The star matches elements only, so text and comments are passed over.
  for (const pugi::xpath_node& found : element.select_nodes("descendant-or-self::*")) elements.push_back(found.node());
  return elements;
}

pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
  while (element && !element.attribute(name)) element = element.parent();
  // Past the root the element is null, and pugixml answers that with an empty attribute.
  return element.attribute(name);
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  // Removing first avoids a second attribute of the same name; it does nothing when there is none.
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

std::vector<float> Numbers(pugi::xml_attribute attribute, std::size_t count) {
  std::istringstream words(ReplaceAll(attribute.value(), ",", " "));
  std::vector<float> numbers;
  // A word that is no number becomes NAN, so the check below refuses it together with infinities
  // and a wrong count.
  for (std::string word; words >> word;) numbers.push_back(ParseNumber<float>(word).value_or(NAN));
  if (numbers.size() != count || !std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
    Refuse("{}=\"{}\" should be {} number{}", attribute.name(), attribute.value(), count, count == 1 ? "" : "s");
  }
  return numbers;
}

}  // namespace AssetCompiler
