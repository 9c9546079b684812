#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/color.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Image;
class Template;
}  // namespace Engine

// The fall's candy hunt: six candies hide about the park, and each one found fills a place of the counter. With all
// six, the cauldron rises and spins, the candies line up above it, and it asks for one colour after another; the asked
// candy drops in, a wrong one shakes. After the last, the cauldron comes down in a puff and leaves a sticker.

namespace Vantel::Playset::Lunavale {

/// One candy of the hunt. Its object's name is "candies_" and its colour.
struct HalloweenCandy {
  static void Describe(Schema<HalloweenCandy>& schema);

  /// The name in lower case, without "candies_".
  std::string colorName() const;
  Ref<SceneObject> obj() const { return tappableInteractable ? tappableInteractable->Object() : nullptr; }
  Ref<Transform> transform() const;

  Ref<TappableInteractable> tappableInteractable;
  bool found = false;
  Color color;        // of its stink lines in the cauldron
  int foundPos = -1;  // the parking place it was sent to
  bool dropping = false;
};

/// The pot that asks for the candies, and its smoke and stink lines.
struct Cauldron {
  static void Describe(Schema<Cauldron>& schema);

  /// Shows the cauldron's picture of the colour, from the pack. Without one it keeps the picture it has.
  void SetCauldronColor(const std::string& color);
  void SetLineColor(const Color& col);
  void PlayLines();
  void PlaySmoke();
  /// Rises to `riseHeight`, tilts and spins without end.
  void ActivateGameAnim();
  /// Shakes back down to where it stood, and its lines stop.
  void EndGameAnimation();

  Ref<SceneObject> obj() const { return cauldronMesh ? cauldronMesh->Object() : nullptr; }
  Ref<Transform> transform() const;

  Ref<ParticleSystem> cookingSmoke, stinkyLines;
  Shared<Material> cauldronMat;  // its own copy, made at the controller's creation
  Ref<MeshRenderer> cauldronMesh;
  Vec3 startPos{}, startRot{};
  float riseHeight = 8;  // world height of the raised cauldron
  float tilt = 35;       // degrees towards the camera, while raised
  float spinTime = 2;    // seconds a turn
};

/// The counter on the screen, one place a candy, filled in the order they are found.
class CandyHuntUI final : public Component {
 public:
  static void Describe(Schema<CandyHuntUI>& schema);

  void AcquireCandy(const HalloweenCandy& candy);
  int CollectedIndex() const { return collectedIndex; }

 private:
  std::vector<Ref<Image>> candySprites;
  int collectedIndex = 0;
};

/// The hunt, from the hidden candies to the reward. It runs once a scene load and keeps nothing but the reward.
class CandyHuntController final : public Component {
 public:
  static constexpr std::string_view NoColor = "none";

  static void Describe(Schema<CandyHuntController>& schema);

  /// Shuffles in place from the front, on the app's random source, so that every order is as likely as any other.
  static void Shuffle(std::vector<std::string>& colors);
  /// The colour asked for, or "none" past the last.
  std::string NextCauldronColor() const;

  const std::vector<HalloweenCandy>& GetCandies() const { return Candies; }
  const std::vector<std::string>& CandyColors() const { return candyColors; }
  int CandySortIndex() const { return candySortIndex; }
  bool IsGameActive() const { return gameActive; }
  const Cauldron& GetCauldron() const { return cauldron; }
  const std::vector<Ref<Transform>>& SpawnPositions() const { return spawnPositions; }
  const std::vector<Ref<Transform>>& ParkingPositions() const { return acquiredCandyPositions; }

 private:
  void OnCreated() override;
  void Start() override;

  void HideCandies();
  void CandyTapped(Ref<SceneObject> candyObj);
  void CollectCandy(HalloweenCandy& candy);
  void ParkCandy(HalloweenCandy& candy);
  void ActivateGame();
  void LineUpCandies();
  void NextGameStep();
  void TryDropCandy(HalloweenCandy& candy);
  void DropCandyAnim(HalloweenCandy& candy);
  void CandyAnimEnd();
  void EndGame();
  void GiveReward();
  void StartBubbling();
  /// Brings the raised cauldron into view, wherever the last candy was found.
  Task ShowCauldron();
  /// A copy of the puff at a place, still; none when the pack has none.
  Ref<SceneObject> Puff(const Vec3& position, const Ref<SceneObject>& parent = nullptr);
  /// Plays a copy, which then goes by itself.
  static void PlayPuff(const Ref<SceneObject>& puff);
  void PlaySound(std::string_view id) const;

  static inline Ref<CandyHuntUI> candyHuntUI;

  int candiesCollected = 0;
  std::string poofFXPath;   // of the puff's template, inside the pack
  Shared<Template> poofFX;  // loaded at its first use
  Ref<ParticleSystem> endGameSmoke;
  Cauldron cauldron;
  std::vector<HalloweenCandy> Candies;
  std::vector<Ref<Transform>> spawnPositions;          // where candies hide
  std::vector<Ref<Transform>> acquiredCandyPositions;  // where found candies wait, hidden, for the game
  bool gameActive = false;
  int candySortIndex = 0;
  std::vector<std::string> candyColors{"blue", "green", "orange", "purple", "red", "yellow"};
  std::map<std::string, Color> colorDict;
  std::vector<std::string> stickerIDs;  // the rewards, one by chance
  Ref<AudioSourceAsset> audioSourceAsset;
  Ref<AudioSource> sfxLoopSource;  // the bubbling

  // Where the candies go, from the cauldron.
  Vec3 lineUpOffset{0, 9, 0};              // the middle of the row, above the cauldron
  float lineUpSpacing = 3;                 // between two candies
  float lineUpDip = 2;                     // each step of the row's V
  Vec3 dropApproach{0, 8, 3};              // where a dropped candy goes first
  Vec3 rewardOffset{};                     // from the raised cauldron to where the prize stands
  std::optional<Vec3> gameCameraPosition;  // where the camera watches the game from; without one it stays
};

}  // namespace Vantel::Playset::Lunavale
