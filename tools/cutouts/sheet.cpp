/*
 * Cuts an SVG into pictures, one for each marked group, or a single one for the whole drawing.
 * After the names are checked, each chosen group adds an isolated copy of itself and measuring
 * rectangles to the same document. Then the renderer is built, and each part asks it for bounds
 * and pixels by the ids that were added. The drawing's y grows downwards, while pivots and
 * positions grow upwards, so y is flipped between them.
 */
#include "cutouts/sheet.h"

#include <glm/gtc/type_ptr.hpp>

#include <map>
#include <ranges>
#include <set>

#include "art/pixels.h"
#include "art/svg.h"
#include "build/problems.h"
#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

constexpr float kDefaultPixelsPerUnit = 100;
constexpr int kLongestSide = 4096;
/// The renderer's bounds leave out what a filter adds, so this much more of their size is drawn, and then trimmed.
constexpr float kFilterReach = 0.25f;
/// Clear pixels around a trimmed sprite. Without them a straight outer side turns jagged as soon as it is rotated.
constexpr int kSoftEdge = 2;

/// In fractions of the picture, from its bottom left.
const std::map<std::string_view, Vec2> kNamedPivots = {
    {"center", {0.5f, 0.5f}}, {"bottom", {0.5f, 0}}, {"top", {0.5f, 1}}, {"left", {0, 0.5f}}, {"right", {1, 0.5f}}};

std::string IdOf(pugi::xml_node element) { return element.attribute("id").value(); }
bool IsGroup(pugi::xml_node element) { return std::string_view(element.name()) == "g"; }

/// Groups that are drawn, and so none in `<defs>`, a pattern or a mask.
bool IsMarked(pugi::xml_node element) {
  if (!IsGroup(element) || IdOf(element).empty() || IdOf(element).starts_with('_')) return false;
  while (IsGroup(element)) element = element.parent();
  // The climb stops at the first ancestor that is not a group. Its parent is the document only if
  // it is the root element; for defs it is another element.
  return element.parent().type() == pugi::node_document;
}

std::vector<pugi::xml_node> MarkedInside(pugi::xml_node element) {
  std::vector<pugi::xml_node> groups = ElementsOf(element);
  std::erase_if(groups, [&](pugi::xml_node group) { return group == element || !IsMarked(group); });
  return groups;
}

float Setting(pugi::xml_node group, const char* name, float fallback) {
  const pugi::xml_attribute attribute = Inherited(group, name);
  return attribute ? Numbers(attribute, 1)[0] : fallback;
}

float PositiveSetting(pugi::xml_node group, const char* name, float fallback) {
  const float value = Setting(group, name, fallback);
  if (value <= 0) Refuse("{} should be above 0", name);
  return value;
}

/// Catches the slips that a renderer would pass over in silence.
void CheckNames(const Svg& svg) {
  static const std::set<std::string_view> marks = {"data-border",  "data-frame",    "data-origin",
                                                   "data-pivot",   "data-template", "data-resolution",
                                                   "data-texture", "data-z",        "data-pixels-per-unit"};
  const std::vector<pugi::xml_node> elements = ElementsOf(svg.Root());
  std::set<std::string> ids;
  for (const pugi::xml_node element : elements) {
    const std::string id = IdOf(element);
    if (!id.empty() && !ids.insert(id).second) Refuse("the id \"{}\" is used twice", id);
  }
  for (const pugi::xml_node element : elements) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      if (name.starts_with("data-") && !marks.contains(name)) Refuse("unknown attribute {}", name);
      std::string_view link = attribute.value();
      if (link.starts_with("url(#") && link.ends_with(')')) {
        // In url(#sky), 9 characters long, this skips 5 and keeps 9 - 6 = 3, which leaves sky.
        link = link.substr(5, link.size() - 6);
      } else if (name.ends_with("href") && link.starts_with('#')) {
        link.remove_prefix(1);
      } else {
        continue;
      }
      if (!ids.contains(std::string(link))) Refuse("nothing has the id \"{}\"", link);
    }
  }
}

/// Adds empty copies of the group and of those around it to the end of the drawing, and gives the innermost. What is
/// put there stands and looks as it would in the group.
pugi::xml_node AppendShell(pugi::xml_node group) {
  // The recursion ends at the first element that is no group, which is returned itself and not
  // copied. The levels below keep their attributes, so transforms still apply, but lose their ids,
  // which must stay unique.
  if (!IsGroup(group)) return group;
  pugi::xml_node shell = AppendShell(group.parent()).append_child("g");
  for (const pugi::xml_attribute attribute : group.attributes()) shell.append_copy(attribute);
  shell.remove_attribute("id");
  return shell;
}

void AddSoftEdge(Piece& piece) {
  const Int2 size = piece.picture.Size(), grown = size + 2 * kSoftEdge;
  // A negative corner makes the crop enlarge the picture. The pivot is then turned into pixels,
  // moved and divided by the new size: at width 10, a pivot of 0 becomes 2 / 14.
  piece.picture = piece.picture.Cropped(Int2(-kSoftEdge), grown);
  piece.pivot = (piece.pivot * Vec2(size) + Vec2(kSoftEdge)) / Vec2(grown);
}

