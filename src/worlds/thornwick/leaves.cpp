/*
 * Holds two leaf effects: mounds that sink while a sticker floats and spins in their slot, and a
 * patch of leaves that pointers pile up or clear and stickers cut into. The mounds follow the
 * slot's events, with one task at a time scaling them and Update moving the sticker. The patch
 * keeps a grid of leafy cells; carving changes the cells and marks the heights as dirty, and
 * Update then recomputes the mesh once for all the changes. The mesh has to be built in OnAwake
 * before heights can be written to it.
 */
#include "worlds/thornwick/leaves.h"

#include <cmath>

#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/camera_controller.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::Thornwick {

using Utils::DoActionForDuration;

void LeafMounds::LeafMound::Describe(Schema<LeafMound>& schema) { schema.Field("Mound", &LeafMound::Mound); }

void LeafMounds::Describe(Schema<LeafMounds>& schema) {
  schema.Field("slot", &LeafMounds::slot);
  schema.Field("mounds", &LeafMounds::mounds);
  schema.Field("leafParticles", &LeafMounds::leafParticles);
  schema.Field("floatingOffset", &LeafMounds::floatingOffset);
  schema.Field("floatingSpeed", &LeafMounds::floatingSpeed);
  schema.Field("spinSpeed", &LeafMounds::spinSpeed);
}

void LeafMounds::OnAwake() {
  audioAsset = GetComponent<AudioSourceAsset>();
  // Once the listeners are in place the mounds may be sunk, so a later call must not record their
  // scale as the original one.
  if (listening) return;
  for (LeafMound& mound : mounds) mound.OriginalYScale = mound.Mound->LocalScale().y;
}

void LeafMounds::OnStart() {
  if (listening) return;
  listening = true;
  slot->StickerLoadedInSlot().AddListener({this, &LeafMounds::OnStickerLoaded});
  slot->StickerPlaced().AddListener({this, &LeafMounds::OnStickerPlaced});
  slot->StickerRemoved().AddListener({this, &LeafMounds::OnStickerRemoved});
}

void LeafMounds::OnDestroyed() {
  // The grow task writes to the mounds through this object, so it is stopped before the object
  // goes away, and the wind loop with it.
  StopAllTasks();
  if (audioAsset && !windLoopId.empty()) audioAsset->Stop(windLoopId);
  if (!listening || !slot) return;
  slot->StickerLoadedInSlot().RemoveListener({this, &LeafMounds::OnStickerLoaded});
  slot->StickerPlaced().RemoveListener({this, &LeafMounds::OnStickerPlaced});
  slot->StickerRemoved().RemoveListener({this, &LeafMounds::OnStickerRemoved});
}

void LeafMounds::OnStickerPlaced(Ref<StickerController> sticker) {
  // Only placing a sticker plays this sound; a loaded sticker goes through the same setup without
  // it.
  if (audioAsset) audioAsset->Play(SFX_Magic);
  SetSticker(sticker);
}

void LeafMounds::OnStickerLoaded(Ref<StickerController> sticker) { SetSticker(sticker); }

void LeafMounds::SetSticker(const Ref<StickerController>& sticker) {
  time = 0;
  // This is a plain pointer into the sticker's controller and owns nothing, so it holds only while
  // the sticker lives. OnStickerRemoved clears it.
  stickerTransform = &sticker->TransformController();
  rotation = {};
  // The middle of the float lies half a sticker above its local position: a y of 0.5 and a half
  // height of 1 give 1.5.
  centerY = sticker->GetTransform()->LocalPosition().y + stickerTransform->halfHeight;
  if (leafParticles) leafParticles->Play();
  if (audioAsset) {
    // windLoopId remembers a single loop, so an earlier one is stopped before its id is
    // overwritten and could no longer be reached.
    if (!windLoopId.empty()) audioAsset->Stop(windLoopId);
    windLoopId = audioAsset->Play(SFX_Wind);
  }
  // Any mound movement still running is stopped first; otherwise two tasks would write the same
  // scales in turn.
  StopAllTasks();
  StartTask(GrowMounds(Direction::Down));
}

void LeafMounds::OnStickerRemoved() {
  // Clearing the pointer makes Update leave the sticker alone from the next frame on.
  stickerTransform = nullptr;
  if (leafParticles) leafParticles->Stop();
  if (audioAsset) audioAsset->Stop(windLoopId);
  windLoopId.clear();
  StopAllTasks();
  StartTask(GrowMounds(Direction::Up));
}

