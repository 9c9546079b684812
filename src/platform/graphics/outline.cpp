#include "platform/graphics/outline.h"

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/shader.h"

inline namespace Engine {
namespace {

constexpr float kSharpCosine = 0.65f;
constexpr float kHairline = 0.5f;  // half its width, in pixels
constexpr float kFade = 0.5f;      // pixels beyond a line over which it fades out
// A line is moved towards the camera by this many times its width, so that its own solid does not hide it.
constexpr float kLift = 1.5f;

/// One end of a line, on the screen.
struct End {
  Vec2 pixel;
  float depth;
  float halfWidth;  // pixels
};

class Projector {
 public:
  Projector(const CameraView& view, Vec2 screenSize, float width, float bulge)
      : view(view),
        halfScreen(screenSize / 2.0f),
        pixelsPerUnit(std::abs((view.viewProjection * Vec4(view.rotation * kUp, 0)).y) * halfScreen.y),
        width(width),
        bulge(bulge) {}

  /// Nothing for a point that is not in front of the camera.
  std::optional<End> Project(const Vec3& point) const {
    const Vec4 clipped = view.viewProjection * Vec4(point, 1);
    if (clipped.z < -clipped.w) return std::nullopt;
    const float scale = pixelsPerUnit / clipped.w;
    const float halfWidth = std::max(width / 2 * scale, kHairline);
    const Vec4 lifted =
        view.viewProjection * Vec4(point + view.TowardsEye(point) * (2 * halfWidth / scale * kLift + bulge), 1);
    return End{Vec2(clipped) / clipped.w * halfScreen, lifted.z / lifted.w, halfWidth};
  }

  /// A hairline has no round ends, which nobody would see and which would thicken its joints.
  std::array<Vertex, 4> Stroke(const End& from, const End& to, const Color& fromColor, const Color& toColor) const {
    const float length = glm::distance(from.pixel, to.pixel);
    const Vec2 along = length > 0 ? (to.pixel - from.pixel) / length : Vec2(1, 0);
    const Vec2 across(-along.y, along.x);
    const auto corner = [&](bool atEnd, float side) {
      const End& end = atEnd ? to : from;
      const float reach = end.halfWidth + kFade;
      const Vec2 offset(width > 0 ? (atEnd ? reach : -reach) : 0, side * reach);
      const Vec2 pixel = end.pixel + along * offset.x + across * offset.y;
      return Vertex{Vec3(pixel / halfScreen, end.depth), offset + Vec2(atEnd ? length : 0, 0),
                    Vec2(length, end.halfWidth), atEnd ? toColor : fromColor};
    };
    return {corner(false, 1), corner(true, 1), corner(true, -1), corner(false, -1)};
  }

 private:
  const CameraView& view;
  Vec2 halfScreen;
  float pixelsPerUnit;  // one unit in front of the camera
  float width;
  float bulge;
};

bool IsSharp(const Mesh::Edge& edge) { return glm::dot(edge.normals[0], edge.normals[1]) < kSharpCosine; }

/// How far a round solid comes towards the camera within a line's width of its silhouette.
float Bulge(Mesh& mesh, const Mat4& placement, float width) {
  if (width == 0 || std::ranges::all_of(mesh.Edges(), IsSharp)) return 0;
  const Vec3 size =
      mesh.LocalBounds().Size() * Vec3(glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2]));
  return std::sqrt(width * std::min({size.x, size.y, size.z}));
}

}  // namespace

void DrawOutline(Painter& painter, const CameraView& view, Mesh& mesh, const Mat4& placement, float width,
                 const Color& color) {
  if (glm::determinant(placement) == 0) return;
  static const Material material(Shader::Stock("Outline"));
  const MeshData& data = mesh.Data();
  const Vec4 eye = view.EyeFrom(placement);
  const Projector projector(view, painter.Size(), width, Bulge(mesh, placement, width));
  const auto tint = [&](std::uint32_t vertex) {
    return width > 0 || data.colors.empty() ? color : color * data.colors[vertex];
  };

  painter.SetProjection(Mat4());
  painter.Use(material);
  for (const Mesh::Edge& edge : mesh.Edges()) {
    const Vec3 towardsEye = Vec3(eye) - data.positions[edge.from] * eye.w;
    const int facing = (glm::dot(edge.normals[0], towardsEye) > 0) + (glm::dot(edge.normals[1], towardsEye) > 0);
    const bool sharp = width > 0 && IsSharp(edge);
    if (facing == 0 || (facing == 2 && !sharp)) continue;

    const std::optional<End> from = projector.Project(placement * Vec4(data.positions[edge.from], 1));
    const std::optional<End> to = projector.Project(placement * Vec4(data.positions[edge.to], 1));
    if (from && to) painter.Quad(projector.Stroke(*from, *to, tint(edge.from), tint(edge.to)));
  }
  painter.SetProjection(view.viewProjection, view.eye);
}

}  // namespace Engine
