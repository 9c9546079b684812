/*
 * Hides the snowman's clothes in presents around the park and plays the opening when one is
 * tapped. At its start the spawner deals shuffled pieces to the moving spots, then to random
 * places, and keeps the rest for presents placed by hand, which ask for a piece in their own
 * Start. Piece and present are linked both ways, so a tap on the box leads to its piece and the
 * piece to its box. Collecting runs as a timed task that ends with the piece on the snowman and
 * the present destroyed.
 */
#include "worlds/lunavale/winter/present_hunt.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/audio_source_asset.h"
#include "core/utils/core_extensions.h"
#include "platform/animation/tweens.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Lunavale {

namespace {

// An opening present is drawn on its own layer, "OpeningPresent", by the camera inside it and over everything else.
constexpr int kOpeningLayer = 8;
// The rise takes two steps, so the piece reaches the top just as it puffs away.
constexpr float kStep = 0.5f;   // seconds, each of the first three steps of an opening
constexpr float kRiseTime = 1;  // seconds
constexpr float kRise = 4;      // units
constexpr float kShownScale = 0.7f;
constexpr float kHiddenScale = 0.01f;
constexpr float kSizeSpread = 0.2f;  // of a present's size, either way
constexpr float kGlowSpin = 100;     // degrees a second
constexpr float kSpotSpin = 360;     // degrees a second
// Shorter than the last wait of kStep, so box and glow have shrunk to nothing before they are
// destroyed.
constexpr float kVanishTime = 0.45f;
constexpr int kAppearSounds = 4;

// Each loop adds to the angle where the last one ended, which keeps the turn even: at 100 degrees
// a second the loops end at 100, 200 and 300. Starting over each time would snap back, as 100
// degrees is no full turn.
TweenHandle SpinForever(const Ref<Transform>& target, float degreesPerSecond) {
  return Tweens::Turn(target, {0, 0, degreesPerSecond}, 1)
      .SetEase(Ease::Linear)
      .SetLoops(TweenHandle::kForever, LoopKind::Incremental);
}

}  // namespace

void GiftBox::Describe(Schema<GiftBox>& schema) {
  schema.Field("cam", &GiftBox::cam);
  schema.Field("box", &GiftBox::box);
  schema.Field("lid", &GiftBox::lid);
  schema.Field("bgSprite", &GiftBox::bgSprite);
  schema.Field("RequestPieceOnSpawn", &GiftBox::RequestPieceOnSpawn);
}

void GiftBox::Start() {
  // Presents that the spawner makes from GiftBoxes are given their piece by it, so this flag
  // belongs off in them; otherwise they would ask for a second one here.
  if (!RequestPieceOnSpawn) return;
  if (const auto spawner = FindComponent<SnowmanHuntSpawner>()) spawner->CreateTappableItem(*this);
}

void GiftSpot::Describe(Schema<GiftSpot>& schema) {
  schema.Field("loop", &GiftSpot::loop);
  schema.Field("travelTo", &GiftSpot::travelTo);
  schema.Field("travelTime", &GiftSpot::travelTime);
}

void GiftSpot::Start() {
  if (!loop) return;
  SpinForever(GetTransform(), kSpotSpin);
  // Runs back and forth without end until CollectPiece kills the tweens of the spot that holds the
  // tapped present.
  Tweens::MoveAlong(GetTransform(), 0, travelTo, travelTime)
      .SetEase(Ease::Linear)
      .SetLoops(TweenHandle::kForever, LoopKind::Yoyo);
}

void SnowmanHuntSpawner::Describe(Schema<SnowmanHuntSpawner>& schema) {
  schema.Field("pieces", &SnowmanHuntSpawner::pieces);
  schema.Field("GiftBoxes", &SnowmanHuntSpawner::GiftBoxes);
  schema.Field("spawnPositions", &SnowmanHuntSpawner::spawnPositions);
  schema.Field("audioSourceAsset", &SnowmanHuntSpawner::audioSourceAsset);
  // Before the presents placed by hand ask for their pieces.
  schema.Priority(-1);
}

void SnowmanHuntSpawner::Start() { GeneratePieces(); }

void SnowmanHuntSpawner::Play(std::string_view audioId) const {
  if (audioSourceAsset) audioSourceAsset->Play(audioId);
}

