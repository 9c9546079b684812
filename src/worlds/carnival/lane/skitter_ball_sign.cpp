/*
 * Blinks a sign by writing one brightness value of the material that OnAwake takes from the
 * object's renderer. FlashSign drops a running blink before it starts the next, so two never write
 * at once.
 */
#include "worlds/carnival/lane/skitter_ball_sign.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {
namespace {

const PropertyId kBrightnessId = "_Brightness";

}  // namespace

void SkitterBallSign::Describe(Schema<SkitterBallSign>& schema) {
  schema.Field("maxBrightness", &SkitterBallSign::maxBrightness);
  schema.Field("flashSpeed", &SkitterBallSign::flashSpeed);
  schema.Method("FlashSign", &SkitterBallSign::FlashSign);
}

void SkitterBallSign::OnAwake() { signMaterial = GetComponent<Renderer>()->OwnMaterial(); }

void SkitterBallSign::FlashSign(int numFlashes) {
  StopAllTasks();
  StartTask(Flash(numFlashes));
}

Task SkitterBallSign::Flash(int numFlashes) {
  // Even steps are dark and odd ones bright: numFlashes = 2 gives dark, bright, dark, bright, each
  // for flashSpeed seconds. Zero or less only darkens the sign.
  for (int step = 0; step < 2 * numFlashes; ++step) {
    signMaterial->SetFloat(kBrightnessId, step % 2 == 0 ? 0 : maxBrightness);
    co_await Seconds(flashSpeed);
  }
  signMaterial->SetFloat(kBrightnessId, 0);
}

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
