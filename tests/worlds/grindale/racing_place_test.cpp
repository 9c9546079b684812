/*
 * Drives the racing place's zones, lights, cones, launcher, hatch and water truck through scripted
 * touches or direct OnTapped calls, then compares what can be seen or heard after a counted
 * stretch of game time. The zone tests register a small track scene and put real stickers into it,
 * while the lamp and prop tests build JSON objects in an empty scene. Time moves in frames of a
 * sixtieth of a second, so waits such as 0.6 s stand for exact numbers of frames. References to
 * objects turn false once the object is destroyed, and several tests rely on that to see an object
 * go. The last test builds small prefabs and runs the scene check over them.
 */
#include "content/data/data_service.h"
#include "content/data/user_images.h"
#include "core/input/raycast_services.h"
#include "journey/app_test.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"
#include "worlds/grindale/cones.h"
#include "worlds/grindale/grindale_rules.h"
#include "worlds/grindale/lights.h"
#include "worlds/grindale/water_truck.h"
#include "worlds/grindale/zones.h"

namespace Vantel::Playset::Grindale {
namespace {

using namespace Vantel::Data;

// The one sticker id used here: its colours are loaded, its user image is saved under it, and
// Place adds units of it.
constexpr char kFox[] = "classic_tamberlo.Pack1.Stickers.pipkin_03";

/// Ground before a camera, with a dusty patch on the right and a burst on the left.
constexpr char kTrack[] = R"([
  {"name": "Camera", "tag": "MainCamera", "position": [0, 5, -14], "rotation": [12, 0, 0],
   "Camera": {"fieldOfView": 35}, "RaycastService": {}},
  {"name": "Ground", "layer": 14, "position": [0, -0.5, 0], "scale": [40, 1, 16], "BoxCollider": {}},
  {"name": "Dust", "position": [5, 0, 0], "BoxCollider": {"size": [12, 1, 16], "isTrigger": true},
   "AudioSourceAsset": {"Assets": {"placement_sound": "boing"}},
   "ParticleTriggerInteractable": {"particlesTemplate": "Tests/Trail", "defaultYPosition": 0.2}},
  {"name": "Boom", "position": [-8, 0, 0], "BoxCollider": {"size": [3, 1, 4], "isTrigger": true},
   "TriggerParticleExplosion": {"particleExplosion": "Tests/Boom"}}])";

// Nothing is said about looping, and a system left at its default loops, which a trail zone
// demands of its template. With particles living 0.4 s, a trail that has been stopped is empty
// well within the 0.6 s the tests wait for it to vanish.
constexpr char kTrail[] =
    R"({"name": "Trail", "ParticleSystem": {"autoPlay": false, "duration": 0.5, "lifetime": 0.4}})";
// The local height of 1.5 must survive when the burst is moved to the sticker, and the length of
// 0.6 s sets how long the burst object may stay.
constexpr char kBoom[] = R"({"name": "Burst", "position": [0, 1.5, 0],
  "ParticleSystem": {"autoPlay": false, "loop": false, "duration": 0.6, "burst": 8}})";

