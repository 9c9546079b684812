/*
 * Checks the bedroom's curtains, torches, lamp, mirror and pillow, each in a small scene made from
 * JSON for that test. Most tests call a tap handler directly, let some time pass, and then read
 * the material, particles or sounds that the object should have changed. Taps in the middle of a
 * fade or a glow get special care, since there a wrong starting value or a second run would show.
 * Sounds are counted from a running log of started clips, so where earlier starts could matter a
 * test takes the count first and compares against it.
 */
#include "worlds/seravins_castle/bedroom.h"

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"

namespace Vantel::Playset::SeravinCastle {
namespace {

class BedroomTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  // Calls the handler without a screen press, so no camera or collider is needed. It hides any Tap
  // inherited from the base class within these tests.
  static void Tap(std::string_view name) { FindObject(name)->GetComponent<TappableInteractable>()->OnTapped(); }
  static Shared<Material> MaterialOf(std::string_view name) {
    return FindObject(name)->GetComponent<Renderer>()->OwnMaterial();
  }
  // Counts every start so far, including clips that have already ended.
  static size_t Started(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(), [&](const auto& path) { return path.ends_with(clip); });
  }
};

// Compares alpha as well, with a small tolerance for the rounding that fades bring.
void ExpectColour(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Closing once took the colour that the last fade had started from, so that a tap in mid-fade left the closed room lit
// and its alpha grew with every round.
TEST_F(BedroomTest, TheClosedCurtainsAlwaysBringBackTheRoomsUnlitColourHoweverTheyAreTapped) {
  Make(R"({"name": "Room", "children": [
    {"name": "Wall", "tag": "Bedroom", "Cutout": {"sprite": "UI/buttons#yellow"}},
    {"name": "Curtain", "TappableInteractable": {}},
    {"name": "Curtains", "AudioSourceAsset": {"Assets": {"sfx_curtains_open": "boing", "sfx_curtains_close": "boing"}},
     "Curtains": {"tappableInteractables": ["Curtain"], "roomTag": "Bedroom", "unlitRoomColor": "#404080",
       "lightColor": "#ffe0c0", "fakeShadowVector": [1, -0.5, 0]}}]})");
  const Color unlit = *Color::Parse("#404080"), light = *Color::Parse("#ffe0c0");
  Frames(2);
  // The curtains start closed, so the room takes the unlit colour before anybody has tapped.
  ExpectColour(MaterialOf("Wall")->GetColor("_Color"), unlit);
  EXPECT_EQ(MaterialOf("Wall")->GetVector("_FakeShadowDirection"), Vec4(1, -0.5f, 0, 0));

  // Open all the way, and closed again; then three rounds of taps in mid-fade, and twice quickly.
  const std::vector<std::vector<double>> rounds = {{1.5}, {0.3, 0.6}, {0.2}, {0.5, 0.1, 0.4}};
  for (const auto& pauses : rounds) {
    Tap("Curtain");
    Pass(1.5);
    // The same lit colour is expected in each round, so nothing may add up from one round to the
    // next.
    ExpectColour(MaterialOf("Wall")->GetColor("_Color"), kBlack + light);
    for (const double pause : pauses) {
      Tap("Curtain");
      Pass(pause);
    }
    // An even number of taps leaves the curtains open, as in the second round, and they need one
    // more to close.
    if (FindComponent<Curtains>()->IsOn()) Tap("Curtain");
    Pass(1.5);
    ExpectColour(MaterialOf("Wall")->GetColor("_Color"), unlit);
  }
}