/// One cut-out. Its constructor adds to the SVG what the renderer will be asked for: a copy of the group without the
/// cut-outs inside it, and rectangles that tell where the group's own coordinates land.
class MarkedGroup final {
 public:
  explicit MarkedGroup(pugi::xml_node element) : group(element), id(IsWholeFile() ? "" : IdOf(element)) {
    if (IsWholeFile()) return;
    pugi::xml_node copy = AppendShell(group.parent()).append_copy(group);
    // The copy must already be attached and still have its ids, since IsMarked climbs to the
    // document and reads them. Going backwards removes a nested cut-out before the one that holds
    // it, so no handle is left pointing into a deleted branch.
    for (const pugi::xml_node inner : MarkedInside(copy) | std::views::reverse) inner.parent().remove_child(inner);
    for (pugi::xml_node inner : ElementsOf(copy)) inner.remove_attribute("id");
    SetAttribute(copy, "id", ArtId());
    if (const pugi::xml_attribute frame = group.attribute("data-frame")) {
      const std::vector<float> box = Numbers(frame, 4);
      AppendProbe("frame", {box[0], box[1], box[2], box[3]});
    }
    // A point has no bounds, so a square of side 2 stands for it. Its centre is still that point
    // after the group is moved, scaled or rotated.
    if (HasPivotPoint()) AppendProbe("pivot", Rect::Between(PivotPoint() - 1.0f, PivotPoint() + 1.0f));
  }

  const std::string& Id() const { return id; }

  /// A group that only holds other cut-outs has an empty picture.
  Piece Draw(const SvgRenderer& renderer, const Svg& svg) const {
    const float resolution = PositiveSetting(group, "data-resolution", 1);
    const float scale = PositiveSetting(group, "data-pixels-per-unit", kDefaultPixelsPerUnit);
    Piece piece{.id = id, .isTexture = bool(group.attribute("data-texture")), .pixelsPerUnit = scale * resolution};
    for (pugi::xml_node around = group.parent(); around && piece.parentId.empty(); around = around.parent()) {
      if (IsMarked(around)) piece.parentId = IdOf(around);
    }

    Rect area = IsWholeFile() ? svg.ViewBox() : renderer.BoundsOf(HasFrame() ? "frame:" + id : ArtId());
    if (area.IsEmpty() && MarkedInside(group).empty()) Refuse("nothing is drawn");
    if (!area.IsEmpty()) piece.picture = Render(renderer, resolution, area);

    const Vec2 origin = OriginOf(svg);
    // Has to follow Render, which may replace the area by a trimmed one: a named pivot is a place
    // in what is left.
    const Vec2 pivot = PivotIn(area, origin, renderer);
    if (!area.IsEmpty()) piece.pivot = Vec2(pivot.x - area.x, area.Max().y - pivot.y) / area.Size();
    // Resolution changes the pixels and not the position, so only the scale divides. With the
    // origin at (100, 100), a pivot at (150, 50) and a scale of 100, x and y are both 0.5.
    piece.position = {(pivot.x - origin.x) / scale, (origin.y - pivot.y) / scale, Setting(group, "data-z", 0)};
    piece.border = Border() * resolution;
    if (piece.border.x + piece.border.z > piece.picture.Width() ||
        piece.border.y + piece.border.w > piece.picture.Height()) {
      Refuse("data-border is wider than the picture");
    }
    // Comes after the pivot is set, because AddSoftEdge rescales it. Textures and pictures with a
    // frame or border keep their exact size.
    if (!area.IsEmpty() && !HasFrame() && !piece.isTexture && piece.border == Vec4(0)) AddSoftEdge(piece);
    BleedColors(piece.picture);
    return piece;
  }

 private:
  bool IsWholeFile() const { return !IsGroup(group); }
  bool HasFrame() const { return IsWholeFile() || group.attribute("data-frame"); }
  std::string ArtId() const { return IsWholeFile() ? "" : "art:" + id; }

  static bool IsWord(pugi::xml_attribute attribute) { return std::isalpha(attribute.value()[0]); }
  bool HasPivotPoint() const { return group.attribute("data-pivot") && !IsWord(group.attribute("data-pivot")); }
  Vec2 PivotPoint() const { return glm::make_vec2(Numbers(group.attribute("data-pivot"), 2).data()); }

  static Vec2 OriginOf(const Svg& svg) {
    const pugi::xml_attribute origin = svg.Root().attribute("data-origin");
    return origin ? glm::make_vec2(Numbers(origin, 2).data()) : svg.ViewBox().Center();
  }