void SnowmanHuntSpawner::GeneratePieces() {
  std::vector<Ref<Transform>> places = spawnPositions;
  CoreExtensions::Shuffle(places);
  // Shuffled before any address is taken: the lists below, the presents and the snowman hold
  // pointers into pieces, which must not be reordered or moved from here on.
  CoreExtensions::Shuffle(pieces);
  const std::vector<Ref<GiftSpot>> spots = FindComponents<GiftSpot>();
  for (CostumePiece& piece : pieces) {
    Ref<Transform> place;
    // Spots are served first, and their number is not held to kMostPresents. With three spots, the
    // first three pieces that have an object go there, and the random places fill up only while
    // the count is below the limit.
    if (piecesSpawned < static_cast<int>(spots.size())) {
      place = spots[piecesSpawned]->GetTransform();
    } else if (piecesSpawned < kMostPresents && !places.empty()) {
      const int chosen = Random().Range(0, static_cast<int>(places.size()));
      place = places[chosen];
      // A place is used up once chosen, so two presents do not share it.
      places.erase(places.begin() + chosen);
    }
    if (!place || !piece.obj) {
      disabledPieces.push_back(&piece);
      continue;
    }
    piece.Initialize();
    CreateTappableItem(piece, place, false);
    activePieces.push_back(&piece);
    ++piecesSpawned;
  }
}

void SnowmanHuntSpawner::CreateTappableItem(CostumePiece& piece, const Ref<Transform>& spawnLocation, bool priority) {
  if (priority) {
    // With priority set, the present already stands in the scene and the piece comes from the
    // leftovers, so it changes lists and is counted here; otherwise GeneratePieces does that
    // itself.
    std::erase(disabledPieces, &piece);
    activePieces.push_back(&piece);
    ++piecesSpawned;
  }
  Ref<SceneObject> present;
  if (priority) {
    present = spawnLocation->Object();
  } else if (!GiftBoxes.empty()) {
    // The present becomes a child of its place, so on a moving spot it travels and turns along.
    present = Instantiate(CoreExtensions::Pick(GiftBoxes), spawnLocation->Object());
  }
  const Ref<GiftBox> box = present ? present->GetComponent<GiftBox>() : nullptr;
  if (!box) return Log::Error("A present for {} has no GiftBox", piece.Name());

  const Ref<Transform> presentTransform = present->GetTransform();
  // One random number is added to all three axes, which keeps the proportions: a present of scale
  // 1 ends between 0.8 and 1.2.
  presentTransform->SetLocalScale(presentTransform->LocalScale() + Vec3(Random().Range(-kSizeSpread, kSizeSpread)));

  // The worn object is shown just for the copying, so that the copy starts out visible, and is
  // then hidden until Equip shows it.
  piece.obj->SetActive(true);
  const Ref<SceneObject> preview = Instantiate(Original(piece.obj));
  piece.obj->SetActive(false);
  // Set before the preview gets its parent, and kept in world terms, so the tiny size does not
  // depend on the random size of the present.
  preview->GetTransform()->SetLocalScale(Vec3(kHiddenScale));
  preview->SetParent(present, Keep::World);
  preview->GetTransform()->SetLocalPosition({0, 0.05f, 0});
  preview->GetTransform()->SetLocalRotation({});

  piece.giftBox = box;
  box->pieceObj = preview;
  box->linkedPiece = &piece;
  box->Tapped().AddListener({this, &SnowmanHuntSpawner::PieceTapped});
}

void SnowmanHuntSpawner::CreateTappableItem(GiftBox& box) {
  // More presents by hand than pieces left over: this one stays shut.
  if (disabledPieces.empty()) return;
  CostumePiece* piece = CoreExtensions::Pick(disabledPieces);
  piece->Initialize();
  CreateTappableItem(*piece, box.GetTransform(), true);
}

void SnowmanHuntSpawner::PieceTapped(Ref<SceneObject> obj) {
  const Ref<GiftBox> box = obj ? obj->GetComponent<GiftBox>() : nullptr;
  if (box && box->linkedPiece) StartTask(CollectPiece(box->linkedPiece));
}

