/*
 * Drives the lair's lightning and cave, the throne's room swap and the dungeon's secret door
 * through taps and passing time, in an otherwise empty test scene. Each test makes its props from
 * JSON, lets a few frames run, then taps and advances the clock to just before and just after the
 * moment a change is due. Sounds are checked by counting started clips, so the props borrow stock
 * clips such as boing and pop that can be told apart by name. Objects are looked up by name, which
 * the JSON and the tests have to agree on.
 */
#include "worlds/seravins_castle/throne_and_lair.h"

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/line_renderer.h"
#include "worlds/seravins_castle/dungeon.h"

namespace Vantel::Playset::SeravinCastle {
namespace {

class ThroneAndLairTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  // Counts starts, not clips still sounding. The match is on the end of the path, so "bell" finds
  // "Audio/SFX/bell".
  static size_t Started(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(), [&](const auto& path) { return path.ends_with(clip); });
  }
  static Shared<Material> MaterialOf(std::string_view name) {
    return FindObject(name)->GetComponent<Renderer>()->OwnMaterial();
  }
};

// With playOnAwake and autoPlay off, the clips and the flash stay quiet until something sets them
// off, which is what lets the tests count starts. The bolt's duration of 1 s is shorter than the
// cave's fade in, and the first test relies on that order.
constexpr char kLair[] = R"({"name": "Lair", "children": [
  {"name": "HourGlass", "TappableInteractable": {}}, {"name": "Ball", "TappableInteractable": {}},
  {"name": "Sheet", "AudioSource": {"clip": "Audio/SFX/boing", "playOnAwake": false}},
  {"name": "Crack", "AudioSource": {"clip": "Audio/SFX/pop", "playOnAwake": false}},
  {"name": "Cave", "AudioSource": {"clip": "Audio/SFX/bell", "playOnAwake": false}},
  {"name": "Flash", "ParticleSystem": {"autoPlay": false, "loop": false, "lifetime": 0.3}},
  {"name": "Bolt", "LineRenderer": {"points": [[0, 0], [0, 1], [0, 2], [0, 3]], "width": 0.2},
   "ForkLightning": {"widthAlongCurve": [1, 1], "sizeOverTime": [0, 1], "duration": 1}},
  {"name": "Glow", "Cutout": {"sprite": "UI/buttons#yellow"}}, {"name": "Ring", "Cutout": {"sprite": "UI/buttons#yellow"}},
  {"name": "Picture", "Cutout": {"sprite": "UI/buttons#yellow"}}, {"name": "Eye", "Cutout": {"sprite": "UI/buttons#yellow"}},
  {"name": "Controller", "MoldricsLairController": {"hourGlassTappable": "HourGlass", "lightningBallTappable": "Ball",
    "sheetLightningAudio": "Sheet", "forkLihtningAudio": "Crack", "caveAppearAudioSource": "Cave",
    "sheetLightningParticles": "Flash", "forkLightningEffects": ["Bolt"], "forkLightningGlow": "Glow",
    "ringGlow": "Ring", "grottomere": "Picture", "grottomereEye": "Eye"}}]})";

// Follows one appearance of the cave from the first tap to fully hidden, with a second tap in
// between. The times build on each other, so changing one wait shifts the checks after it.
TEST_F(ThroneAndLairTest, TheLairsCaveComesAtATapStaysFourSecondsAfterTheLastAndChimesOnlyWhenHidden) {
  Make(kLair);
  const Ref<MoldricsLairController> lair = FindComponent<MoldricsLairController>();
  const Ref<ForkLightning> bolt = FindComponent<ForkLightning>();
  Frames(2);
  EXPECT_FALSE(FindComponent<LineRenderer>()->IsEnabled());

  const auto tap = [](std::string_view name) { FindObject(name)->GetComponent<TappableInteractable>()->OnTapped(); };
  // Taken before the first tap, so the last check counts the chimes of this test alone.
  const size_t appeared = Started("bell");
  tap("HourGlass");
  EXPECT_TRUE(bolt->IsPlaying());
  EXPECT_TRUE(FindComponent<LineRenderer>()->IsEnabled());
  // The cave fades in over 1.25 s; only then does the eye open.
  Pass(1.1);
  // An even fade would stand at 1.1 / 1.25 = 0.88 here, while the eye has not begun.
  EXPECT_GT(lair->EffectT(), 0.8f);
  EXPECT_EQ(lair->CaveEyeT(), 0);
  // 1.5 s after the tap both the 1.25 s fade and the bolt's single second are over.
  Pass(0.4);
  EXPECT_EQ(lair->EffectT(), 1);
  EXPECT_EQ(lair->CaveEyeT(), 1);
  EXPECT_FLOAT_EQ(MaterialOf("Picture")->GetFloat("_EffectT"), 1);
  EXPECT_FLOAT_EQ(MaterialOf("Eye")->GetColor("_Color").a, 1);
  EXPECT_FALSE(bolt->IsPlaying());

  // A tap while it shows restarts the bolt and the four seconds, and calls up no cave.
  tap("Ball");
  EXPECT_TRUE(bolt->IsPlaying());
  // This is 5.4 s after the first tap but 3.9 s after the second. Had the second tap not restarted
  // the four seconds, the cave would already be fading.
  Pass(3.9);
  EXPECT_EQ(lair->EffectT(), 1);
  Pass(0.2);
  EXPECT_LT(lair->EffectT(), 1);
  EXPECT_LT(lair->CaveEyeT(), 1);
  ASSERT_TRUE(PassUntil([&] { return lair->EffectT() == 0; }, 2));
  EXPECT_FLOAT_EQ(MaterialOf("Ring")->GetColor("_Color").a, 0);
  // Two taps, one chime: the second came while the cave was showing.
  EXPECT_EQ(Started("bell"), appeared + 1);
}

