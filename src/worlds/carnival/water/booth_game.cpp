/*
 * Runs the water booth's round. Pistols report the colliders they hit, and OnHit hands each one to
 * the matching duck or prize. Update polls the ducks and starts the win animation when all are
 * down. That task sets off the lights, sounds, particles and sign, and finally resets the ducks,
 * which opens the next round. Its handle keeps Update from starting a second win while the ducks
 * still lie.
 */
#include "worlds/carnival/water/booth_game.h"

#include "core/audio/audio_source_asset.h"
#include "core/utils/utils.h"
#include "platform/graphics/material.h"
#include "platform/scene/schema.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

const PropertyId kFlashAmountId = "_FlashAmount";

// Seconds.
constexpr float kWinDelay = 0.3f;
constexpr float kStreamerDelay = 0.7f;
constexpr float kSignBlinkTime = 0.25f;

constexpr int kSignBlinks = 5;

// Tells the first target on the struck object. No match is normal, since OnHit asks both lists
// about every collider.
template <class Target>
void PassHitOn(const std::vector<Ref<Target>>& targets, const Ref<SceneObject>& hitObject) {
  const auto target = std::ranges::find_if(targets, [&](const auto& each) { return each->Object() == hitObject; });
  if (target != targets.end()) (*target)->OnHit();
}

}  // namespace

void GushwellLights::Describe(Schema<GushwellLights>& schema) { schema.Field("flashTime", &GushwellLights::flashTime); }

void GushwellLights::Flash(int numTimes) {
  // A request during a flash is dropped, not queued, so two routines never write the same
  // material.
  if (!flashing.IsRunning()) flashing = StartTask(FlashRoutine(numTimes));
}

Task GushwellLights::FlashRoutine(int numFlashes) {
  const Shared<Material> lightsMaterial = GetComponent<Renderer>()->SharedMaterial();
  for (int flashes = 0; flashes < numFlashes;) {
    // The direction comes from the material's present value, and only rises count. From dark, two
    // flashes run up, down, up; from lit, down, up, down, up. The test is exact, so a fall has to
    // end at precisely 0.
    const bool rising = lightsMaterial->GetFloat(kFlashAmountId) == 0;
    co_await Utils::DoActionForDuration(
        flashTime, [&](float progress) { lightsMaterial->SetFloat(kFlashAmountId, rising ? progress : 1 - progress); });
    if (rising) ++flashes;
  }
}

void GushwellGameManager::Describe(Schema<GushwellGameManager>& schema) {
  schema.Field("ducks", &GushwellGameManager::ducks);
  schema.Field("prizes", &GushwellGameManager::prizes);
  schema.Field("waterPistols", &GushwellGameManager::waterPistols);
  schema.Field("streamerParticles", &GushwellGameManager::streamerParticles);
  schema.Field("confettiParticleSystem", &GushwellGameManager::confettiParticleSystem);
  schema.Field("signGlow", &GushwellGameManager::signGlow);
  schema.Field("flashingLights", &GushwellGameManager::flashingLights);
  schema.Field("numTimesToFlashLights", &GushwellGameManager::numTimesToFlashLights);
}

void GushwellGameManager::OnStart() {
  for (const auto& pistol : waterPistols) pistol->OnHit().AddListener({this, &GushwellGameManager::OnHit});
}

void GushwellGameManager::Update() {
  if (winAnimationTask.IsRunning()) return;
  // This also holds for an empty list, so the booth needs at least one duck.
  if (std::ranges::all_of(ducks, [](const auto& duck) { return duck->IsKnockedOver(); })) {
    winAnimationTask = StartTask(WinAnimation());
  }
}

void GushwellGameManager::OnHit(Ref<Collider> collider) {
  PassHitOn(ducks, collider->Object());
  PassHitOn(prizes, collider->Object());
  if (const auto sticker = collider->GetComponent<StickerController>()) sticker->TransformController().WobbleSubtle();
}

// The lights, confetti and sign start after 0.3 seconds and the streamers at 1.0. The ducks stay
// down until the confetti has died out.
Task GushwellGameManager::WinAnimation() {
  const auto sounds = GetComponent<AudioSourceAsset>();
  co_await Seconds(kWinDelay);
  flashingLights->Flash(numTimesToFlashLights);
  sounds->Play("GameWin");
  confettiParticleSystem->Play();
  // The sign is not awaited, so its 5 * (0.25 + 0.25) = 2.5 seconds run beside the rest of the
  // animation.
  StartTask(FlashSign());

  co_await Seconds(kStreamerDelay);
  for (const auto& streamers : streamerParticles) streamers->Play();
  while (confettiParticleSystem->IsAlive()) co_await NextFrame();

  sounds->Play("GameReset");
  // The resets come last, with no wait after them, so the ducks are already up in state when
  // Update is free to check again.
  for (const auto& duck : ducks) duck->Reset();
}

Task GushwellGameManager::FlashSign() {
  for (int blink = 0; blink < kSignBlinks; ++blink) {
    co_await Seconds(kSignBlinkTime);
    signGlow->SetEnabled(true);
    co_await Seconds(kSignBlinkTime);
    signGlow->SetEnabled(false);
  }
}

}  // namespace Vantel::Playset::BrambelCarnival