// Runs the zone tests in the track scene. Dust is 12 wide around x = 5, so it covers x from -1 to
// 11; Boom covers -9.5 to -6.5. A sticker placed at x = -4 therefore starts between the two and
// touches neither.
class GrindaleZonesTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Preferences::SetInt("Ozzet.Tutorial.State", 19);
    // The scene and both prefabs have to be registered before Start, which opens the track by
    // name, and its zones name the prefabs as their templates.
    AddResource("Scenes/Track.scene", kTrack);
    AddResource("Tests/Trail.prefab", kTrail);
    AddResource("Tests/Boom.prefab", kBoom);
    Start("Track");
    Core::Vantel_InputRaycastService::Register();
    StickerFactory::stickerScale = 2;
    // Place adds its stickers to the current playset, so one has to be started before any test
    // body runs.
    PlaysetSaveManager::Instance()->StartPlayset("track");
    // The sticker's own embedded colours, scaled to 256 by 256, are saved as its user composite
    // before a sticker is made from this id.
    const auto colours =
        Resources().Load<Texture>(VantelDataService::Instance()->GetStickerData(kFox)->EmbeddedColorPath());
    DataServiceExtensions::TrySaveUserImage(colours->Pixels().Scaled({256, 256}), kFox,
                                            StickerImageType::UserComposite);
    Frames();
  }

  // Adds a unit to the current playset and builds its object, as the game would for a saved
  // sticker. The position is written to the unit before CreateSticker, so the sticker comes into
  // being at that place and does not travel there through a zone.
  static Ref<StickerController> Place(Vec3 position) {
    const auto unit = PlaysetSaveManager::Instance()->AddStickerToCurrent(kFox, false);
    unit->position = position;
    const Ref<SceneObject> object = StickerFactory::CreateSticker(unit);
    object->SetName("Fox");
    const Ref<StickerController> sticker = object->GetComponent<StickerController>();
    // Removal is passed on to the factory here. The test that throws a sticker away counts on its
    // object being gone a moment later.
    sticker->onRemoved.Add(
        [](const std::string& id, Ref<SceneObject> gone) { StickerFactory::RemoveSticker(id, gone); });
    return sticker;
  }

  /// The finger's place for carrying a sticker to a point of the world.
  static std::string Under(const Vec3& point) {
    // A carried sticker does not sit at the finger itself, so the finger is sent to a place 100
    // less in screen y than the point. A point that projects to 960,400 gives "960,300".
    const Vec3 screen = Camera::Main()->WorldToScreen(point);
    return fmt::format("{},{}", screen.x, screen.y - 100);
  }

  // The track holds a single zone of this type, so a search by type is enough to find it.
  static Ref<ParticleTriggerInteractable> Dust() { return FindComponent<ParticleTriggerInteractable>(); }
};

/// Counts the frames in which the zone's trails emit, after every update.
struct TrailWatch final : Component {
  // Frames without a zone, a sticker or a trail are left out of both counts, so `frames` also
  // tells for how long a trail existed. A rate of 50 is what counts as emitting. Running in
  // LateUpdate means the zone has already set the rate for this frame.
  void LateUpdate() override {
    const auto zone = FindComponent<ParticleTriggerInteractable>();
    const auto sticker = FindComponent<StickerController>();
    const auto trail = zone && sticker ? zone->TrailOf(sticker) : nullptr;
    if (!trail) return;
    ++frames;
    if (trail->rate == 50) ++emitting;
  }
  // Tests set both back to zero before the stretch they want to measure.
  int frames = 0, emitting = 0;
};

TEST_F(GrindaleZonesTest, ATrailFollowsItsStickerAndEmitsOnlyWhileItMoves) {
  Types().Add<TrailWatch>();
  const auto watch = Make(R"({"TrailWatch": {}})")->GetComponent<TrailWatch>();
  const auto fox = Place({-4, 0, 0});
  // The carry crosses the zone's left edge at x = -1 and stops inside at 2.5. The counts restart
  // after it, so the frames of entering do not blur the next measurement.
  Play(fmt::format("press Fox \n move {} in 0.6", Under({2.5f, 0, 0})));
  watch->frames = watch->emitting = 0;
  Play(fmt::format("move {} in 0.6", Under({5.5f, 0, 0})));
  // Moving on inside the zone must keep the one trail and not add a second.
  ASSERT_EQ(Dust()->Count(), 1u);
  const Ref<ParticleSystem> trail = Dust()->TrailOf(fox);
  ASSERT_TRUE(trail && trail->IsPlaying());
  // Two frames of the move may pass without emission. The move lasts 0.6 s, about 36 frames, which
  // is why more than 30 are expected below.
  EXPECT_GE(watch->emitting, watch->frames - 2);
  EXPECT_GT(watch->frames, 30);
  // It points back along the way the sticker came, at the zone's trail height.
  EXPECT_LT(trail->GetTransform()->Forward().x, -0.9f);
  EXPECT_NEAR(trail->GetTransform()->Position().y, 0.2f, 1e-4f);
  EXPECT_NEAR(trail->GetTransform()->Position().x, fox->GetTransform()->Position().x, 1e-3f);

  // The first second lets the dropped sticker come to rest and is not counted. In the next one the
  // trail is seen in all 60 frames but emits in none, so a resting sticker keeps its trail.
  Play("lift \n wait 1");
  watch->frames = watch->emitting = 0;
  Play("wait 1");
  EXPECT_EQ(watch->emitting, 0);
  EXPECT_EQ(watch->frames, 60);

  // The same trail takes up emission again when the sticker is picked up and moved, this time
  // towards smaller x.
  Play(fmt::format("press Fox \n move {} in 0.6", Under({3, 0, 0})));
  EXPECT_GT(watch->emitting, 20);
  // At x = -4 the sticker is outside the zone. The zone forgets it at once, but the trail object
  // stays behind, stopped, until its last particles have faded.
  Play(fmt::format("move {} in 0.2 \n lift", Under({-4, 0, 0})));
  EXPECT_EQ(Dust()->Count(), 0u);
  ASSERT_TRUE(trail);
  EXPECT_FALSE(trail->IsPlaying());
  Play("wait 0.6");
  // The reference has turned false, which shows that the trail object was destroyed and not merely
  // stopped.
  EXPECT_FALSE(trail);
}