// The torches once read their starting light from the first room renderer, which a room without one does not have.
TEST_F(BedroomTest, TorchesWithNoRoomToLightStillBurnSoundAndTellOfTheirTaps) {
  // The first layout has no object with the tag at all, and the second has one without a renderer.
  // The comma belongs to the inserted text, so the JSON is valid either way.
  for (const char* tagged : {"", R"({"name": "Banner", "tag": "Lair"},)"}) {
    SCOPED_TRACE(tagged);
    Make(fmt::format(R"({{"name": "Lair", "children": [{}
      {{"name": "Torch", "AudioSourceAsset": {{"Assets": {{"sfx_moldric_torch": {{"Toggle": ["boing", "pop", "pop"]}}}}}},
       "TorchInteractable": {{"fireTorchSystem": "Flame", "roomTag": "Lair"}}, "children": [
         {{"name": "Flame", "ParticleSystem": {{"autoPlay": false, "rate": 20}}}}]}}]}})",
                     tagged));
    Frames(2);
    const Ref<TorchInteractable> torch = FindComponent<TorchInteractable>();
    int taps = 0;
    torch->Tapped().AddListener({this, [&taps] { ++taps; }});
    // The log still holds the starts of the first layout when the second one runs, so only the
    // increase is compared.
    const size_t lit = Started("boing");
    for (int tap = 1; tap <= 4; ++tap) {
      torch->OnTapped();
      Pass(1.5);
      EXPECT_EQ(taps, tap);
      // Odd taps light the torch and even ones put it out.
      EXPECT_EQ(torch->IsPlaying(), tap % 2 == 1);
      EXPECT_EQ(FindObject("Flame")->GetComponent<ParticleSystem>()->IsPlaying(), tap % 2 == 1);
    }
    // The first clip of the toggle belongs to lighting, so of four taps the first and the third
    // start it, which makes two.
    EXPECT_EQ(Started("boing"), lit + 2);
    // Otherwise the lookup by type in the next round could find this torch again.
    Destroy(FindObject("Lair"));
    Frames();
  }
}

TEST_F(BedroomTest, TorchesFadeTheRoomsLightUpAndDownAndEndExactlyThere) {
  Make(R"({"name": "Lair", "children": [
    {"name": "Wall", "tag": "Lair", "Cutout": {"sprite": "UI/buttons#yellow", "material": {"shader": "Unlit", "_TorchLight": 0.5}}},
    {"name": "Floor", "tag": "Lair", "Cutout": {"sprite": "UI/buttons#yellow", "material": {"shader": "Unlit", "_TorchLight": 0.5}}},
    {"name": "Torch", "TorchInteractable": {"roomTag": "Lair"}}]})");
  Frames(2);
  const Ref<TorchInteractable> torch = FindComponent<TorchInteractable>();
  torch->OnTapped();
  Pass(0.3);
  // The fade runs from the material's own 0.5 up to 1, so a value strictly between them proves
  // that the next tap comes in mid-fade.
  const float rising = MaterialOf("Wall")->GetFloat("_TorchLight");
  EXPECT_GT(rising, 0.5f);
  EXPECT_LT(rising, 1);
  // Tapped in mid-fade, it turns back from where it has come to.
  torch->OnTapped();
  Frames();
  // One frame after turning back, the light may not have jumped up to the full value.
  EXPECT_LE(MaterialOf("Wall")->GetFloat("_TorchLight"), rising + 1e-4f);
  Pass(1.2);
  // Compared exactly on purpose: the fade has to set its end value, not just come close to it. The
  // light returns to the 0.5 it had at first, not to where the second fade began.
  EXPECT_EQ(MaterialOf("Wall")->GetFloat("_TorchLight"), 0.5f);
  torch->OnTapped();
  Pass(1.2);
  // Both objects with the tag must be lit, not just the first one found.
  for (const char* name : {"Wall", "Floor"}) EXPECT_EQ(MaterialOf(name)->GetFloat("_TorchLight"), 1) << name;
}

TEST_F(BedroomTest, TheLampIgnoresTapsWhileItGlowsAndReturnsToWhite) {
  Make(R"({"name": "Lamp", "Cutout": {"sprite": "UI/buttons#yellow"},
    "AudioSourceAsset": {"Assets": {"sfx_lamp": "boing"}},
    "SeravinCastle.Lamp": {"lampRenderer": ".", "lampColor": "#ff8000", "mainParticleSystem": "Puff"},
    "children": [{"name": "Puff", "ParticleSystem": {"autoPlay": false, "loop": false, "burst": 5}}]})");
  Frames(2);
  const Ref<Lamp> lamp = FindComponent<Lamp>();
  int taps = 0;
  lamp->Tapped().AddListener({this, [&taps] { ++taps; }});
  const size_t sounds = Started("boing");
  lamp->OnTapped();
  // By now the lamp has reached its full colour but is still playing, so the next tap falls within
  // the glow.
  Pass(1.3);
  ExpectColour(MaterialOf("Lamp")->GetColor("_Color"), *Color::Parse("#ff8000"));
  lamp->OnTapped();
  // The ignored tap neither reaches the listeners nor starts the sound again.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Started("boing"), sounds + 1);
  // Waits for the state instead of a fixed time, and stops the test if the glow has not ended
  // within three seconds.
  ASSERT_TRUE(PassUntil([&] { return !lamp->IsPlaying(); }, 3));
  ExpectColour(MaterialOf("Lamp")->GetColor("_Color"), kWhite);
  lamp->OnTapped();
  EXPECT_EQ(taps, 2);
}