// The delay between flashes varies, so the test brackets it over many flashes instead of expecting
// a fixed time.
TEST_F(ThroneAndLairTest, SheetLightningFlashesFirstAfterTwoSecondsAndThenEveryTwoToFour) {
  Make(kLair);
  Frames();
  Pass(1.9);
  EXPECT_EQ(Started("boing"), 0u);
  Pass(0.2);
  EXPECT_EQ(Started("boing"), 1u);
  // Eighteen further flashes are awaited, each within 4.1 s, a little over the longest gap. The
  // lower bound sits just under two seconds because the clock is read after the flash before has
  // been noticed, not at the instant it happened.
  for (int flash = 2; flash < 20; ++flash) {
    const double since = Time::Now();
    ASSERT_TRUE(PassUntil([&] { return Started("boing") == static_cast<size_t>(flash); }, 4.1));
    EXPECT_GE(Time::Now() - since, 1.95);
  }
}

// The three materials differ in _Look, so a single number tells which one the wall wears: 1 for
// the normal room, 2 for the red one, 3 during the swap.
TEST_F(ThroneAndLairTest, TheThroneDropsTapsDuringASwapAndTurnsTheRoomEachWayInTurn) {
  Make(R"({"name": "Room", "children": [
    {"name": "Wall", "tag": "Throne", "Cutout": {"sprite": "UI/buttons#yellow"}},
    {"name": "Elephant", "Cutout": {"sprite": "UI/buttons#yellow"}}, {"name": "Snake", "Cutout": {"sprite": "UI/buttons#yellow"}},
    {"name": "Seat", "AudioSourceAsset": {"Assets": {"sfx_throne_statue_good": "boing", "sfx_throne_statue_evil": "pop"}},
     "ThroneTextureSwap": {"elephanteStatue": "Elephant", "snakeStatue": "Snake", "roomTag": "Throne", "showCurve": [0, 1],
       "swapSettings": {"curve": [0, 1], "outroCurve": [1, 0], "outroRadius": 70, "animationTime": 1, "fadeOutTime": 1},
       "materialSettings": {"roomNormalUnlit": {"shader": "Unlit", "_Look": 1}, "roomRedUnlit": {"shader": "Unlit", "_Look": 2},
         "roomAnimated": {"shader": "Unlit", "_Look": 3}}}}]})");
  Frames(2);
  const Ref<ThroneTextureSwap> throne = FindComponent<ThroneTextureSwap>();
  const auto look = [] { return FindObject("Wall")->GetComponent<Renderer>()->SharedMaterial()->GetFloat("_Look"); };
  EXPECT_EQ(look(), 1);
  EXPECT_FALSE(FindObject("Room")->FindChild("Snake")->IsActive());

  // Three swaps in a row show that the direction alternates and that the way back leaves the room
  // fit for another turn.
  for (const bool evil : {true, false, true}) {
    SCOPED_TRACE(evil);
    throne->OnTapped();
    EXPECT_TRUE(throne->IsPlaying());
    Pass(0.5);
    // A tap half a second into the swap has to be lost altogether. If it were kept for later or
    // turned the swap round, IsEvil or the clip counts below would come out differently.
    throne->OnTapped();
    EXPECT_EQ(look(), 3);
    ASSERT_TRUE(PassUntil([&] { return !throne->IsPlaying(); }, 3));
    EXPECT_EQ(throne->IsEvil(), evil);
    EXPECT_EQ(look(), evil ? 2 : 1);
    Pass(0.1);
    EXPECT_EQ(FindObject("Room")->FindChild("Snake")->IsActive(), evil);
    EXPECT_EQ(FindObject("Room")->FindChild("Elephant")->IsActive(), !evil);
  }
  // Evil, good, evil makes two starts of pop and one of boing. The three dropped taps add none.
  EXPECT_EQ(Started("pop"), 2u);
  EXPECT_EQ(Started("boing"), 1u);
}

