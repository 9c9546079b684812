#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "playset/interactables/interactable.h"

inline namespace Engine {
class Collider;
class Mesh;
class MeshRenderer;
class ParticleSystem;
struct Bounds;
}  // namespace Engine

// Flat outlines on the river under the stickers that stand in it, with ripples along them.

namespace Vantel::Playset::Sunmarrow {

/// One outline: a strip of three parts whose ends keep their width while the middle stretches to the sticker's.
class RiverStickerOutline final : public Component {
 public:
  static constexpr int TL = 0, TLM = 1, TRM = 2, TR = 3, BL = 4, BLM = 5, BRM = 6, BR = 7;
  static constexpr float uvL = 0, uvML = 0.25f, uvMR = 0.75f, uvR = 1;
  static constexpr float uvT = 1, uvB = 0;
  static constexpr float meshDepth = 0.6f;   // half
  static constexpr float sideWidth = 0.4f;   // of each end
  static constexpr float extraWidth = 0.2f;  // beyond the sticker's half width

  static void Describe(Schema<RiverStickerOutline>& schema) {}
  static std::array<Vec3, 8> CalculateMeshVertices(const Vec2& extents);

  void UpdateForBounds(const Bounds& bounds);
  void HideOutline();
  bool IsShown() const;
  const Vec2& Extents() const { return extents; }
  int Rebuilds() const { return rebuilds; }

 private:
  void OnCreated() override;

  Shared<Mesh> mesh;
  Ref<MeshRenderer> meshRenderer;
  Ref<Transform> thisTransform;
  Vec2 extents{0, 0};
  int rebuilds = 0;
};

/// Keeps an outline under each sticker inside its box on the river, up to 32, and spawns ripples along them.
class RiverStickerOutlineManager final : public Component, public IInteractable {
 public:
  static constexpr int maxOutlineCount = 32;
  static constexpr float particlePadding = 0.25f;

  static void Describe(Schema<RiverStickerOutlineManager>& schema);

  void OnAwake() override {}
  void OnStart() override;
  const std::array<Ref<RiverStickerOutline>, maxOutlineCount>& Outlines() const { return outlines; }

 private:
  void OnCreated() override;
  void Update() override;

  Shared<Template> outlineTemplate;
  Vec3 centre;
  Vec3 halfExtents{1, 1, 1};
  Ref<ParticleSystem> rippleParticles;
  float emmisisonProbability = 0;  // a frame, for each unit of half width
  std::array<Ref<Collider>, maxOutlineCount> colliders;
  std::array<Ref<RiverStickerOutline>, maxOutlineCount> outlines;
  Ref<Transform> rippleParticleTransform;
};

}  // namespace Vantel::Playset::Sunmarrow
