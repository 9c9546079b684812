#pragma once

#include <vector>

#include "playset/interactables/tappable_interactable.h"
#include "worlds/lunavale/winter/costume.h"

inline namespace Engine {
class Camera;
}

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset::Lunavale {

/// A present that holds one piece of the snowman's clothes. One placed by hand with `RequestPieceOnSpawn` takes a
/// piece that the hunt left out; when none is left it stays shut and ignores taps.
class GiftBox final : public TappableInteractable {
 public:
  static void Describe(Schema<GiftBox>& schema);

  Ref<Camera> cam;
  Ref<SceneObject> box, lid, bgSprite;
  bool RequestPieceOnSpawn = false;

  Ref<SceneObject> pieceObj;
  CostumePiece* linkedPiece = nullptr;  // held by the hunt, which outlives its presents

 private:
  void Start() override;
};

/// Where a present stands in plain view. One that loops spins and slides to `travelTo` on x and back, until its
/// present is opened.
class GiftSpot final : public Component {
 public:
  static void Describe(Schema<GiftSpot>& schema);

  bool loop = false;

 private:
  void Start() override;

  float travelTo = 110;  // world x
  float travelTime = 8;  // seconds each way
};

/// The winter hunt: presents hidden round the park, each with a piece of the snowman's clothes, which a tap opens.
/// Gift spots get presents first, then random hiding places, up to ten presents in all.
class SnowmanHuntSpawner final : public Component {
 public:
  static void Describe(Schema<SnowmanHuntSpawner>& schema);

  static constexpr int kMostPresents = 10;

  void GeneratePieces();
  void CreateTappableItem(CostumePiece& piece, const Ref<Transform>& spawnLocation, bool priority);
  /// Gives a present placed by hand a piece that is not hidden yet.
  void CreateTappableItem(GiftBox& box);
  void PieceTapped(Ref<SceneObject> obj);

  std::vector<CostumePiece*> OutfitPieces(SnowmanOutfit outfit);
  static CostumePiece* FindPieceOfType(SnowmanClothingType type, std::vector<CostumePiece*> availablePieces);

  std::vector<CostumePiece> pieces;
  Snowman snowman;
  std::vector<CostumePiece*> activePieces, disabledPieces;
  int piecesSpawned = 0;
  int piecesCollected = 0;

 private:
  void Start() override;

  Task CollectPiece(CostumePiece* piece);
  void Play(std::string_view audioId) const;

  std::vector<Shared<Template>> GiftBoxes;
  std::vector<Ref<Transform>> spawnPositions;
  Ref<Audio::AudioSourceAsset> audioSourceAsset;
};

/// A nutcracker that answers a tap as any prop does; what it does lies in the triggerables that listen to it.
class NutcrackerInteractable final : public TappableInteractable {
 public:
  void OnTapped() override { TappableInteractable::OnTapped(); }
};

}  // namespace Vantel::Playset::Lunavale