// Opens the present in timed steps: lid, glow and rising preview start at 0 seconds, a sound
// follows at 0.5, the piece moves to the snowman at 1, and everything left of the present is
// destroyed at 1.5. The task holds references across the waits, so it tests the present again
// after each one before using it or its box.
Task SnowmanHuntSpawner::CollectPiece(CostumePiece* piece) {
  // A second tap runs this again over the same present; once the first run has removed it, the second stops without
  // a sound.
  const Ref<GiftBox> box = piece->giftBox;
  if (!box) co_return;
  const Ref<SceneObject> present = box->Object();
  const Ref<SceneObject> preview = box->pieceObj;
  const Ref<SceneObject> glow = box->bgSprite;

  // A present on a moving spot stops where it is and is set upright for the opening; a holder
  // without tweens keeps its rotation.
  if (const Ref<SceneObject> holder = present->Parent(); holder && Tweens::Kill(holder) > 0) {
    holder->GetTransform()->SetLocalRotation({});
  }
  if (box->cam) {
    box->cam->Object()->SetActive(true);
    box->cam->Object()->SetLayer(kOpeningLayer);
  }
  present->SetLayer(kOpeningLayer);
  for (const Ref<SceneObject>& child : present->Children()) child->SetLayer(kOpeningLayer);
  if (glow) {
    glow->SetActive(true);
    SpinForever(glow->GetTransform(), kGlowSpin);
    // Out of the present, the glow scales to a world size of 1 whatever the size of the present,
    // and its layer was set beforehand with the other children.
    glow->SetParent(nullptr, Keep::World);
    glow->GetTransform()->SetLocalScale(Vec3(0));
    Tweens::Scale(glow->GetTransform(), Vec3(1), kStep);
  }
  if (preview) {
    preview->SetLayer(box->cam ? box->cam->Object()->Layer() : kOpeningLayer);
    // Detached, the preview rises on its own, and its target of 4 units up is counted from its
    // world position at this moment.
    preview->SetParent(nullptr, Keep::World);
    const Ref<Transform> shown = preview->GetTransform();
    Tweens::Move(shown, shown->Position() + Vec3(0, kRise, 0), kRiseTime);
    Tweens::Scale(shown, Vec3(kShownScale), kRiseTime);
    Tweens::ShakeRotation(shown, kRiseTime, {.strength = Vec3(45)});
    // Comes after the layer is set, because the effect copies the layer of the preview.
    CostumePiece::SparkleTrail(preview, kSparkleTrailPath);
  }
  if (box->lid) Tweens::Scale(box->lid->GetTransform(), Vec3(0), kRiseTime);
  Play("present_open");
  co_await Seconds(kStep);

  if (!present) co_return;
  // The upper bound is not included, so the sounds run from present_appear_0 to present_appear_3.
  Play(fmt::format("present_appear_{}", Random().Range(0, kAppearSounds)));
  co_await Seconds(kStep);

  if (!present) co_return;
  ++piecesCollected;
  if (preview) {
    CostumePiece::Poof(preview, kPoofPath);
    preview->SetActive(false);
  }
  // Must come before the present is destroyed: the first Equip of a piece also puffs at its
  // present.
  snowman.EquipPiece(*piece);
  Play("present_disappear");
  if (box->box) Tweens::Scale(box->box->GetTransform(), Vec3(0), kVanishTime);
  if (glow) Tweens::Scale(glow->GetTransform(), Vec3(0), kVanishTime);
  co_await Seconds(kStep);

  // Preview and glow were detached earlier and do not go with the present, so each is destroyed by
  // itself.
  if (present) Destroy(present);
  if (preview) Destroy(preview);
  if (glow) Destroy(glow);
}

// Gives the whole outfit, whether found yet or not, as pointers into pieces.
std::vector<CostumePiece*> SnowmanHuntSpawner::OutfitPieces(SnowmanOutfit outfit) {
  std::vector<CostumePiece*> found;
  for (CostumePiece& piece : pieces) {
    if (piece.outfit == outfit) found.push_back(&piece);
  }
  return found;
}

CostumePiece* SnowmanHuntSpawner::FindPieceOfType(SnowmanClothingType type,
                                                  std::vector<CostumePiece*> availablePieces) {
  // The list is a copy, so shuffling leaves the caller's order alone and makes the first match a
  // random one of that type. Its entries must not be null, and the result is null when nothing
  // matches.
  CoreExtensions::Shuffle(availablePieces);
  const auto found =
      std::ranges::find_if(availablePieces, [type](const CostumePiece* piece) { return piece->clothingType == type; });
  return found == availablePieces.end() ? nullptr : *found;
}

}  // namespace Vantel::Playset::Lunavale
