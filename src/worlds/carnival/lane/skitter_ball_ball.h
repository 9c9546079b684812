#pragma once

#include "platform/math/curve.h"
#include "platform/physics/contacts.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class AudioClip;
class AudioSource;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vantel::Playset {
class SlotInteractable;
class StickerController;
}  // namespace Vantel::Playset

namespace Vantel::Playset::BrambelCarnival::SkitterBall {

class ShadowFollower;

enum class BallTapPosition { Left, Right, Center };
enum class BallState { Ready, Rolling, Flying, Bouncing, Hidden };

/// The lane's ball. Physics moves it while it is `Bouncing`, and the lane at all other times. The first collider on its
/// object takes the presses, and is a trigger. The rider's slot must not lie below it, or the sticker's collider would
/// become a part of its body.
class SkitterBallBall final : public TappableInteractable, public ICollisionListener, public ITriggerListener {
 public:
  static void Describe(Schema<SkitterBallBall>& schema);

  void OnAwake() override;
  void OnPressed(const RaycastHit& hit) override;
  /// Holds the camera still until that finger lifts.
  void OnDrag(const Ref<TouchInfo>& touchInfo) override;

  /// Dims it, and puts it in its resting place.
  void Init();
  void SetState(BallState state);
  /// From 0 to 1, between its least and its greatest brightness.
  void SetBrightness(float brightness);
  BallTapPosition MapPointToTapPosition(const Vec3& point) const;
  Vec3 Position() const;
  void SetPosition(const Vec3& position);

  IEventRegister<BallTapPosition>& BallTapped() { return ballTapped; }
  /// With the hole's name, when it enters a trigger that is named "SkitterBallHole_<name>".
  IEventRegister<std::string>& RolledInHole() { return rolledInHole; }

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(const Ref<Collider>& other) override;
  void OnStickerPlaced(Ref<StickerController> placed);
  void OnStickerRemoved();
  Task WobbleSticker();
  Task FreezeCamera(int touchIndex);

  Ref<ShadowFollower> shadow;
  Ref<Transform> readyPositioon;
  Ref<AudioSource> audioSource;
  Shared<AudioClip> collisionClip, stickerWobbleClip;
  Ref<Collider> physicsCollider;
  Ref<SlotInteractable> stickerSlot;
  Curve stickerWobbleCurve;
  float stickerWobbleTime = 1.5f;  // seconds
  Ref<SceneObject> particles;      // its trail
  float minimumBrightness = 0.5f, maximumBrightness = 1.25f;

  Ref<Rigidbody> body;
  Ref<Collider> touchCollider;
  Ref<Renderer> ballRenderer;
  int pitch = 1;  // of the next bounce, in semitones
  Ref<StickerController> sticker;
  TaskHandle wobbling, freezeCameraRoutine;
  EventSlot<BallTapPosition> ballTapped;
  EventSlot<std::string> rolledInHole;
};

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
