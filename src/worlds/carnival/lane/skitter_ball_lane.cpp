/*
 * Plays the game one round at a time, as a chain of tasks guarded by one state. A tap in Ready
 * starts a roll and a flight, after which the ball is left to physics. The ball's hole event then
 * starts the celebration and the way back, which ends in Ready again. Taps and hole events that
 * come in other states are dropped. A timer started with each throw covers the round in which no
 * hole is reported.
 */
#include "worlds/carnival/lane/skitter_ball_lane.h"

#include "core/audio/audio_source_asset.h"
#include "core/utils/utils.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {
namespace {

constexpr std::string_view HitAudio = "hit_and_roll_on_ramp";
constexpr std::string_view CelebrateLargeAudio = "celebration_lg";
constexpr std::string_view CelebrateMediumAudio = "celebration_md";
constexpr std::string_view CelebrateSmallAudio = "celebrate_sm";
constexpr std::string_view HopToReadyAudio = "hop_to_ready";
constexpr std::string_view RollLoopAudio = "roll_loop";

// Seconds.
constexpr float kInHoleTime = 1, kChuteTime = 0.5f, kHopTime = 0.8f, kEmergencyResetTime = 15;

constexpr float kRampScatter = 0.25f, kLandingScatter = 0.075f;  // to either side
constexpr float kHeightScatter = 0.3f;                           // a share of the flight's height
constexpr float kBaseFlightLength = 4.5f;                        // takes the base time
constexpr float kShortestFlight = 0.75f;                         // a share of the base time

// Shifts the point along the right axis only, so height and depth stay as they were placed.
Vec3 Scattered(const Vec3& point, float scatter) { return point + kRight * Random().Range(-scatter, scatter); }

}  // namespace

void SkitterBallLane::ParticleContainer::Describe(Schema<ParticleContainer>& schema) {
  schema.Field("particles", &ParticleContainer::particles);
}

void SkitterBallLane::ParticleContainer::Play() const {
  // An empty list just shows nothing.
  for (const Ref<ParticleSystem>& system : particles) system->Play();
}

void SkitterBallLane::Describe(Schema<SkitterBallLane>& schema) {
  schema.Field("audioAsset", &SkitterBallLane::audioAsset);
  schema.Field("rampTargets", &SkitterBallLane::rampTargets);
  schema.Field("holeTargets", &SkitterBallLane::holeTargets);
  schema.Field("missTargets", &SkitterBallLane::missTargets);
  schema.Field("ball", &SkitterBallLane::ball);
  schema.Field("ballStartPosition", &SkitterBallLane::ballStartPosition);
  schema.Field("ballReturnStartPosition", &SkitterBallLane::ballReturnStartPosition);
  schema.Field("ballReturnEndPosition", &SkitterBallLane::ballReturnEndPosition);
  schema.Field("flightCurve", &SkitterBallLane::flightCurve);
  schema.Field("ballReturnMotionEase", &SkitterBallLane::ballReturnMotionEase);
  schema.Field("ballReturnFlightCurve", &SkitterBallLane::ballReturnFlightCurve);
  schema.Field("ballBrightnessCurve", &SkitterBallLane::ballBrightnessCurve);
  schema.Field("timeToRollToRamp", &SkitterBallLane::timeToRollToRamp);
  schema.Field("baseFlightTime", &SkitterBallLane::baseFlightTime);
  schema.Field("chanceToLandInEdgeHole", &SkitterBallLane::chanceToLandInEdgeHole);
  schema.Field("chanceToLandInCenterHole", &SkitterBallLane::chanceToLandInCenterHole);
  schema.Field("topLeftParticles", &SkitterBallLane::topLeftParticles);
  schema.Field("topRightParticles", &SkitterBallLane::topRightParticles);
  schema.Field("topCenterParticles", &SkitterBallLane::topCenterParticles);
  schema.Field("centerTopParticles", &SkitterBallLane::centerTopParticles);
  schema.Field("centerBottomParticles", &SkitterBallLane::centerBottomParticles);
  schema.Field("lowerLoseParticles", &SkitterBallLane::lowerLoseParticles);
  schema.Field("upperLoseParticles", &SkitterBallLane::upperLoseParticles);
}

// Listening twice does no harm: the first call of either handler leaves the state in which it acts.
void SkitterBallLane::OnAwake() {
  ball->BallTapped().AddListener({this, &SkitterBallLane::OnBallTapped});
  ball->RolledInHole().AddListener({this, &SkitterBallLane::OnBallInHole});
}

void SkitterBallLane::OnBallTapped(BallTapPosition press) {
  if (currentState != GameState::Ready) return;
  // Set before anything starts, so a second tap can't throw the ball again.
  currentState = GameState::In_Play;
  emgergencyResetRoutine = StartTask(EmergencyReset());
  const Vec3 landingPoint = ChooseLandingPoint(press);
  // The ramp's end and the landing point come from the same press, so the ball rolls towards the
  // side on which it will land.
  StartTask(Throw(Scattered(rampTargets.Choose(press)->Position(), kRampScatter), landingPoint));
  audioAsset->Play(HitAudio);
}

void SkitterBallLane::OnBallInHole(std::string holeName) {
  if (currentState != GameState::In_Play) return;
  // Moves the state to In_Hole before its first wait, so a second hole event in the same round is
  // dropped.
  StartTask(BringBack());
  audioAsset->Stop(rollLoopId);
  Celebrate(holeName);
  // The ball has arrived, so the timer must not pull it back in the middle of its return.
  emgergencyResetRoutine.Stop();
}