Task LeafMounds::GrowMounds(Direction direction) {
  for (LeafMound& mound : mounds) {
    mound.TargetYScale = direction == Direction::Down ? kSunkScale : mound.OriginalYScale;
    // The movement starts from the present scale, not from the original or sunk one. If the
    // sticker leaves while the mounds are half sunk, they rise from there without a jump.
    mound.StartYScale = mound.Mound->LocalScale().y;
  }
  const auto grow = [this](float progress) {
    for (LeafMound& mound : mounds) {
      const Vec3 scale = mound.Mound->LocalScale();
      // Only y is blended; x and z are read again at each step and written back unchanged.
      mound.Mound->SetLocalScale({scale.x, Lerp(mound.StartYScale, mound.TargetYScale, progress), scale.z});
    }
  };
  co_await DoActionForDuration(kGrowSeconds, grow);
}

void LeafMounds::Update() {
  if (!stickerTransform) return;
  // The sine starts at 0, so the sticker begins at centerY. An offset of 0.2 then moves it between
  // 0.2 below and 0.2 above that height.
  stickerTransform->SetInteractableOffset({0, centerY + std::sin(time) * floatingOffset, 0});
  // The float and the spin advance by a fixed amount in each frame, so both speeds are steps per
  // frame rather than per second.
  time += floatingSpeed;
  rotation.y += spinSpeed;
  stickerTransform->SetInteractableRotation(rotation);
}

void LeafPiles::Describe(Schema<LeafPiles>& schema) {
  schema.Field("width", &LeafPiles::width);
  schema.Field("depth", &LeafPiles::depth);
  schema.Field("voxelGap", &LeafPiles::voxelGap);
  schema.Field("maxHeight", &LeafPiles::maxHeight);
  schema.Field("heightCurve", &LeafPiles::heightCurve);
  schema.Field("leafPattern", &LeafPiles::leafPattern);
}

void LeafPiles::OnAwake() {
  if (built) return;
  built = true;
  for (size_t i = 0; i < neighbourHeights.size(); ++i)
    neighbourHeights[i] = maxHeight * heightCurve.Evaluate(static_cast<float>(i + 1) / 5);
  isLeafy.assign(static_cast<size_t>(width) * depth, false);
  // The outermost cells are skipped and stay bare, so the patch is flat along its border and a
  // neighbour lookup from an inner cell stays inside the grid.
  for (int column = 1; column < width - 1; ++column) {
    for (int row = 1; row < depth - 1; ++row) {
      bool leafy = true;
      if (leafPattern) {
        // With a width of 12 the inner columns 1 to 10 sample the pattern from 0.1 to 1. A red
        // value of at least a half makes the cell leafy; without a pattern all the inner cells
        // are.
        const Vec2 at(static_cast<float>(column) / static_cast<float>(width - 2),
                      static_cast<float>(row) / static_cast<float>(depth - 2));
        leafy = leafPattern->Pixels().Sample(at).r >= 0.5f;
      }
      SetLeafy(column, row, leafy);
    }
  }
  BuildMesh();
}

// Lays out the grid points row by row and then one centre point for each square between them. A
// grid of 3 by 3 has 9 grid points, 4 centres and 16 triangles. UpdateMeshHeights finds vertices
// by this same order, so the two must change together.
void LeafPiles::BuildMesh() {
  vertices.clear();
  for (int row = 0; row < depth; ++row)
    for (int column = 0; column < width; ++column) vertices.push_back(GridPoint(column, row));
  for (int row = 0; row < depth - 1; ++row)
    for (int column = 0; column < width - 1; ++column)
      vertices.emplace_back(voxelGap * (static_cast<float>(column) + 0.5f), 0,
                            voxelGap * (static_cast<float>(row) + 0.5f));
  normals.assign(vertices.size(), kUp);
  uvs.clear();
  // The texture coordinates come from the flat positions and stay fixed when the heights change
  // later.
  for (const Vec3& vertex : vertices) uvs.emplace_back(vertex.x, vertex.z);
  triangles.clear();
  const auto centres = static_cast<std::uint32_t>(width * depth);
  for (int row = 0; row < depth - 1; ++row) {
    for (int column = 0; column < width - 1; ++column) {
      // a and a + 1 lie on this row, b and b + 1 on the next, and e is the centre. For a width of
      // 3, row 1 and column 0 give a = 3, b = 6 and e = 9 + 2 = 11.
      const auto a = static_cast<std::uint32_t>(row * width + column), b = a + static_cast<std::uint32_t>(width);
      const std::uint32_t e = centres + static_cast<std::uint32_t>(row * (width - 1) + column);
      // Four triangles fan out round the centre, all wound the same way, so that the whole sheet
      // faces up.
      triangles.insert(triangles.end(), {a, b, e, b, b + 1, e, b + 1, a + 1, e, a + 1, a, e});
    }
  }
  MeshData data;
  data.positions = vertices;
  data.normals = normals;
  data.uvs = uvs;
  data.subMeshes = {triangles};
  leafMesh = Mesh::Create(std::move(data));
  if (const auto renderer = GetComponent<MeshRenderer>()) renderer->mesh = leafMesh;
}