TEST_F(GrindaleZonesTest, AStickerThrownAwayInsideATrailZoneLeavesIt) {
  const auto fox = Place({-4, 0, 0});
  Play(fmt::format("drag Fox to {} in 0.6 hold 0.2", Under({4, 0, 0})));
  ASSERT_EQ(Dust()->Count(), 1u);
  const Ref<ParticleSystem> trail = Dust()->TrailOf(fox);
  // The sticker disappears while still inside, without being carried over the edge. The zone has
  // to let go of it all the same, or its count would stay at one.
  fox->ThrowAway();
  Play("wait 0.1");
  EXPECT_FALSE(fox);
  EXPECT_EQ(Dust()->Count(), 0u);
  ASSERT_TRUE(trail);
  EXPECT_FALSE(trail->IsPlaying());
  Play("wait 0.6");
  EXPECT_FALSE(trail);

  // A sticker that comes again has a trail of its own.
  const auto next = Place({-4, 0, 0});
  // The first Fox is gone by now, so the name finds the new sticker.
  Play(fmt::format("drag Fox to {} in 0.6 hold 0.2", Under({4, 0, 0})));
  EXPECT_EQ(Dust()->Count(), 1u);
  EXPECT_TRUE(Dust()->TrailOf(next));
}

TEST_F(GrindaleZonesTest, ABurstGoesOffWhereAStickerComesInAndIsGoneAfterItsLength) {
  // The sticker is created inside Boom's box, since -8.5 lies between -9.5 and -6.5 and z = 1
  // within 2 of the middle. Being there is enough to set off the burst; no drag is needed.
  Place({-8.5f, 0, 1});
  Play("wait 0.1");
  // The burst is looked up as a child of the zone, and the reference is kept to see it vanish
  // later.
  const Ref<SceneObject> burst = FindObject("Boom")->FindChild("Burst");
  ASSERT_TRUE(burst);
  const Vec3 fox = FindObject("Fox")->GetTransform()->Position();
  EXPECT_NEAR(burst->GetTransform()->Position().x, fox.x, 1e-3f);
  EXPECT_NEAR(burst->GetTransform()->Position().z, fox.z, 1e-3f);
  // The height is the template's 1.5 above the zone, which stands at y = 0, and is not taken from
  // the sticker.
  EXPECT_NEAR(burst->GetTransform()->Position().y, 1.5f, 1e-3f);
  // With the 0.1 s before, 0.8 s have gone by, more than the burst's 0.6 s.
  Play("wait 0.7");
  EXPECT_FALSE(burst);
}