// The chime once played on an instance of its own while only the source was stopped, so that chimes piled up.
TEST_F(BedroomTest, EachStickerWalkingBeforeTheMirrorSparklesAndCutsOffTheChimeBeforeIt) {
  Make(R"({"name": "Mirror", "AudioSourceAsset": {"Assets": {"magic_mirror": "bell"}},
    "BedroomMirror": {"trigger": "Volume", "sparkleSystem": "Sparkles"},
    "children": [{"name": "Volume", "BoxCollider": {"isTrigger": true}, "MirrorVolume": {}},
      {"name": "Sparkles", "ParticleSystem": {"autoPlay": false, "loop": false, "duration": 0.5, "rate": 20}}]})");
  Frames(2);
  const Ref<MirrorVolume> volume = FindComponent<MirrorVolume>();
  // Looks at clips sounding at this moment, unlike Started, which also counts those cut off.
  const auto ringing = [] {
    return std::ranges::count_if(Engine::Audio::PlayingClips(),
                                 [](const auto& path) { return path.ends_with("bell"); });
  };
  for (int walk = 1; walk <= 3; ++walk) {
    // The event is raised by hand with no sticker, so no physics or walking figure is involved.
    volume->onStickerTriggerBegin.Trigger(nullptr);
    EXPECT_TRUE(FindObject("Sparkles")->GetComponent<ParticleSystem>()->IsPlaying());
    // By the third walk the chime has started three times, yet one instance is sounding, as each
    // walk stops the chime before it.
    EXPECT_EQ(Started("bell"), static_cast<size_t>(walk));
    EXPECT_EQ(ringing(), 1);
    Frames(3);
    volume->onStickerTriggerEnd.Trigger(nullptr);
  }
}

TEST_F(BedroomTest, ATallerStickerSquashesThePillowMoreBetweenTheBounds) {
  Make(R"({"name": "Pillow", "Pillow": {"sharedProperties": {"type": "PillowSharedProperties",
      "sizeSquashRatio": [[0, 0], [1, 1]], "squashAnimation": [[0, 0], [1, 1]], "sizeLowerBound": 1,
      "sizeUpperBound": 3, "minEffectAmount": 0.2}, "pillowTransform": "Cushion"},
    "children": [{"name": "Cushion"}, {"name": "Slot", "layer": "Slots", "position": [0, 2, 0], "BoxCollider": {},
      "SlotInteractable": {}}]})");
  Frames(2);
  const Ref<Pillow> pillow = FindComponent<Pillow>();
  // Pairs of height and expected effect. Height 2 lies halfway between the bounds 1 and 3, and
  // half of the way from 0.2 to 1 gives 0.6. Heights outside the bounds are held to them, so 0.5
  // counts as 1 and 5 as 3.
  const std::pair<float, float> cases[] = {{0.5f, 0.2f}, {1, 0.2f}, {2, 0.6f}, {3, 1}, {5, 1}};
  for (const auto& [height, effect] : cases) EXPECT_NEAR(pillow->GetEffectModifier(height), effect, 1e-5f) << height;

  // Squashed towards its anchor, the slot sinks with the pillow's top; undone, both are back.
  pillow->UpdatePillowSize(1, 0.5f);
  // At half height the slot goes from 2 to 2 * 0.5 = 1, so whatever sits in it stays on the
  // pillow's surface.
  EXPECT_EQ(FindObject("Cushion")->GetTransform()->LocalScale(), Vec3(1, 0.5f, 1));
  EXPECT_EQ(FindObject("Slot")->GetTransform()->LocalPosition(), Vec3(0, 1, 0));
  pillow->OnStickerRemoved();
  EXPECT_EQ(FindObject("Cushion")->GetTransform()->LocalScale(), Vec3(1));
  EXPECT_EQ(FindObject("Slot")->GetTransform()->LocalPosition(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace Vantel::Playset::SeravinCastle