Vec3 LeafPiles::GridPoint(int column, int row) const {
  return {voxelGap * static_cast<float>(column), 0, voxelGap * static_cast<float>(row)};
}

void LeafPiles::OnStart() {
  // BuildMesh leaves the sheet flat; this flag makes the first Update raise the leaves.
  meshHeightsAreDirty = true;
  if (const auto controller = ServiceContainer::GetService<CameraController>())
    camera = controller->GetComponent<Camera>();
  if (!camera) camera = Camera::Main();
}

void LeafPiles::StickerDetected(const Ref<StickerController>& sticker) {
  // With a gap of 0.2 a sticker 1 wide clears a box 1.1 wide and 0.2 deep, so the cut reaches a
  // little past its sides.
  const Vec3 size(sticker->GetWidth() + voxelGap * 0.5f, sticker->GetHeight(), voxelGap);
  BoundsCarve(Bounds::Around(sticker->GetTransform()->Position(), size), false);
}

// Meets the pointer's ray with the flat plane of the patch, not with the piled leaves. The hit
// counts if it lies within two gaps of an inner grid point or of the patch's origin, so with a gap
// of 0.25 a finger may be just under 0.5 away. The camera must be set, which Update checks before
// calling.
std::optional<Vec3> LeafPiles::PointOnPatch(Vec2 screen) const {
  const Ray ray = camera->ScreenRay(screen);
  const Ref<Transform> transform = GetTransform();
  const auto distance = Plane::Through(transform->Position(), transform->Up()).Raycast(ray);
  if (!distance) return std::nullopt;
  const Vec3 point = ray.At(*distance);
  float nearest = glm::length(point - transform->TransformPoint({}));
  for (int column = 1; column < width - 1; ++column) {
    for (int row = 1; row < depth - 1; ++row) {
      const float candidate = glm::length(point - transform->TransformPoint(GridPoint(column, row)));
      if (candidate < nearest) nearest = candidate;
    }
  }
  if (nearest < 2 * voxelGap) return point;
  return std::nullopt;
}

void LeafPiles::HoldCamera(bool hold) {
  // Each pause is matched by one resume, because only a change of the flag gets past this line.
  if (hold == holdsCamera) return;
  const auto controller = ServiceContainer::GetService<CameraController>();
  if (!controller) return;
  // The flag changes only when a controller was there to be told, so without one the next call
  // tries again.
  holdsCamera = hold;
  if (hold) {
    controller->PauseTouchMovement();
  } else {
    controller->ResumeTouchMoevement();
  }
}

void LeafPiles::Update() {
  // A finger or the left button piles leaves; the right button alone clears them.
  const auto pointers = ::Input::Pointers();
  const bool primary = !pointers.empty();
  if ((primary || ::Input::IsDown(MouseButton::Right)) && camera && built) {
    const Vec2 screen = primary ? pointers.front().position : ::Input::MousePosition();
    const std::optional<Vec3> point = PointOnPatch(screen);
    // Decided only when the finger comes down. A finger that slides onto the patch from outside
    // still piles leaves, but it does not hold the camera.
    if (primary && pointers.front().phase == FingerPhase::Began) touchBeganOnPatch = point.has_value();
    if (point) SphereCarve(*point, 0.5f, primary);
  }
  // A finger that came down on the leaves draws with them rather than moving the view, unless it picked up a sticker.
  if (!primary || pointers.front().IsLifted()) touchBeganOnPatch = false;
  HoldCamera(touchBeganOnPatch && PlaysetInteraction::Type != InteractionType::STICKER_ACTION);
  // Carving only sets the flag, so several cuts in one frame cost a single rebuild, and cuts made
  // earlier in this Update show at once.
  if (meshHeightsAreDirty) {
    meshHeightsAreDirty = false;
    UpdateMeshHeights();
  }
}

void LeafPiles::OnDisabled() {
  // Update no longer runs while the component is disabled, so the camera has to be released here
  // or its touch movement would stay paused.
  touchBeganOnPatch = false;
  HoldCamera(false);
}