/// An area of two tagged cut-outs, a switch and a lamp.
class GrindaleLightsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  /// The lamp stands beside its switches, never on one.
  void MakeArea(std::string_view lamp) {
    // Doubled braces come out as single ones, and the lone pair near the end takes the lamp. The
    // lamp's own JSON is an argument, so its braces are written plainly. It has to be a sibling of
    // the switches because a toggle hides them, and a lamp inside one would be hidden too.
    Make(fmt::format(R"({{"name": "Area", "children": [
      {{"name": "Stand", "tag": "Track", "Cutout": {{"sprite": "UI/buttons#yellow"}}}},
      {{"name": "Road", "tag": "Track", "Cutout": {{"sprite": "UI/buttons#yellow"}}}},
      {{"name": "Switch", "TappableInteractable": {{}}}}, {{"name": "Switch2", "TappableInteractable": {{}}}}, {}]}})",
                     lamp));
  }

  // Reads the tint from Road, the second of the tagged cut-outs, so a lamp that reached just the
  // first would be noticed.
  static Color Tint() { return FindObject("Road")->GetComponent<Renderer>()->OwnMaterial()->MainColor(); }
  // Calls the prop directly, with no finger or raycast involved. The switch must be showing,
  // because a hidden one is not found by name.
  static void Tap(std::string_view name) { FindObject(name)->GetComponent<TappableInteractable>()->OnTapped(); }

  /// The colour furthest from white that the area shows over the next second.
  Color Peak() {
    // Runs a full second whatever it sees, so a short flash has also ended by the time it returns.
    Color peak = kWhite;
    for (int frame = 0; frame < 60; ++frame) {
      Frames();
      // Distance from white is measured on red, green and blue, with alpha held at 1. Full red
      // lies 1.41 away and a half-way red (1, 0.5, 0.5) 0.71, so the full red is kept.
      if (glm::distance(Vec4(Tint().r, Tint().g, Tint().b, 1), Vec4(1)) >
          glm::distance(Vec4(peak.r, peak.g, peak.b, 1), Vec4(1))) {
        peak = Tint();
      }
    }
    return peak;
  }
};

TEST_F(GrindaleLightsTest, FlashesCycleThroughTheColoursAndTapsDuringAFlashAreDropped) {
  MakeArea(R"({"name": "Lamp", "GrindaleLighting": {"triggers": ["Switch"], "materialTag": "Track",
    "cyclingLightColors": ["#ff0000", "#00ff00", "#0000ff"]}})");
  Frames();
  EXPECT_EQ(Tint(), kWhite);

  // Each row says whether to tap again during the flash, and which colour the flash should have.
  // The second row taps twice: if the extra tap moved the cycle on, blue would be used up and the
  // third row would show red. The fourth row shows the cycle starting over.
  const std::pair<bool, Color> taps[] = {
      {false, {1, 0, 0, 1}}, {true, {0, 1, 0, 1}}, {false, {0, 0, 1, 1}}, {false, {1, 0, 0, 1}}};
  for (const auto& [tapAgain, colour] : taps) {
    Tap("Switch");
    if (tapAgain) {
      // Three frames in, the flash is still running, so this tap falls into it.
      Frames(3);
      Tap("Switch");
    }
    const Color peak = Peak();
    // The tolerance allows for the brightest moment falling between two frames.
    EXPECT_NEAR(peak.r, colour.r, 0.1f);
    EXPECT_NEAR(peak.g, colour.g, 0.1f);
    EXPECT_NEAR(peak.b, colour.b, 0.1f);
    EXPECT_EQ(Tint(), kWhite);
  }
}

