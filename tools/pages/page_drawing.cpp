#include "pages/page_drawing.h"

#include "art/pixels.h"
#include "art/svg.h"
#include "build/problems.h"
#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};

bool HasClass(pugi::xml_node element, std::string_view name) {
  for (; element; element = element.parent()) {
    if (std::ranges::count(Split(element.attribute("class").value(), ' '), name) > 0) return true;
  }
  return false;
}

/// Whether a child colours it.
bool IsRegion(pugi::xml_node shape) {
  return !HasClass(shape, "ink") && std::string_view(Inherited(shape, "fill").value()) != "none";
}

bool IsUnmirrored(pugi::xml_node shape) { return HasClass(shape, "unmirrored") && IsRegion(shape); }

std::vector<pugi::xml_node> ShapesOf(const Svg& svg) {
  static const std::set<std::string_view> kinds = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"};
  std::vector<pugi::xml_node> shapes = ElementsOf(svg.Root());
  std::erase_if(shapes, [](pugi::xml_node element) { return !kinds.contains(element.name()); });
  return shapes;
}

/// Regions are found by restyling the shapes, which would go wrong in silence for these.
void RequirePlainShapes(const Svg& svg) {
  static const std::set<std::string_view> unfit = {"style", "use", "text", "image"};
  for (const pugi::xml_node element : ElementsOf(svg.Root())) {
    if (unfit.contains(element.name())) Refuse("a page is made of plain shapes, without <{}>", element.name());
    if (element.attribute("style")) Refuse("<{}> has a style; write its colours as attributes", element.name());
  }
}

/// Draws the page with the style that `styleOf` gives each shape laid over its own.
Picture Draw(ByteView text, int size, Pixel background, const std::function<std::string(pugi::xml_node)>& styleOf) {
  const Svg svg(text);
  for (pugi::xml_node shape : ShapesOf(svg)) SetAttribute(shape, "style", styleOf(shape));
  return SvgRenderer(svg).Render(svg.ViewBox(), Int2(size), {}, background);
}

std::string Unchanged(pugi::xml_node) { return {}; }

std::string FlatFill(std::string_view color) {
  return fmt::format("fill:{};stroke:none;shape-rendering:crispEdges", color);
}

}  // namespace

PageDrawing::PageDrawing(Bytes svgText) : text(std::move(svgText)) {
  const Svg svg(text);
  if (svg.ViewBox() != Rect{0, 0, kPageSize, kPageSize}) Refuse("a page's viewBox is \"0 0 {0} {0}\"", kPageSize);
  RequirePlainShapes(svg);
  // A saved painting has one area turned round, so a second one would stay mirrored.
  if (std::ranges::count_if(ShapesOf(svg), IsUnmirrored) > 1) Refuse("only one shape may be unmirrored");
}

Picture PageDrawing::Colored(int size) const { return Draw(text, size, kPaper, Unchanged); }

Picture PageDrawing::Portrait(int size) const { return Draw(text, size, {}, Unchanged); }

Picture PageDrawing::Blank(int size) const {
  return Draw(text, size, kPaper, [](pugi::xml_node shape) { return IsRegion(shape) ? "fill:white" : ""; });
}

// Fills hide the lines behind them, so they cannot just be left out. The page is drawn all white and all black
// instead: ink is where the two agree.
Picture PageDrawing::LineArt() const {
  const Picture onWhite = Blank(kPageSize);
  Picture ink =
      Draw(text, kPageSize, kBlackPixel, [](pugi::xml_node shape) { return IsRegion(shape) ? "fill:black" : ""; });
  const Pixel* light = onWhite.Pixels().data();
  for (Pixel& pixel : ink.Pixels()) {
    const int alpha = std::min(255, 255 - (light++->g - pixel.g));
    const auto straight = [&](int part) { return std::uint8_t(std::min(255, part * 255 / std::max(alpha, 1))); };
    pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), std::uint8_t(alpha)};
  }
  BleedColors(ink);
  return ink;
}

Picture PageDrawing::Colors() const {
  return Draw(text, kPageSize, kPaper,
              [](pugi::xml_node shape) { return IsRegion(shape) ? "stroke:none" : "display:none"; });
}

Picture PageDrawing::Silhouette(int size) const {
  Picture picture = Portrait(size);
  for (Pixel& pixel : picture.Pixels()) pixel = {255, 255, 255, pixel.a};
  return picture;
}

Picture PageDrawing::Shapes() const {
  int count = 0;
  return Draw(text, kPageSize, kPaper, [&](pugi::xml_node shape) {
    return IsRegion(shape) ? FlatFill(fmt::format("#{:06x}", count++)) : "display:none";
  });
}

Picture PageDrawing::MirrorMask() const {
  return Draw(text, kPageSize, kBlackPixel,
              [](pugi::xml_node shape) { return IsUnmirrored(shape) ? FlatFill("white") : "display:none"; });
}

bool PageDrawing::HasMirrorMask() const { return std::ranges::any_of(ShapesOf(Svg(text)), IsUnmirrored); }

}  // namespace AssetCompiler
