#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Material;
class ParticleSystem;
class RenderTarget;
class Texture;
}  // namespace Engine

namespace Vantel::Playset {
class TappableInteractable;
namespace Interactables {
class UserDrawing;
}
}  // namespace Vantel::Playset

namespace Vantel::Playset::Lunavale {

/// The mop in its bucket, and the kitchen floor that every dish splashes. Each splash lays a layer of dirt over the
/// floor's picture and keeps it as the child's painting of the floor, until the child paints the floor clean again; a
/// tap lifts the mop in a twirl and opens that painting.
class MagicMopController final : public Component {
 public:
  static constexpr char kFloorPage[] = "lunavale.Pack1.Playsets.lunavale.PlaysetDrawings.kitchen_floor";
  static constexpr int kMaxDirt = 3;  // layers a visit lays

  static void Describe(Schema<MagicMopController>& schema);

  void DirtyFloor();
  void OnBucketTapped();

  int dirtIndex() const { return dirt; }
  float dirtIdxFloat() const { return static_cast<float>(dirt); }
  bool IsLifting() const { return mopCoroutineActive; }

 private:
  void OnCreated() override;
  void Update() override;
  Task LiftMop();

  std::vector<Shared<Texture>> dirtyTextures;
  Ref<Interactables::UserDrawing> floorDrawing;
  Shared<Material> combineMat;
  Ref<Transform> mopObj, mopHead;
  Ref<ParticleSystem> floorPoofFX, floorSparkleFX, mopTrailFX;
  Vec3 mop_targetPos{1, -3.5f, 2.18f};

  Vec3 mop_startPos{}, mop_startRot{}, mopHead_startLocalPos{};
  Ref<TappableInteractable> bucketTappable;
  int dirt = 0;
  float timer = 0;
  bool mopCoroutineActive = false;
};

}  // namespace Vantel::Playset::Lunavale