// Key frames 1 and 2 have the same time and place, a span of no length that the door must get
// across in both directions. Only the first key frame shudders, and dust is expected at that
// closed end, on leaving it and on coming back.
TEST_F(ThroneAndLairTest, TheSecretDoorRunsItsPathBothWaysWithoutStoppingHalfWay) {
  Make(
      R"({"name": "Door", "TappableInteractable": {}, "AudioSourceAsset": {"Assets": {"open": "boing", "close": "pop"}},
    "DungeonSecretDoor": {"doorTappable": ".", "doorParticles": "Dust", "keyFrames": [
      {"position": [0, 0, 0], "timeValue": 0, "isShuddering": true}, {"position": [0, 1, 0], "timeValue": 0.5},
      {"position": [0, 1, 0], "timeValue": 0.5}, {"position": [0, 5, 0], "timeValue": 1.5}]},
    "children": [{"name": "Dust", "ParticleSystem": {"autoPlay": false, "loop": false, "burst": 3, "lifetime": 0.2}}]})");
  Frames(2);
  const Ref<DungeonSecretDoor> door = FindComponent<DungeonSecretDoor>();
  const auto tap = [] { FindObject("Door")->GetComponent<TappableInteractable>()->OnTapped(); };
  const auto height = [] { return FindObject("Door")->GetTransform()->Position().y; };
  const auto dust = [] { return FindObject("Dust")->GetComponent<ParticleSystem>()->LiveCount(); };
  EXPECT_EQ(door->CurrentState(), DungeonSecretDoor::State::Closed);

  tap();
  EXPECT_EQ(door->CurrentState(), DungeonSecretDoor::State::Opening);
  Frames();
  EXPECT_GT(dust(), 0);
  // The door is now between the times 0.5 and 1.5, on its way from height 1 to height 5.
  Pass(0.8);
  const float midway = height();
  EXPECT_GT(midway, 1);
  EXPECT_LT(midway, 5);
  // A tap on the moving door changes nothing: it goes on opening, and the clip counts at the end
  // show no extra sound.
  tap();
  EXPECT_EQ(door->CurrentState(), DungeonSecretDoor::State::Opening);
  ASSERT_TRUE(PassUntil([&] { return door->CurrentState() == DungeonSecretDoor::State::Open; }, 2));
  EXPECT_EQ(height(), 5);

  tap();
  EXPECT_EQ(door->CurrentState(), DungeonSecretDoor::State::Closing);
  // Dust lives for 0.2 s, so none is left by now. The dust found once the door has closed must
  // therefore be a fresh puff.
  Pass(0.4);
  EXPECT_EQ(dust(), 0);
  ASSERT_TRUE(PassUntil([&] { return door->CurrentState() == DungeonSecretDoor::State::Closed; }, 2));
  EXPECT_EQ(FindObject("Door")->GetTransform()->Position(), Vec3(0));
  Frames();
  EXPECT_GT(dust(), 0);
  EXPECT_EQ(Started("boing"), 1u);
  EXPECT_EQ(Started("pop"), 1u);

  // The key frames can be edited in place.
  door->InsertKeyFrame({Vec3(0, 9, 0), 3, false}, door->KeyFrameCount());
  EXPECT_EQ(door->KeyFrameCount(), 5);
  EXPECT_EQ(door->GetKeyFrame(4).position, Vec3(0, 9, 0));
  // Index 2 is the second frame at time 0.5. Removing it moves the frame at 1.5 down from index 3
  // to 2.
  door->RemoveKeyFrame(2);
  EXPECT_EQ(door->KeyFrameCount(), 4);
  EXPECT_EQ(door->GetKeyFrame(2).timeValue, 1.5f);
}

}  // namespace
}  // namespace Vantel::Playset::SeravinCastle