TEST_F(GrindaleLightsTest, AToggleHidesItsSwitchesForOneFadeAndStaysLit) {
  MakeArea(R"({"name": "Lamp", "GrindaleLightToggle": {"triggers": ["Switch", "Switch2"],
    "materialTag": "Track", "lightColor": "#ffd23f", "flashTime": 0.3}})");
  Frames();
  const auto lamp = FindComponent<GrindaleLightToggle>();
  // The first round switches the lamp on and the second off again, and both must hide the switches
  // and bring them back.
  for (const bool lit : {true, false}) {
    Tap("Switch2");
    // Both switches go although just Switch2 was tapped, so neither can be tapped in the middle of
    // a fade.
    EXPECT_FALSE(FindObject("Area/Switch"));
    EXPECT_FALSE(FindObject("Area/Switch2"));
    ASSERT_TRUE(PassUntil([&] { return lamp->IsLightLit() == lit; }, 1));
    // The light reports its new state first; two more frames are allowed for the switches to
    // return. The next round needs this, as it taps Switch2 by name.
    Frames(2);
    EXPECT_TRUE(FindObject("Area/Switch"));
    const Color expected = lit ? *Color::Parse("#ffd23f") : kWhite;
    // Alpha is set to 0 on both sides, so the colours are compared by red, green and blue alone.
    EXPECT_NEAR(glm::distance(Vec4(Tint().r, Tint().g, Tint().b, 0), Vec4(expected.r, expected.g, expected.b, 0)), 0,
                1e-4f);
  }
}

TEST_F(GrindaleLightsTest, ATaggedObjectWithNothingToDrawIsNamedAndTheRestStillLight) {
  // Flag carries the tag but has no Renderer, so there is nothing on it to tint.
  Make(R"({"name": "Flag", "tag": "Track"})");
  MakeArea(R"({"name": "Lamp", "GrindaleLightToggle": {"triggers": ["Switch"], "materialTag": "Track",
    "lightColor": "#ff0000", "flashTime": 0.1}})");
  Frames();
  // Exactly one error is expected, so the two cut-outs must not be reported along with Flag.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Flag\" is tagged \"Track\"")));
  Tap("Switch");
  ASSERT_TRUE(PassUntil([] { return FindComponent<GrindaleLightToggle>()->IsLightLit(); }, 1));
  EXPECT_EQ(Tint(), *Color::Parse("#ff0000"));
  EXPECT_EQ(FindObject("Stand")->GetComponent<Renderer>()->OwnMaterial()->MainColor(), *Color::Parse("#ff0000"));
}

TEST_F(GrindaleLightsTest, AFloodLightShowsOneLookAtATimeWhicheverPartIsTapped) {
  MakeArea(R"({"name": "Flood", "FloodLightInteractable": {"tappableInteractables": ["Switch", "Switch2"],
    "swapObjects": ["Off", "White", "Gold"]}, "children": [{"name": "Off"}, {"name": "White"}, {"name": "Gold"}]})");
  // Joins the names of all looks that are showing. Two at once would read "OffWhite", so comparing
  // the string also proves that no second look is left on.
  const auto shown = [] {
    std::string names;
    for (const char* look : {"Off", "White", "Gold"}) {
      if (FindObject(fmt::format("Flood/{}", look))) names += look;
    }
    return names;
  };
  EXPECT_EQ(shown(), "Off");
  std::string seen;
  // The switches share one position in the cycle. From Off, the four taps lead to White, Gold,
  // back round to Off and on to White, whichever switch is used.
  for (const char* part : {"Switch", "Switch2", "Switch2", "Switch"}) {
    Tap(part);
    seen += shown() + " ";
  }
  EXPECT_EQ(seen, "White Gold Off White ");
}

// Starts from an empty scene, where each test makes the one prop it needs. The sound tests build
// on it too.
class GrindalePropsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }
};