void LeafPiles::UpdateMeshHeights() {
  if (!built) return;
  for (int column = 1; column < width - 1; ++column) {
    for (int row = 1; row < depth - 1; ++row) {
      const int neighbours =
          IsLeafy(column, row + 1) + IsLeafy(column - 1, row) + IsLeafy(column + 1, row) + IsLeafy(column, row - 1);
      // The leafy flags add up as 0 or 1 each. A leafy cell with three leafy neighbours takes
      // neighbourHeights[3], and a bare one lies at 0, so piles are lower at their edges if the
      // curve rises.
      vertices[static_cast<size_t>(row) * width + column].y = IsLeafy(column, row) ? neighbourHeights[neighbours] : 0;
    }
  }
  const size_t centres = static_cast<size_t>(width) * depth;
  for (int row = 0; row < depth - 1; ++row) {
    for (int column = 0; column < width - 1; ++column) {
      const size_t a = static_cast<size_t>(row) * width + column, b = a + width;
      // A centre takes the mean of its four corners: heights of 0, 0, 1 and 1 give 0.5. This has
      // to come after the loop above, which sets those corners.
      vertices[centres + static_cast<size_t>(row) * (width - 1) + column].y =
          (vertices[a].y + vertices[a + 1].y + vertices[b].y + vertices[b + 1].y) / 4;
    }
  }
  MeshData data;
  data.positions = vertices;
  data.uvs = uvs;
  data.subMeshes = {triangles};
  // The normals depend on the new heights and are worked out before the data is moved into the
  // mesh; the triangles and texture coordinates are reused.
  data.CalculateNormals();
  normals = data.normals;
  leafMesh->SetData(std::move(data));
}

float LeafPiles::DistanceSquared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// Cuts the sphere with the plane of the patch and returns the circle and the cells round it,
// measured in grid steps. The column and row limits include the first and leave out the last, as
// the carving loops expect.
LeafPiles::SearchBounds LeafPiles::GetSearchBoundsForSphere(const Vec3& wsPosition, float wsRadius) const {
  const Vec3 p = GetTransform()->InverseTransformPoint(wsPosition);
  SearchBounds s;
  if (wsRadius * wsRadius < p.y * p.y) return s;  // the sphere does not reach the plane
  // By Pythagoras, a sphere of radius 0.5 whose centre is 0.3 off the plane cuts a circle of
  // radius 0.4, which is 4 steps at a gap of 0.1.
  const float rr = std::sqrt(wsRadius * wsRadius - p.y * p.y);
  s.interpolatedPos = Vec2(p.x, p.z) / voxelGap;
  s.arrayRadius = rr / voxelGap;
  // Rounding up suits both limits: a centre at 10.5 and a radius of 4 give 7 and 15, so cells 7 to
  // 14 are visited. The clamp to 1 and last keeps carving off the bare border.
  const auto clamp = [](float value, int last) { return std::clamp(static_cast<int>(std::ceil(value)), 1, last); };
  s.minCols = clamp(s.interpolatedPos.x - s.arrayRadius, width - 1);
  s.maxCols = clamp(s.interpolatedPos.x + s.arrayRadius, width - 1);
  s.minRows = clamp(s.interpolatedPos.y - s.arrayRadius, depth - 1);
  s.maxRows = clamp(s.interpolatedPos.y + s.arrayRadius, depth - 1);
  return s;
}

void LeafPiles::SphereCarve(const Vec3& position, float radius, bool isAdding) {
  const SearchBounds s = GetSearchBoundsForSphere(position, radius);
  for (int row = s.minRows; row < s.maxRows; ++row)
    for (int column = s.minCols; column < s.maxCols; ++column)
      if (s.arrayRadius * s.arrayRadius > DistanceSquared(s.interpolatedPos, Vec2(column, row)))
        SetLeafy(column, row, isAdding);
  meshHeightsAreDirty = true;
}

void LeafPiles::BoundsCarve(const Bounds& bounds, bool isAdding) {
  // A sphere as large as the box's half diagonal encloses the box, so no cell in it is missed:
  // half sizes of 3, 0 and 4 give a radius of 5.
  const SearchBounds s = GetSearchBoundsForSphere(bounds.Center(), glm::length(bounds.Extents()));
  const Ref<Transform> transform = GetTransform();
  for (int row = s.minRows; row < s.maxRows; ++row)
    for (int column = s.minCols; column < s.maxCols; ++column)
      if (bounds.Contains(transform->TransformPoint(GridPoint(column, row)))) SetLeafy(column, row, isAdding);
  meshHeightsAreDirty = true;
}

}  // namespace Vantel::Playset::Thornwick
