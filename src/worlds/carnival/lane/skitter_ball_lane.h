#pragma once

#include "worlds/carnival/lane/lane_targets.h"

inline namespace Engine {
class ParticleSystem;
}

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset::BrambelCarnival::SkitterBall {

/// The referee of the ball-roll game. At a press it chooses a landing point, rolls the ball up the ramp and throws it
/// there. Physics decides which hole it drops into; then the lane celebrates and brings it back through the chute.
class SkitterBallLane final : public Component, public IInteractable {
 public:
  enum class GameState { Ready, In_Play, In_Hole, Returning };

  struct ParticleContainer {
    static void Describe(Schema<ParticleContainer>& schema);
    void Play() const;

    std::vector<Ref<ParticleSystem>> particles;
  };

  static void Describe(Schema<SkitterBallLane>& schema);

  void OnAwake() override;
  void OnStart() override { ball->Init(); }

  GameState CurrentState() const { return currentState; }

 private:
  void OnBallTapped(BallTapPosition press);
  void OnBallInHole(std::string holeName);
  Vec3 ChooseLandingPoint(BallTapPosition press) const;
  void Celebrate(const std::string& holeName);
  void MakeReady();

  Task Throw(Vec3 rampEnd, Vec3 landingPoint);
  Task Fly(Vec3 end);
  Task BringBack();
  Task EmergencyReset();

  Ref<Audio::AudioSourceAsset> audioAsset;
  RampTarget rampTargets;
  HoleTarget holeTargets;
  MissTarget missTargets;
  Ref<SkitterBallBall> ball;
  Ref<Transform> ballStartPosition, ballReturnStartPosition, ballReturnEndPosition;
  Curve flightCurve, ballReturnFlightCurve;  // the height that is added
  Curve ballReturnMotionEase, ballBrightnessCurve;
  float timeToRollToRamp = 0.65f, baseFlightTime = 0.75f;  // seconds
  // Of aiming at a prize hole, after a press on the side of the ball and in its middle.
  float chanceToLandInEdgeHole = 0.2f, chanceToLandInCenterHole = 0.4f;
  ParticleContainer topLeftParticles, topRightParticles, topCenterParticles, centerTopParticles, centerBottomParticles;
  ParticleContainer lowerLoseParticles, upperLoseParticles;

  GameState currentState = GameState::Ready;
  TaskHandle emgergencyResetRoutine;
  std::string rollLoopId;
};

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