TEST_F(GrindalePropsTest, AConeIgnoresTapsUntilItsFireworkIsOver) {
  const auto cone = Make(R"({"name": "Cone", "ConeAudio": {},
    "ConeInteractable": {"cone": "Body", "particles": "Firework", "tiltCurveX": [0, 0.2, 0], "tiltCurveZ": [0, 0.1, 0]},
    "children": [{"name": "Body"}, {"name": "Firework", "ParticleSystem": {"autoPlay": false, "loop": false,
      "duration": 0.1, "burst": 5, "lifetime": 2.5}}]})")
                        ->GetComponent<ConeInteractable>();
  int taps = 0;
  // Counts the taps the cone accepts: a tap it ignores does not raise the event, so the counter
  // stays where it was.
  cone->Tapped().AddListener(Delegate<>{cone, [&] { ++taps; }});
  const auto firework = FindObject("Cone/Firework")->GetComponent<ParticleSystem>();

  cone->OnTapped();
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(cone->IsWobbling());
  // The firework's delay is set by the tap itself, and may be 1.125 s at most.
  EXPECT_LE(firework->startDelay, 1.125f);
  Pass(0.75);
  EXPECT_GT(FindObject("Cone/Body")->GetTransform()->LocalEuler().x, 1);
  // At 1.55 s the wobble is over and the body is back at exactly no rotation, but the firework's
  // particles live 2.5 s and are still up. The tap that follows is therefore ignored because of
  // the firework and not the wobble.
  Pass(0.8);
  EXPECT_FALSE(cone->IsWobbling());
  EXPECT_EQ(FindObject("Cone/Body")->GetTransform()->LocalEuler(), Vec3(0));
  ASSERT_TRUE(firework->IsPlaying());
  cone->OnTapped();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(cone->IsWobbling());

  // The longest case is 1.125 s of delay, 0.1 s of emission and 2.5 s of particle life, about 3.7
  // s after the tap, so 5 s more is ample.
  ASSERT_TRUE(PassUntil([&] { return !firework->IsPlaying(); }, 5));
  cone->OnTapped();
  EXPECT_EQ(taps, 2);
}

/// The props' sounds stand for the tap, the whistle and the bang; each is heard once it has started.
class GrindaleSoundsTest : public GrindalePropsTest {
 protected:
  // A bare member without outer braces, made to be spliced into an object's JSON.
  static constexpr char kSounds[] = R"("AudioSourceAsset": {"Assets": {
    "cone_tap": "boing", "firework_whistle": "whoosh", "firework_explosion": "bell"}})";

  // Counts every start of the clip so far, not just recent ones, so tests note the number first
  // and compare with it.
  static long Heard(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(),
                                 [&](const std::string& started) { return started.ends_with(clip); });
  }

  /// The seconds from now until `clip` has started `times` times in all, frame by frame.
  double SecondsUntil(std::string_view clip, long times) {
    // The first frame runs before anything is added, so a clip that starts in the very next frame
    // gives 0, and one that starts in the third gives two frames, 0.033 s. A clip that fails to
    // start ends the wait at about 5 s, which then misses the expected time.
    double seconds = 0;
    for (Frames(); Heard(clip) < times && seconds < 5; Frames()) seconds += Time::Delta();
    return seconds;
  }
};

TEST_F(GrindaleSoundsTest, TheConesWhistleGoesUpWithItsFireworkAndTheBangASecondLater) {
  for (const std::uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    // Seeding before the cone is made gives the same delay on each run, while the two seeds try
    // the timing with separate draws.
    Random() = RandomSource(seed);
    const auto cone = Make(fmt::format(R"({{"name": "Cone", "ConeAudio": {{}}, {},
      "ConeInteractable": {{"cone": ".", "particles": "Firework"}},
      "children": [{{"name": "Firework", "ParticleSystem": {{"autoPlay": false, "loop": false, "duration": 0.1}}}}]}})",
                                       kSounds))
                          ->GetComponent<ConeInteractable>();
    Frames();
    const long taps = Heard("boing"), whistles = Heard("whoosh"), bangs = Heard("bell");
    cone->OnTapped();
    const float delay = FindObject("Cone/Firework")->GetComponent<ParticleSystem>()->startDelay;
    // The three waits follow on from each other. The whistle is timed from the tap against the
    // delay the firework was given, and the bang from the whistle, not from the tap. A tolerance
    // of 0.05 s is three frames.
    EXPECT_NEAR(SecondsUntil("boing", taps + 1), 0, 1e-6);
    EXPECT_NEAR(SecondsUntil("whoosh", whistles + 1), delay, 0.05);
    EXPECT_NEAR(SecondsUntil("bell", bangs + 1), 1, 0.05);
    // The next round makes another object called Cone, and the lookup by path must not find this
    // one.
    Destroy(cone->Object());
    Frames();
  }
}

