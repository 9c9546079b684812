#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/door_container.h"
#include "playset/interactables/tappable_interactable.h"

// The dungeon and the treasure room: a wall that slides open, a mouse that runs between its holes, a chest of coins
// and heaps of gold.

inline namespace Engine {
struct SceneCheck;
}

namespace Vantel::Playset::SeravinCastle {

/// A slab of wall that a tap slides open along its key frames, shuddering on the stretches beside a shuddering frame,
/// and the next tap slides back the same way. It never stops half-way.
class DungeonSecretDoor final : public Component {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  struct KeyFrame {
    static void Describe(Schema<KeyFrame>& schema);

    KeyFrame() = default;
    KeyFrame(const Vec3& position, float timeValue, bool isShuddering)
        : position(position), timeValue(timeValue), isShuddering(isShuddering) {}

    Vec3 position;        // of the door, in the world
    float timeValue = 0;  // seconds, rising from frame to frame
    bool isShuddering = false;
  };

  enum class State { Open = 0, Opening = 1, Closed = 2, Closing = 3 };

  static constexpr std::string_view sfxOpenID = "open", sfxCloseID = "close";

  static void Describe(Schema<DungeonSecretDoor>& schema);

  void OnTap();
  void AnimateToFrom(int fromIndex, int toIndex, float time);
  State CurrentState() const { return state; }

  int KeyFrameCount() const { return static_cast<int>(keyFrames.size()); }
  KeyFrame GetKeyFrame(int index) const { return keyFrames.at(index); }
  void SetKeyFrame(const KeyFrame& keyFrame, int index) { keyFrames.at(index) = keyFrame; }
  void InsertKeyFrame(const KeyFrame& keyFrame, int atIndex);
  void RemoveKeyFrame(int atIndex);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  Task Open();
  Task Close();

  Ref<TappableInteractable> doorTappable;
  Ref<ParticleSystem> doorParticles;
  std::vector<KeyFrame> keyFrames;  // the first is shut, the last open
  float shudderAmount = 0.01f;      // world units on each axis at most
  State state = State::Closed;
  Ref<Transform> doorTransform;
  Ref<AudioSourceAsset> audioSource;
};

/// The mouse's walk: its animation runs as fast as it moves.
class MouseAgent final : public Component {
 public:
  static void Describe(Schema<MouseAgent>& schema);

 private:
  void Start() override;
  void Update() override;

  float speedModifier = 1;
  Ref<Animator> mouseWalk;
  Vec3 previousPosition;
};

/// A mouse that sits in one of its holes. A tap on a hole sends it there; a tap on the hole that it sits in sends it
/// to another, chosen at random.
class MouseInteractable final : public Component {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  struct MouseHole {
    static void Describe(Schema<MouseHole>& schema);

    Ref<TappableInteractable> hitBox;
    Vec3 innerPosition;  // in the world, just inside the hole
  };

  enum class State { Idle = 0, Moving = 1 };

  static constexpr std::string_view mouseSoundID = "mouse_squeek";

  static void Describe(Schema<MouseInteractable>& schema);

  void OnMouseHoleTap(Ref<SceneObject> tapObject);
  State AgentState() const { return agentState; }
  int TargetHole() const { return agentTargetHole; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  std::vector<MouseHole> mouseHoles;
  int initialMouseHole = 0;
  Ref<NavigationAgent> mouseAgent;
  Shared<NavigationData> navMeshData;
  State agentState = State::Idle;
  int agentTargetHole = 0;
  Ref<AudioSourceAsset> audioSource;
  Navigation::Handle navMeshHandle = 0;
  bool listening = false;
};

/// A chest whose lid is a door container: opening it pours coins with their jingle, closing it stops both.
class TreasureChest final : public TappableInteractable {
 public:
  static constexpr std::string_view sfxCoinID = "sfx_treasure_coin", sfxChestTap = "sfx_chest_on_tap";

  static void Describe(Schema<TreasureChest>& schema);

  void OnTapped() override;
  void ChestOpening();
  void ChestClosing();

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;

  Ref<DoorContainer> doorContainer;
  Ref<AudioSourceAsset> audioSourceAsset;
  Ref<ParticleSystem> ParticleSystemCoin;
  std::string sfxCoinInstanceID;
};

/// Heaps of gold: a press on any of them springs one to four coins from the pressed point.
class GoldenPile final : public Component {
 public:
  static constexpr std::string_view sfxPileID = "sfx_golden_pile_tap", sfxCoinID = "sfx_treasure_coin";

  static void Describe(Schema<GoldenPile>& schema);

  void OnPressed(Ref<SceneObject> tappedObject, RaycastHit hit);

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  std::vector<Ref<TappableInteractable>> tappableGoldPiles;
  Ref<Transform> thisTransform;
  Ref<ParticleSystem> coinParticleSystem;
  Ref<AudioSourceAsset> audioSourceAsset;
};

}  // namespace Vantel::Playset::SeravinCastle
