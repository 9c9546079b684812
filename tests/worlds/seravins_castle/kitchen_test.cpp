/*
 * Checks the kitchen's stove and sink, which are both switched on by one tap and off by the next.
 * Each test builds its object from JSON, taps it, and compares particles, sounds and material
 * values before and after. The stove can be switched through its spoon as well, and both ways must
 * lead to the same state. The sink changes its water surface with a delay, so its test depends on
 * the exact pauses between taps.
 */
#include "worlds/seravins_castle/kitchen.h"

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"

namespace Vantel::Playset::SeravinCastle {
namespace {

class KitchenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  static Ref<ParticleSystem> Particles(std::string_view name) {
    return FindObject(name)->GetComponent<ParticleSystem>();
  }
  // Covers the whole log of started clips, so the stove's test compares it with a count taken
  // beforehand.
  static size_t Started(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(), [&](const auto& path) { return path.ends_with(clip); });
  }
};

TEST_F(KitchenTest, TheSpoonSwitchesTheStoveAsTheStoveDoesAndOnlyTheCookTopSounds) {
  Make(R"({"name": "Stove", "BoxCollider": {},
    "AudioSourceAsset": {"Assets": {"sfx_cook_top": {"Toggle": ["boing", "pop", "pop"]},
                                    "sfx_wooden_spoon": {"Toggle": ["bell", "bell", "bell"]}}},
    "CentralOvenInteractable": {"smokeParticles": ["Smoke"], "heatParticle": "Heat", "potSmokeParticle": "Steam",
                                "woodenSpoon": "Spoon", "woodenSpoonObj": "Spoon", "spoonZAngle": 2.5},
    "children": [
      {"name": "Smoke", "ParticleSystem": {"autoPlay": false, "rate": 20}},
      {"name": "Heat", "ParticleSystem": {"autoPlay": false, "rate": 50}},
      {"name": "Steam", "ParticleSystem": {"autoPlay": false, "rate": 20}},
      {"name": "Spoon", "BoxCollider": {}, "TappableInteractable": {}}]})");
  Frames(2);
  const Ref<CentralOvenInteractable> stove = FindComponent<CentralOvenInteractable>();
  int taps = 0;
  stove->Tapped().AddListener({this, [&taps] { ++taps; }});
  const size_t started = Started("boing"), spoon = Started("bell");

  // The tap goes to the spoon, but it is the stove that reports it, starts playing and sets off
  // all three particle systems.
  FindObject("Spoon")->GetComponent<TappableInteractable>()->OnTapped();
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(stove->IsPlaying());
  for (const char* name : {"Smoke", "Heat", "Steam"}) EXPECT_TRUE(Particles(name)->IsPlaying()) << name;
  // Degrees a frame, however long the frames are.
  const float before = FindObject("Spoon")->GetTransform()->LocalEuler().z;
  Frames(4);
  // The spoon turns by its 2.5 degrees in each of the four frames, which makes 10.
  EXPECT_NEAR(FindObject("Spoon")->GetTransform()->LocalEuler().z - before, 10, 1e-3f);
  // Without live heat particles here, the count of zero after switching off would prove nothing.
  ASSERT_GT(Particles("Heat")->LiveCount(), 0);

  stove->OnTapped();
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(stove->IsPlaying());
  for (const char* name : {"Smoke", "Heat", "Steam"}) EXPECT_FALSE(Particles(name)->IsPlaying()) << name;
  // The heat vanishes at once, while smoke that has already risen may drift on after its system
  // has stopped.
  EXPECT_EQ(Particles("Heat")->LiveCount(), 0);
  EXPECT_GT(Particles("Smoke")->LiveCount(), 0);
  const float stopped = FindObject("Spoon")->GetTransform()->LocalEuler().z;
  Frames(3);
  // The spoon stays at the angle it had reached, without turning on or springing back.
  EXPECT_EQ(FindObject("Spoon")->GetTransform()->LocalEuler().z, stopped);
  // Only switching on starts this clip, so two taps add one. The spoon has a toggle sound of its
  // own in the assets, which must stay silent even though the first tap was on the spoon.
  EXPECT_EQ(Started("boing"), started + 1);
  EXPECT_EQ(Started("bell"), spoon);
}

TEST_F(KitchenTest, TheSinksSurfaceLivensASecondAfterTheWaterRunsAndAQuickSecondTapKeepsItStill) {
  Make(R"({"name": "Sink", "BoxCollider": {},
    "AudioSourceAsset": {"Assets": {"sfx_kitchen_sink": {"Toggle": ["boing", "pop", "pop"]}}},
    "SinkTapInteractable": {"smallDrops": "Drops", "waterLeak": "Leak", "waterRipple": "Ripple", "waterSinkRenderer": "Water",
                            "waveSpeed": 0.5, "waveAmplitude": 0.4, "surfaceNoiseScroll": [-0.05, 0, 0, 0]},
    "children": [
      {"name": "Water", "Cutout": {"sprite": "UI/buttons#yellow", "material": {"shader": "Unlit", "_WaveSpeed": 0.1,
        "_WaveAmp": 0.05, "_SurfaceNoiseScroll": [0.01, 0, 0, 0]}}},
      {"name": "Drops", "ParticleSystem": {"autoPlay": false}}, {"name": "Leak", "ParticleSystem": {"autoPlay": false}},
      {"name": "Ripple", "ParticleSystem": {"autoPlay": false}}]})");
  Frames(2);
  const Ref<SinkTapInteractable> sink = FindComponent<SinkTapInteractable>();
  // Fetched once and kept, so the checks below read the material that the sink itself changes.
  const Shared<Material> water = FindObject("Water")->GetComponent<Renderer>()->OwnMaterial();
  const auto expectSurface = [&](float speed, float amplitude, const Vec4& scroll) {
    EXPECT_FLOAT_EQ(water->GetFloat("_WaveSpeed"), speed);
    EXPECT_FLOAT_EQ(water->GetFloat("_WaveAmp"), amplitude);
    EXPECT_EQ(water->GetVector("_SurfaceNoiseScroll"), scroll);
  };
  // The still values are those in the material of the scene, and the running ones are the sink's
  // settings.
  const Vec4 still(0.01f, 0, 0, 0), running(-0.05f, 0, 0, 0);

  sink->OnTapped();
  for (const char* name : {"Drops", "Leak", "Ripple"}) EXPECT_TRUE(Particles(name)->IsPlaying()) << name;
  Pass(0.8);
  // At 0.8 seconds the water runs but the surface is unchanged, and at 0.8 + 0.4 = 1.2 the delay
  // of one second is over.
  expectSurface(0.1f, 0.05f, still);
  Pass(0.4);
  expectSurface(0.5f, 0.4f, running);
  sink->OnTapped();
  for (const char* name : {"Drops", "Leak", "Ripple"}) EXPECT_FALSE(Particles(name)->IsPlaying()) << name;
  Frames(2);
  // Switching off has no such delay: two frames later the material's first values are back.
  expectSurface(0.1f, 0.05f, still);

  // Off again before the second is up: the running values never come.
  sink->OnTapped();
  Pass(0.5);
  sink->OnTapped();
  // Ends two seconds after the tap that switched the water on, so a change still pending from that
  // tap would have shown by now.
  Pass(1.5);
  expectSurface(0.1f, 0.05f, still);
  EXPECT_FALSE(sink->IsPlaying());
}

}  // namespace
}  // namespace Vantel::Playset::SeravinCastle