TEST_F(GrindaleSoundsTest, EveryTapOnTheLauncherWhistlesAndBangsAfterItsOwnDelays) {
  const auto launcher =
      Make(fmt::format(R"({{{}, "FireworksAudio": {{"whistleDelay": 0.1, "explosionDelay": 0.6}}}})", kSounds))
          ->GetComponent<FireworksAudio>();
  Frames();
  const long whistles = Heard("whoosh"), bangs = Heard("bell");
  // Gives whistles and bangs since the start of the test as one pair, so each comparison covers
  // both.
  const auto heard = [&] { return std::pair(Heard("whoosh") - whistles, Heard("bell") - bangs); };
  launcher->OnTapped();
  Pass(0.2);
  // The taps come 0.2 s apart and the counts are read 0.2, 0.4, 0.7 and 0.9 s after the first. The
  // second whistle falls between the first two readings, and the bangs in the last two gaps, so a
  // second tap neither cancels nor delays the first one's bang.
  launcher->OnTapped();
  EXPECT_EQ(heard(), std::pair(1L, 0L));
  Pass(0.2);
  EXPECT_EQ(heard(), std::pair(2L, 0L));
  Pass(0.3);
  EXPECT_EQ(heard(), std::pair(2L, 1L));
  Pass(0.2);
  EXPECT_EQ(heard(), std::pair(2L, 2L));
}

TEST_F(GrindalePropsTest, TheHatchSwingsTheShorterWayAndTurnsBackFromWhereItIs) {
  const auto hatch = Make(R"({"name": "Truck", "WaterTruckHatch": {"hatch": "Hatch"},
    "children": [{"name": "Hatch", "rotation": [0, 0, 90]}]})")
                         ->GetComponent<WaterTruckHatch>();
  const Ref<Transform> lid = FindObject("Truck/Hatch")->GetTransform();
  hatch->OnTapped();
  float furthest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Frames();
    // Angles are compared through DeltaAngle because the same turn may be read as -60 or as 300.
    furthest = std::max(furthest, std::abs(DeltaAngle(90, lid->LocalEuler().z)));
    // This is the sixteenth frame, about 0.27 s in. The lid is at 15, half-way between 90 and -60,
    // which also shows the direction: the other way round would lead through 180.
    if (frame == 15) {
      EXPECT_NEAR(DeltaAngle(15, lid->LocalEuler().z), 0, 0.5f);
    }
  }
  EXPECT_NEAR(DeltaAngle(-60, lid->LocalEuler().z), 0, 1e-3f);
  // From 90 to -60 is 150 the short way and 210 the long way. A furthest turn of 150 also means
  // the lid does not swing past its end.
  EXPECT_NEAR(furthest, 150, 1e-3f);

  hatch->OnTapped();
  Pass(0.25);
  // The second tap has had 0.25 s to close the lid when the third reverses it. IsOpen tells what
  // was asked for last, so it is true at once while the lid is still on its way.
  hatch->OnTapped();
  EXPECT_TRUE(hatch->IsOpen());
  Pass(0.6);
  EXPECT_NEAR(DeltaAngle(-60, lid->LocalEuler().z), 0, 1e-3f);
}

