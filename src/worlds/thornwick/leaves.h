#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/sticker_volumes.h"

inline namespace Engine {
class Camera;
}

// The forest's leaves: a magic circle that lifts its sticker into a swirl of leaves, and a patch of ground where a
// finger piles leaves up and stickers sweep them away.

namespace Vantel::Playset::Thornwick {

/// A leaf circle with one slot. Its sticker rises, floats and spins while leaves swirl and the mounds around sink;
/// when it is taken out the mounds grow back.
class LeafMounds final : public Component, public IInteractable {
 public:
  static constexpr std::string_view SFX_Wind = "wind", SFX_Magic = "magic";
  static constexpr float kGrowSeconds = 3, kSunkScale = 0.05f;

  struct LeafMound {
    static void Describe(Schema<LeafMound>& schema);

    Ref<Transform> Mound;
    float OriginalYScale = 1, TargetYScale = 1, StartYScale = 1;
  };
  enum class Direction { Up = 0, Down = 1 };

  static void Describe(Schema<LeafMounds>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnStickerPlaced(Ref<StickerController> sticker);
  void OnStickerLoaded(Ref<StickerController> sticker);
  void OnStickerRemoved();
  void SetSticker(const Ref<StickerController>& sticker);
  Task GrowMounds(Direction direction);

  bool HoldsSticker() const { return static_cast<bool>(stickerTransform); }
  const std::vector<LeafMound>& Mounds() const { return mounds; }

 private:
  void Update() override;
  void OnDestroyed() override;

  Ref<SlotInteractable> slot;
  std::vector<LeafMound> mounds;
  Ref<ParticleSystem> leafParticles;
  float floatingOffset = 0.5f;
  float floatingSpeed = 0.02f;  // radians a frame
  float spinSpeed = 5;          // degrees a frame
  Ref<AudioSourceAsset> audioAsset;
  Ref<StickerTransformController> stickerTransform;
  float centerY = 0, time = 0;
  std::string windLoopId;
  Vec3 rotation;
  bool listening = false;
};

/// Ground covered by a grid of leaf cells, drawn as a height mesh. A finger piles leaves where it touches, the right
/// mouse button clears them, and stickers in the patch sweep away what lies under them. A leafy vertex stands higher
/// the more of its four neighbours are leafy, so piles have rounded edges.
class LeafPiles final : public Component, public IInteractable, public IStickerDetectorListener {
 public:
  struct SearchBounds {
    Vec2 interpolatedPos;  // in grid units
    float arrayRadius = 0;
    int minCols = 0, maxCols = 0, minRows = 0, maxRows = 0;  // half open
  };

  static void Describe(Schema<LeafPiles>& schema);

  void OnAwake() override;
  void OnStart() override;
  void StickerDetected(const Ref<StickerController>& sticker) override;

  void SphereCarve(const Vec3& position, float radius, bool isAdding);
  void BoundsCarve(const Bounds& bounds, bool isAdding);
  SearchBounds GetSearchBoundsForSphere(const Vec3& wsPosition, float wsRadius) const;
  static float DistanceSquared(Vec2 a, Vec2 b);

  bool IsLeafy(int column, int row) const { return isLeafy.at(static_cast<size_t>(column) * depth + row); }
  /// The height that the mesh gives a grid vertex.
  float HeightAt(int column, int row) const { return vertices.at(static_cast<size_t>(row) * width + column).y; }
  const std::array<float, 5>& NeighbourHeights() const { return neighbourHeights; }
  int Width() const { return width; }
  int Depth() const { return depth; }

 private:
  void Update() override;
  void OnDisabled() override;
  void BuildMesh();
  void UpdateMeshHeights();
  void SetLeafy(int column, int row, bool value) { isLeafy.at(static_cast<size_t>(column) * depth + row) = value; }
  Vec3 GridPoint(int column, int row) const;
  /// Where the pointer meets the patch's plane, when that is near enough to its grid to touch it.
  std::optional<Vec3> PointOnPatch(Vec2 screen) const;
  void HoldCamera(bool hold);

  int width = 10, depth = 5;
  float voxelGap = 0.2f;
  float maxHeight = 0.25f;
  Curve heightCurve;
  Shared<Texture> leafPattern;
  std::array<float, 5> neighbourHeights{};
  Shared<Mesh> leafMesh;
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> triangles;
  std::vector<bool> isLeafy;  // [column, row]
  Ref<Camera> camera;
  bool meshHeightsAreDirty = false, built = false;
  bool touchBeganOnPatch = false, holdsCamera = false;
};

}  // namespace Vantel::Playset::Thornwick
