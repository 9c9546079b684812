#include "journey/faces.h"

#include <limits>

#include "content/data/user_images.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"
#include "platform/storage/files.h"
#include "playset/stickers/sticker_controller.h"

namespace Journey {
namespace {

using Vantel::Playset::StickerController;

constexpr size_t kFaceSubMesh = 2;
constexpr int kMostSamplesAcross = 48;
constexpr float kShown = 0.02f;      // a pixel that changes by more when the sticker is hidden shows the sticker
constexpr float kColoured = 0.2f;    // at least this far from white in some channel
constexpr float kTolerance = 0.15f;  // in each channel
constexpr float kShareThatMustMatch = 0.8f;
constexpr int kFewestToJudge = 24;

/// The page's figure, read from its file apart from the texture that the app shares between its tiles and stickers,
/// so that looking never changes what the app does.
struct Figure {
  static constexpr std::array kExtensions{".png"};
  static Result<Shared<Figure>> Decode(const AssetFile& file) {
    Result<Picture> picture = Picture::Decode(file.bytes);
    if (!picture) return Failure{picture.Error()};
    return std::make_shared<Figure>(std::move(*picture));
  }

  Picture picture;
};

float Difference(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Where the face's triangles put a point of the face's plane in its picture.
std::optional<Vec2> FaceUv(const MeshData& mesh, Vec2 point) {
  const std::vector<std::uint32_t>& corners = mesh.subMeshes.at(kFaceSubMesh);
  for (size_t first = 0; first + 2 < corners.size(); first += 3) {
    const Vec2 a(mesh.positions[corners[first]]), b(mesh.positions[corners[first + 1]]),
        c(mesh.positions[corners[first + 2]]);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-12f) continue;
    const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area;
    const float v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area;
    const float w = 1 - u - v;
    if (u < 0 || v < 0 || w < 0) continue;
    return mesh.uvs[corners[first]] * u + mesh.uvs[corners[first + 1]] * v + mesh.uvs[corners[first + 2]] * w;
  }
  return std::nullopt;
}

/// Where a ray from the camera meets the sticker's face, in the face's picture, whatever stands in between.
std::optional<Vec2> FaceOnRay(const MeshRenderer& renderer, const Ray& ray) {
  if (!renderer.mesh || !renderer.mesh->FlatSide(kFaceSubMesh)) return std::nullopt;
  const Plane& plane = *renderer.mesh->FlatSide(kFaceSubMesh);
  const Mat4 toLocal = glm::inverse(renderer.GetTransform()->LocalToWorld());
  const Vec3 origin = toLocal * Vec4(ray.origin, 1), direction = toLocal * Vec4(ray.direction, 0);
  const float along = glm::dot(plane.normal, direction);
  if (std::abs(along) < 1e-9f) return std::nullopt;
  const float distance = -plane.DistanceTo(origin) / along;
  if (distance < 0) return std::nullopt;
  return FaceUv(renderer.mesh->Data(), Vec2(origin + direction * distance));
}

struct Tally {
  int coloured = 0;
  int matching = 0;
};

/// Compares the screen with the painting at points of a grid over the sticker. The points that count are those where
/// the screen changes when the sticker is not drawn, and where the painting is coloured and alike all round, well
/// inside the figure, so that neither what stands before it nor the filtering of its picture decides.
Result<Tally> Compare(const StickerController& sticker, const Picture& screen) {
  using Vantel::Data::StickerImageType;
  const Vantel::Data::StickerData& record = *sticker.StickerData();
  const bool mirrored = sticker.FlipController().IsMirrored() && record.hasMirrorMask;
  const std::string path = Vantel::Data::DataServiceExtensions::GetFullUserImagePath(
      record.stickerID, mirrored ? StickerImageType::UserCompositeCustomMirrored : StickerImageType::UserComposite);
  const Result<Bytes> file = Files::Read(path);
  Result<Picture> painting = file ? Picture::Decode(*file) : Failure{file.Error()};
  if (!painting) return Fail("{} has no painting to compare with: {}", record.stickerID, painting.Error());
  const Shared<Figure> figure = Resources().Load<Figure>(record.EmbeddedUIMaskPath());
  if (!figure) return Fail("{} has no silhouette", record.stickerID);

  const Ref<MeshRenderer> renderer = sticker.RendererObject()->GetComponent<MeshRenderer>();
  const Ref<Camera> camera = Camera::Main();
  if (!renderer || !renderer->IsEnabled() || !camera) return Tally();
  renderer->SetEnabled(false);
  const Picture without = Graphics::Capture();
  renderer->SetEnabled(true);

  const Bounds box = renderer->WorldBounds();
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z);
    low = glm::min(low, Vec2(camera->WorldToScreen(point)));
    high = glm::max(high, Vec2(camera->WorldToScreen(point)));
  }
  const Rect area = Rect::Between(low, high);
  const float step = std::max({2.0f, area.width / kMostSamplesAcross, area.height / kMostSamplesAcross});
  // How far apart two neighbouring screen pixels lie in the painting.
  const float reach = std::max(1.5f, 1.5f * painting->Width() / std::max(area.width, 1.0f)) / painting->Width();

  Tally tally;
  const Rect visible = area.Intersection(Screen::Area());
  for (float y = visible.y + step / 2; y < visible.Max().y; y += step) {
    for (float x = visible.x + step / 2; x < visible.Max().x; x += step) {
      const Color seen = screen.AtClamped(static_cast<int>(x), static_cast<int>(y)).ToColor();
      if (Difference(seen, without.AtClamped(static_cast<int>(x), static_cast<int>(y)).ToColor()) <= kShown) continue;
      const std::optional<Vec2> uv = FaceOnRay(*renderer, camera->ScreenRay({x, y}));
      if (!uv) continue;

      const Color wanted = painting->Sample(*uv);
      bool even = Difference(wanted, kWhite) > kColoured;
      for (int dy = -1; dy <= 1 && even; ++dy) {
        for (int dx = -1; dx <= 1 && even; ++dx) {
          const Vec2 near = *uv + Vec2(dx, dy) * reach;
          even = figure->picture.Sample(near).a >= 0.5f && Difference(painting->Sample(near), wanted) <= kTolerance;
        }
      }
      if (!even) continue;
      ++tally.coloured;
      if (Difference(seen, wanted) <= kTolerance) ++tally.matching;
    }
  }
  return tally;
}

}  // namespace

Status CheckPaintedFaces(const Target& target) {
  std::vector<Ref<StickerController>> stickers;
  for (const Ref<SceneObject>& object : target.Matches()) {
    if (const Ref<StickerController> sticker = object->GetComponent<StickerController>()) stickers.push_back(sticker);
  }
  if (stickers.empty()) return Fail("no sticker");

  const Picture screen = Graphics::Capture();
  std::vector<std::string> seen;
  bool allShowTheirs = true;
  for (const Ref<StickerController>& sticker : stickers) {
    const Result<Tally> tally = Compare(*sticker, screen);
    if (!tally) return Failure{tally.Error()};
    if (tally->coloured < kFewestToJudge) continue;
    const float share = static_cast<float>(tally->matching) / tally->coloured;
    seen.push_back(fmt::format("{} showing {:.0f}% of {} colours", sticker->StickerData()->stickerID, 100 * share,
                               tally->coloured));
    allShowTheirs = allShowTheirs && share >= kShareThatMustMatch;
  }
  if (seen.empty()) return Fail("none of {} stickers in sight enough to tell", stickers.size());
  return allShowTheirs ? Status() : Fail("{}", fmt::join(seen, ", "));
}

}  // namespace Journey