TEST_F(GrindalePropsTest, TwoQuickTapsOnTheWaterTruckLeaveTheRippleAsTheSecondAsked) {
  const auto truck = Make(R"({"name": "Truck", "AudioSourceAsset": {"Assets": {"water_spray": {"Loop": "boing"}}},
    "WaterTruck": {"waterParticles": "Spray", "waterRippleParticles": "Ripple", "RippleAnimator": "Puddle"},
    "children": [{"name": "Spray", "ParticleSystem": {"autoPlay": false, "rate": 20}},
      {"name": "Ripple", "ParticleSystem": {"autoPlay": false, "rate": 5}},
      {"name": "Puddle", "Animator": {"states": {"Dry": {"next": {"to": "Wet", "when": "visible"}}, "Wet": {"next": {"to": "Dry", "when": "!visible"}}}}}]})")
                         ->GetComponent<WaterTruck>();
  const auto ripple = FindObject("Truck/Ripple")->GetComponent<ParticleSystem>();
  const auto puddle = FindObject("Truck/Puddle")->GetComponent<Animator>();
  Frames();

  truck->OnTapped();
  EXPECT_TRUE(FindObject("Truck/Spray")->GetComponent<ParticleSystem>()->IsPlaying());
  // The spray starts with the tap but the puddle follows later, between 0.5 s and 0.9 s after it.
  Pass(0.5);
  EXPECT_FALSE(puddle->GetBool("visible"));
  Pass(0.4);
  EXPECT_TRUE(puddle->GetBool("visible"));
  EXPECT_TRUE(ripple->IsPlaying());

  // The truck is running, so these taps mean off, on and off. The ripple asked for by the middle
  // one would be due 0.2 to 0.6 s after the last tap, so a full second shows that it no longer
  // comes.
  truck->OnTapped();
  Pass(0.3);
  truck->OnTapped();
  Pass(0.3);
  truck->OnTapped();
  EXPECT_FALSE(truck->IsPlaying());
  Pass(1);
  EXPECT_FALSE(puddle->GetBool("visible"));
  EXPECT_FALSE(ripple->IsPlaying());
  EXPECT_FALSE(FindObject("Truck/Spray")->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(GrindalePropsTest, APropThatCouldNeverAnswerAgainIsRefused) {
  // One template loops and one does not, for a zone that must accept the first and refuse the
  // second.
  AddResource("Tests/LoopingTrail.prefab", R"({"ParticleSystem": {"loop": true}})");
  AddResource("Tests/ShortTrail.prefab", R"({"ParticleSystem": {"loop": false}})");
  // Each row pairs a prefab with a part of the one fault it must raise, and a null pointer marks
  // the last row, where sound props stand together and raise none. Looping cuts both ways: a
  // cone's firework must end, since taps are ignored until it is over, while a zone's trail must
  // go on as long as its sticker stays.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "Switch", "TappableInteractable": {}, "children": [{"GrindaleLightToggle": {"triggers": [".."]}}]})",
       "lies within its switch Switch"},
      {R"({"GrindaleLighting": {}})", "no colours"},
      {R"({"children": [{"GrindaleLighting": {"materialTag": "Track", "cyclingLightColors": ["#ff0000"]}},
         {"name": "Lamp", "GrindaleLightToggle": {"materialTag": "Track"}}]})",
       "tints \"Track\", as"},
      {R"({"FloodLightInteractable": {}})", "no looks"},
      {R"({"ConeInteractable": {"particles": "Firework"}, "children": [{"name": "Firework", "ParticleSystem": {}}]})",
       "firework loops"},
      {R"({"BoxCollider": {}, "ParticleTriggerInteractable": {"particlesTemplate": "Tests/LoopingTrail"}})",
       "a trigger"},
      {R"({"BoxCollider": {}, "TriggerParticleExplosion": {}})", "a trigger"},
      {R"({"BoxCollider": {"isTrigger": true}, "ParticleTriggerInteractable": {"particlesTemplate": "Tests/ShortTrail"}})",
       "loops, as the zone"},
      {R"({"children": [{"name": "Switch", "TappableInteractable": {}}, {"GrindaleLightToggle": {"triggers": ["Switch"]}},
         {"GrindaleLighting": {"cyclingLightColors": ["#ff0000"]}},
         {"ConeInteractable": {"particles": "Firework"}, "children": [{"name": "Firework", "ParticleSystem": {"loop": false}}]},
         {"BoxCollider": {"isTrigger": true}, "ParticleTriggerInteractable": {"particlesTemplate": "Tests/LoopingTrail"}}]})",
       nullptr},
  };
  for (int number = 0; const auto& [prop, fault] : cases) {
    // Each case gets a path of its own, so a later prefab is not mixed up with an earlier one.
    const std::string path = fmt::format("Tests/Prop{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    SceneCheck check{.scene = *scene};
    CheckRacingPlace(check);
    if (fault) {
      // Matching the whole list means that a second, unexpected fault also fails the row.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::Grindale
