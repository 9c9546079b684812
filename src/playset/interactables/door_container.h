#pragma once

#include "platform/math/curve.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset {

/// A hinge. It is closed as the scene has it.
class DoorPivot final : public Component {
 public:
  static void Describe(Schema<DoorPivot>& schema);
  /// 0 is closed and 1 open; it may overshoot.
  void SetRotationT(float T);

 private:
  void OnCreated() override;

  Vec3 openAngle;  // in the world
  Vec3 initialRotation;
};

struct DoorAnimation {
  static void Describe(Schema<DoorAnimation>& schema);
  /// The curve, stretched to run from 0 to 1.
  float NormalisedAt(float t) const;

  Curve curve;
  float speed = 1;  // runs a second
};

/// A door or a lid that taps open and close, with the sounds "open" and "close". A tap in mid-swing turns it back.
class DoorContainer final : public Component {
 public:
  enum class State { Open, Opening, Closed, Closing };

  static void Describe(Schema<DoorContainer>& schema);

  void OpenDoor();
  void CloseDoor();
  /// How open it is, 0..1.
  float CalculateDoorT() const;
  State CurrentState() const { return state; }
  float AnimationT() const { return animationT; }
  /// Stops answering taps.
  void Destroy();

  IEventRegister<>& Opening() { return OnOpening; }
  IEventRegister<>& Opened() { return OnOpened; }
  IEventRegister<>& Closing() { return OnClosing; }
  IEventRegister<>& Closed() { return OnClosed; }

 private:
  void Start() override { ListenToTaps(triggers, {this, &DoorContainer::OnTapped}); }
  void Update() override;
  void OnTapped() { IsOpenOrOpening() ? CloseDoor() : OpenDoor(); }
  bool IsOpenOrOpening() const { return state == State::Open || state == State::Opening; }
  void BeginSwing(State swing, const std::vector<DoorAnimation>& choices);

  Tappables triggers;
  std::vector<Ref<DoorPivot>> doorPivots;
  std::vector<DoorAnimation> openDoorAnimations, closeDoorAnimations;  // one is chosen at random
  float defaultSpeed = 3;                                              // swings a second, without one

  State state = State::Closed;
  std::optional<DoorAnimation> customAnimation;
  float animationT = 0;
  EventSlot<> OnOpening, OnOpened, OnClosing, OnClosed;
};

}  // namespace Vantel::Playset
