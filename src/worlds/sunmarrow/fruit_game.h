#pragma once

#include <array>

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Cutout;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

// The fruit game by the turtle's shell: the board shows the fruit that is wanted, and the child finds it among those
// that pop up. The right one flies into the shell, which takes its colour; the others burst.

namespace Vantel::Playset::Sunmarrow {

enum class FruitType { None, Yellow, Green, Red };

/// How one kind of fruit looks. The fruit is a cut-out, so its "mesh" is a sprite.
struct FruitSetting {
  static void Describe(Schema<FruitSetting>& schema);

  FruitType fruitType = FruitType::None;
  Shared<Sprite> fruitMesh;
  Shared<Material> fruitMaterial;  // none keeps the cut-out's own
  Color waterColor;
  Shared<Texture> fruitIndicator;
};

/// One fruit: its touch area is a `TappableInteractable` at or under it, which is what shows, grows and flies.
class HiddenFruit final : public Component {
 public:
  enum class State { Idle, Falling, ExplodeInPlace, ReadyForRecover };

  static constexpr char tapSfxID[] = "sfx_mw_FruitTap";
  static constexpr char crackSfxID[] = "sfx_mw_FruitExplode";

  static void Describe(Schema<HiddenFruit>& schema);

  void SetFruitSettings(const FruitSetting& setting);
  void SpawnFruit();
  void MoveToShell();
  void ExplodeInPlace();
  void FruitReachedShell();
  void ResetFruit();
  void PlayExplosionVFX();
  void SetupWaterDrops();

  Vec3 ShellPosition;
  State FruitState = State::Idle;
  const FruitSetting& Setting() const { return setting; }
  const Ref<TappableInteractable>& Touch() const { return touchArea; }
  IEventRegister<Ref<HiddenFruit>>& FruitInShell() { return fruitInShell; }

 private:
  void OnCreated() override;
  void OnEnabled() override { FruitState = State::Idle; }
  void OnDestroyed() override;
  void OnFruitTapped(Ref<SceneObject> object);
  Task GrowIn();
  Task Fly();

  Ref<ParticleSystem> explosionSystem, crackedFruit;
  Curve fruitYAnimation;
  Ref<Cutout> fruitRenderer;
  FruitSetting setting;
  Ref<TappableInteractable> touchArea;
  EventSlot<Ref<HiddenFruit>> fruitInShell;
  TaskHandle moveFruitToShellCR;
  Ref<AudioSourceAsset> audioSourceAsset;
  std::vector<Ref<ParticleSystem>> explosions;
};

/// The referee of the fruit game. It deals a round, waits for the wanted fruit to reach the shell, clears up, and
/// deals the next, with one fruit more every other round until six, then starts again from two.
class FruitGameController final : public Component, public IInteractable {
 public:
  static constexpr char spawnSfxID[] = "sfx_mw_FruitSpawn";
  static constexpr char fruitToShellSfxID[] = "sfx_mw_FruitToShell";
  static constexpr char fruitIndicatorSfxId[] = "sfx_mw_FruitIndicator";
  static constexpr std::array<int, 8> fruitPerLevel{2, 3, 3, 4, 4, 5, 6, 6};

  static void Describe(Schema<FruitGameController>& schema);

  void OnAwake() override;
  void OnStart() override;
  void CheckForNewRound();

  int CurrentFruitWanted() const { return currentFruitWanted; }
  const std::vector<Ref<HiddenFruit>>& FruitsThisTurn() const { return fruitsThisTurn; }
  bool IsClearing() const { return clearing.IsRunning(); }
  const std::vector<FruitSetting>& Settings() const { return fruitSettings; }
  /// What the board shows, and the colour of the water in the shell.
  Shared<Texture> BoardPicture() const;
  Color WaterColor() const;
  /// The colour that the splash of this round takes.
  Color DropColor() const;

 private:
  void Update() override;
  void OnDestroyed() override;
  void OnFruitTapped(Ref<SceneObject> object);
  void OnFruitInShell(Ref<HiddenFruit> fruit);
  void ShuffleFruitOutCome();
  Task ClearRound(Ref<HiddenFruit> fruit);
  Task FadeWater(Color to);

  std::vector<FruitSetting> fruitSettings;
  std::vector<Vec3> slotPositions;
  Ref<Transform> turtleShell;
  Ref<Renderer> turtleShellWaterRend;
  Color waterStartColor = kWhite;
  Ref<ParticleSystem> waterDrops;
  std::vector<Ref<ParticleSystem>> drops;
  Ref<Renderer> boardSpriteRend;
  Shared<Material> boardSpriteMat, turtleShellMat;
  std::vector<Ref<HiddenFruit>> fruits, fruitsThisTurn;
  std::array<int, 3> fruitWantedOutcome{1, 2, 3};
  int currentFruitWanted = -1;
  int currentLevel = 0;
  Ref<AudioSourceAsset> audioSourceAsset;
  TaskHandle clearing;
  bool listening = false;
};

}  // namespace Vantel::Playset::Sunmarrow