// Chooses only where the ball is aimed; the hole it reports may be another one. A chance of 0
// always aims at a miss.
Vec3 SkitterBallLane::ChooseLandingPoint(BallTapPosition press) const {
  const float chance = press == BallTapPosition::Center ? chanceToLandInCenterHole : chanceToLandInEdgeHole;
  const bool aimsAtHole = chance > Random().Value();
  // A second draw is needed. With the first one reused and a chance of 0.4, a middle press would
  // aim at a hole only with draws below 0.4, and the bottom hole, which starts at 0.5, would not
  // come up.
  const float draw = Random().Value();
  return (aimsAtHole ? holeTargets.Choose(press, draw) : missTargets.Choose(press, draw))->Position();
}

void SkitterBallLane::Celebrate(const std::string& holeName) {
  // The names must match what follows the prefix in the hole triggers' names. The two losing holes
  // are listed too, with the small sound.
  const struct {
    std::string_view hole, sound;
    const ParticleContainer& particles;
  } celebrations[] = {
      {"TopLeft", CelebrateLargeAudio, topLeftParticles},
      {"TopRight", CelebrateLargeAudio, topRightParticles},
      {"TopCenter", CelebrateMediumAudio, topCenterParticles},
      {"CenterTop", CelebrateMediumAudio, centerTopParticles},
      {"CenterBottom", CelebrateMediumAudio, centerBottomParticles},
      {"LoseUpper", CelebrateSmallAudio, upperLoseParticles},
      {"LoseLower", CelebrateSmallAudio, lowerLoseParticles},
  };
  for (const auto& [hole, sound, particles] : celebrations) {
    if (hole != holeName) continue;
    audioAsset->Play(sound);
    return particles.Play();
  }
  // The return has been started separately, so an unknown name costs the show but not the round.
  Log::Warning("[SkitterBallLane] Ball has landed in unrecognized hole ({})", holeName);
}

void SkitterBallLane::MakeReady() {
  currentState = GameState::Ready;
  // Also moves the ball to its resting place and straightens it, wherever it was.
  ball->SetState(BallState::Ready);
}

// Both points are taken by value, because the task runs on after the handler that started it has
// returned.
Task SkitterBallLane::Throw(Vec3 rampEnd, Vec3 landingPoint) {
  ball->SetState(BallState::Rolling);
  const Vec3 start = ball->Position();
  co_await Utils::DoActionForDuration(timeToRollToRamp, [&](float progress) {
    ball->SetPosition(Lerp(start, rampEnd, progress));
    ball->SetBrightness(ballBrightnessCurve.Evaluate(progress));
  });

  ball->SetState(BallState::Flying);
  // A small scatter on top of the choice, at most 0.075 to either side, so that equal choices
  // don't land alike.
  co_await Fly(Scattered(landingPoint, kLandingScatter));

  // The id is kept so that the hole event or the timer can stop the loop.
  rollLoopId = audioAsset->Play(RollLoopAudio);
  // The throw ends here with the ball given to physics. The state stays In_Play until a hole is
  // reported or the time runs out.
  ball->SetState(BallState::Bouncing);
}

Task SkitterBallLane::Fly(Vec3 end) {
  const Vec3 start = ball->Position();
  const float height = Random().Range(1 - kHeightScatter, 1 + kHeightScatter);
  const float length = glm::distance(start, end) / kBaseFlightLength;
  // Time grows with the square of the distance. With a base time of 0.75, a flight of 4.5 takes
  // 0.75 seconds and one of 9 takes 3. One of 2.25 would give a share of 0.25, which is raised to
  // 0.75, so about 0.56 seconds.
  const float duration = baseFlightTime * std::max(length * length, kShortestFlight);
  co_await Utils::DoActionForDuration(duration, [&](float progress) {
    // The curve is added to a straight line, and the height factor, from 0.7 to 1.3, stretches
    // only that part.
    ball->SetPosition(Lerp(start, end, progress) + kUp * (flightCurve.Evaluate(progress) * height));
  });
}

Task SkitterBallLane::BringBack() {
  currentState = GameState::In_Hole;
  ball->SetState(BallState::Hidden);
  co_await Seconds(kInHoleTime);

  const Vec3 chuteStart = ballReturnStartPosition->Position(), chuteEnd = ballReturnEndPosition->Position();
  ball->SetBrightness(0);
  // Moved while still hidden; shown first, the ball would appear for a moment at the hole.
  ball->SetPosition(chuteStart);
  ball->SetState(BallState::Rolling);
  co_await Utils::DoActionForDuration(kChuteTime,
                                      [&](float progress) { ball->SetPosition(Lerp(chuteStart, chuteEnd, progress)); });

  currentState = GameState::Returning;
  // Rolling before this has made the ball visible, and Flying leaves it so while it turns the
  // touch collider off.
  ball->SetState(BallState::Flying);
  audioAsset->Play(HopToReadyAudio);
  co_await Utils::DoActionForDuration(kHopTime, [&](float progress) {
    // The end point is read anew at each step. It should agree with the ball's own resting place,
    // to which the ball is set afterwards, or it would jump at the end of the hop.
    const Vec3 along = Lerp(chuteEnd, ballStartPosition->Position(), ballReturnMotionEase.Evaluate(progress));
    ball->SetPosition(along + kUp * ballReturnFlightCurve.Evaluate(progress));
  });
  MakeReady();
}

// Counts from the tap, so the 15 seconds include the roll and the flight. It skips the chute and
// the hop and sets the ball straight back.
Task SkitterBallLane::EmergencyReset() {
  co_await Seconds(kEmergencyResetTime);
  Log::Error("[SkitterBallLane] Forced to emergency reset ball to start position");
  audioAsset->Stop(rollLoopId);
  MakeReady();
}

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
