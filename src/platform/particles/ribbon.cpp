/*
 * Turns the points of a derived class into a strip of triangles that faces the camera. RowsThrough
 * cuts the path into rows, and DrawBlended gives each a half width, rounds the ends and spreads
 * every row into four vertices joined to the row before. Headings stay unnormalised on the way,
 * because their length tells the drawing how sharp a bend is.
 */
#include "platform/particles/ribbon.h"

#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

constexpr float kShortestStep = 1e-4f;
constexpr int kLeastSteps = 16;  // so that the width and the colour can vary along a line of two points
constexpr int kEndSteps = 5;
// The most that a bend may widen its row. A right angle needs about 1.41; a path that turns
// straight back would need an endless one.
constexpr float kLongestMitre = 2;
constexpr int kRowLength = 4;  // vertices across: the outer two are clear, and a pixel beyond the inner two

/// A cut across the ribbon.
struct Row {
  // The directions in and out added up: 2 long on a straight run, about 1.41 at a right angle.
  Vec3 center, heading;
  float distance = 0;  // from the start
  float halfWidth = 0;
};

std::vector<Row> RowsThrough(const std::vector<Vec3>& points) {
  float length = 0;
  for (size_t index = 1; index < points.size(); ++index) length += glm::distance(points[index - 1], points[index]);

  std::vector<Row> rows;
  for (const Vec3& point : points) {
    if (rows.empty()) rows.push_back({point});
    const Row from = rows.back();
    const float step = glm::distance(from.center, point);
    // Measured from the last row kept, so points that creep along in tiny steps count once they
    // add up. It also keeps the divisions below away from zero.
    if (step < kShortestStep) continue;
    const Vec3 heading = (point - from.center) / step;
    // The last row already holds the direction into this joint; this adds the one out of it.
    rows.back().heading += heading;
    // A line of two points gets 16 parts, and a segment of a quarter of the length gets 4.
    const int parts = std::max(1, static_cast<int>(step / length * kLeastSteps));
    for (int part = 1; part <= parts; ++part) {
      const float along = step * part / parts;
      rows.push_back({from.center + heading * along, heading * (part < parts ? 2.0f : 1.0f), from.distance + along});
    }
  }
  // No points, or all in one place: the caller then draws nothing and does not divide by a length
  // of zero.
  if (rows.size() < 2) return {};
  // The ends have one neighbour each, so doubling makes them count as straight.
  rows.front().heading *= 2;
  rows.back().heading *= 2;
  return rows;
}

/// Adds the rows of a half disc beyond the last row.
void RoundOff(std::vector<Row>& rows, float way) {
  // A copy, since adding rows may move the vector's contents. Its distance is kept, so the cap
  // takes the colour of the end.
  const Row end = rows.back();
  for (int step = 1; step <= kEndSteps; ++step) {
    const float angle = kPi / 2 * step / kEndSteps;
    const Vec3 center = end.center + Normalized(end.heading) * (way * end.halfWidth * std::sin(angle));
    rows.push_back({center, end.heading, end.distance, end.halfWidth * std::cos(angle)});
  }
}

}  // namespace

void Ribbon::Describe(Schema<Ribbon>& schema) {
  schema.Field("width", &Ribbon::width);
  schema.Field("widthCurve", &Ribbon::widthCurve);
  schema.Field("color", &Ribbon::color);
  schema.Field("tileLength", &Ribbon::tileLength);
  schema.Field("roundEnds", &Ribbon::roundEnds);
}

Bounds Ribbon::WorldBounds() const {
  const std::vector<Vec3> points = WorldPoints();
  Bounds bounds = Bounds::Around(points.empty() ? GetTransform()->Position() : points[0], {});
  for (const Vec3& point : points) bounds.Include(point);
  float widest = 0;
  for (const Curve::Key& key : widthCurve.Keys()) widest = std::max(widest, key.value * width);
  // The full width on each side, not half, leaves room for a mitre of 2.
  return {bounds.min - widest, bounds.max + widest};
}

void Ribbon::DrawBlended(Painter& painter, const CameraView& view) {
  std::vector<Row> rows = RowsThrough(WorldPoints());
  if (rows.empty()) return;
  const float length = rows.back().distance;
  // Must come before RoundOff, which builds its half disc from the last row's half width.
  for (Row& row : rows) row.halfWidth = std::max(width * widthCurve.Evaluate(row.distance / length), 0.0f) / 2;
  // The first turn rounds the end, the second the start, where headings point inwards and so the
  // way is negative. Two reversals restore the order.
  for (const float way : {1.0f, -1.0f}) {
    if (roundEnds) RoundOff(rows, way);
    std::ranges::reverse(rows);
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> triangles;
  for (const Row& row : rows) {
    // A heading is the sum of two unit vectors, so it is shorter the sharper the bend.
    const float mitre = 2 / std::max(glm::length(row.heading), 2 / kLongestMitre);
    const Vec3 side = Normalized(glm::cross(view.TowardsEye(row.center), Normalized(row.heading))) * -mitre;
    // The size of a pixel in world units here: the triangle is half a unit square, so 5000 pixels
    // of area mean 100 pixels a unit and give 0.01.
    const float pixel = 1 / std::sqrt(2 * painter.PixelArea(row.center, row.center + view.rotation * kRight,
                                                            row.center + view.rotation * kUp));
    const float inner = std::max(row.halfWidth - pixel / 2, 0.0f);
    const Color tint = color.Evaluate(row.distance / length);
    // A ribbon thinner than a pixel fades instead of breaking up: at half a pixel wide it has half
    // its alpha.
    const Color solid = tint.WithAlpha(tint.a * Clamp01(2 * row.halfWidth / pixel));
    const float u = row.distance / (tileLength > 0 ? tileLength : length);

    const auto first = static_cast<std::uint16_t>(vertices.size());
    for (const auto& [offset, v] :
         {std::pair(-inner - pixel, 0.0f), {-inner, 0.0f}, {inner, 1.0f}, {inner + pixel, 1.0f}}) {
      const Color shade = std::abs(offset) > inner ? solid.WithAlpha(0) : solid;
      vertices.push_back({row.center + side * offset, {u, v}, {row.distance / length, v}, shade});
    }
    // Three quads join this row to the one before, so the first row adds none. Corner 4 gives the
    // triangles 0, 1, 5 and 0, 5, 4.
    for (int corner = first; first > 0 && corner < first + kRowLength - 1; ++corner) {
      for (const int step : {-kRowLength, 1 - kRowLength, 1, -kRowLength, 1, 0}) triangles.push_back(corner + step);
    }
  }

  PropertyBlock values = Properties();
  const Material& material = MaterialToDraw();
  // A whole step of offset changes nothing but makes the texture repeat.
  if (tileLength > 0 && !values.Has(kMainTextureId.Placement())) {
    // Both values start from the material's own, so that its placement of the texture is kept.
    values.SetTextureScale(kMainTextureId, material.GetTextureScale(kMainTextureId));
    values.SetTextureOffset(kMainTextureId, material.GetTextureOffset(kMainTextureId) + Vec2(1, 0));
  }
  painter.Use(material, nullptr, &values);
  painter.Triangles(vertices, triangles);
}

}  // namespace Engine
