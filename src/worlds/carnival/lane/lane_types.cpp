/*
 * Adds the lane, its ball, its sign and seven prize types to the caller's list.
 */
#include "worlds/carnival/lane/lane_types.h"

#include "platform/scene/schema.h"
#include "worlds/carnival/lane/animated_prizes.h"
#include "worlds/carnival/lane/knocked_prizes.h"
#include "worlds/carnival/lane/skitter_ball_lane.h"
#include "worlds/carnival/lane/skitter_ball_sign.h"

void AddLaneTypes(TypeList& types) {
  using namespace Vantel::Playset::BrambelCarnival::SkitterBall;
  using namespace Vantel::Playset::BrambelCarnival::Skitterball;
  // These live in SkitterBall, the prizes in Skitterball; the names differ by one capital.
  types.Add<SkitterBallLane, SkitterBallBall, SkitterBallSign>();
  types.Add<CakePrize, FootballHead, FootballPrizeLimb, IceCreamPrize, PlanetPrize, SharkPrize, StarPrize>();
}