  void AppendProbe(std::string_view kind, const Rect& box) {
    // Inside a shell of the group the rectangle goes through the same transforms as the art. Its
    // own style overrides a fill or stroke that the shell would pass down.
    pugi::xml_node probe = AppendShell(group).append_child("rect");
    SetAttribute(probe, "id", fmt::format("{}:{}", kind, id));
    SetAttribute(probe, "style", "fill:black;stroke:none");
    probe.append_attribute("x") = box.x;
    probe.append_attribute("y") = box.y;
    probe.append_attribute("width") = box.width;
    probe.append_attribute("height") = box.height;
  }

  /// Without a frame, `area` shrinks to the whole pixels that show something.
  Picture Render(const SvgRenderer& renderer, float resolution, Rect& area) const {
    if (!HasFrame()) {
      // A filter adds a quarter of the size on each side, 1.5 times the width in all. The sides
      // are then moved outwards to whole pixels: at resolution 2, a left side at 10.3 becomes
      // floor(20.6) / 2 = 10.
      const Vec2 reach = group.select_node("descendant-or-self::*[@filter]") ? area.Size() * kFilterReach : Vec2(0);
      area = Rect::Between(glm::floor((area.Min() - reach) * resolution) / resolution,
                           glm::ceil((area.Max() + reach) * resolution) / resolution);
    }
    // A very thin frame still gets one pixel. The limit applies before trimming, so the filter's
    // margin counts: at resolution 1, art 3000 wide with a filter needs 4500 pixels and is
    // refused.
    const Int2 size = glm::max(Int2(glm::round(area.Size() * resolution)), 1);
    if (std::max(size.x, size.y) > kLongestSide) {
      Refuse("{} by {} pixels is over {}: split it or lower its data-resolution", size.x, size.y, kLongestSide);
    }
    Picture picture = renderer.Render(area, size, ArtId());
    if (!HasFrame()) {
      const Rect drawn = DrawnArea(picture);
      if (drawn.IsEmpty()) Refuse("nothing is drawn");
      picture = picture.Cropped(drawn.Min(), drawn.Size());
      // The drawn rectangle counts its pixels from the bottom. For an area from y 0 to 20 at
      // resolution 2, with pixels 4 to 30 drawn, the top becomes 20 - 30 / 2 = 5 and the height
      // 13.
      area = {area.x + drawn.x / resolution, area.Max().y - drawn.Max().y / resolution, drawn.width / resolution,
              drawn.height / resolution};
    }
    return picture;
  }

  Vec2 PivotIn(const Rect& area, Vec2 origin, const SvgRenderer& renderer) const {
    if (HasPivotPoint()) return IsWholeFile() ? PivotPoint() : renderer.BoundsOf("pivot:" + id).Center();
    // Only words are taken over from the groups around; a point on one of them is passed by, as it
    // is in that group's coordinates. If no word is found, the null node gives the default.
    pugi::xml_node from = group;
    while (from && !IsWord(from.attribute("data-pivot"))) from = from.parent();
    const std::string_view word = from.attribute("data-pivot").as_string("center");
    if (word == "origin") return origin;
    const auto named = kNamedPivots.find(word);
    if (named == kNamedPivots.end()) Refuse("unknown data-pivot \"{}\"", word);
    // A group without art of its own is measured together with its inner cut-outs, under the id
    // that the original element kept.
    const Rect box = area.IsEmpty() ? renderer.BoundsOf(id) : area;
    return box.Min() + box.Size() * Vec2(named->second.x, 1 - named->second.y);
  }

  Vec4 Border() const {
    const pugi::xml_attribute border = group.attribute("data-border");
    if (!border) return {};
    if (const std::optional<float> all = ParseNumber<float>(border.value())) return Vec4(*all);
    return glm::make_vec4(Numbers(border, 4).data());
  }

  // Must stay declared before the id, whose initialiser reads it through IsWholeFile.
  pugi::xml_node group;
  std::string id;
};

/// Runs the call, and puts the group's name before what it throws.
template <class Call>
void About(const std::string& id, Call call) {
  try {
    call();
  } catch (const std::runtime_error& error) {
    if (id.empty()) throw;
    Refuse("#{}: {}", id, error.what());
  }
}

}  // namespace

Sheet Sheet::Draw(ByteView svgText) {
  const Svg svg(svgText);
  CheckNames(svg);
  std::vector<pugi::xml_node> groups = MarkedInside(svg.Root());
  if (groups.empty() || svg.Root().attribute("data-texture")) groups = {svg.Root()};

  std::vector<MarkedGroup> parts;
  // The list of groups has to be complete before this loop, because the copies that it appends
  // have ids too and would pass IsMarked.
  for (const pugi::xml_node group : groups) About(IdOf(group), [&] { parts.emplace_back(group); });

  const SvgRenderer renderer(svg);
  Sheet sheet{.wantsTemplate = bool(svg.Root().attribute("data-template"))};
  for (const MarkedGroup& part : parts) About(part.Id(), [&] { sheet.pieces.push_back(part.Draw(renderer, svg)); });
  return sheet;
}

}  // namespace AssetCompiler
