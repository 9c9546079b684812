/*
 * Plays with the props of a shelf in the garden and checks sounds, pixels, poses, particles and
 * music. Every test runs twice, once with each scene controller, and starts from an opened garden.
 * Touches and most expectations are short scripts given to Play, while exact values are read from
 * the components in between. In the scripts an expectation marked "within 0" must hold at that
 * moment, and one without it may come true a little later, so the order of the lines matters.
 */
#include "platform/audio/audio_clip.h"
#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/template.h"
#include "playset/interactables/door_container.h"
#include "playset/interactables/user_drawings.h"
#include "playset/music/music_per_region.h"
#include "playset/paths/way_path.h"
#include "playset/playset_test.h"

using namespace Vantel::Playset;

namespace {

/// The garden, with a shelf of props in it.
class PropsTest : public PlaysetTest, public testing::WithParamInterface<Controller> {
 protected:
  void SetUp() override {
    PlaysetTest::SetUp();
    // Must be added before Open, since the garden takes up this template while it loads.
    AddResource("Embedded/Garden/Seats.prefab", R"({"template": "Toys/Shelf"})");
    Open(GetParam());
  }

  static Transform& PoseOf(std::string_view path) { return *FindObject(path)->GetTransform(); }
  static Material& MaterialOf(std::string_view path) {
    return *FindObject(path)->GetComponent<Renderer>()->SharedMaterial();
  }
  static ParticleSystem& SprayOf(std::string_view path) {
    return *FindObject(path)->GetComponentInChildren<ParticleSystem>();
  }
};

INSTANTIATE_TEST_SUITE_P(Controllers, PropsTest, testing::Values(Controller::OwnScene, Controller::SharedScene));

TEST_P(PropsTest, TapsSoundAndSwapInTheirStatedOrder) {
  // Chimes, Piano and Flute change their sound from tap to tap, so the order of the taps is part
  // of the check. Drum stays silent when it is tapped again at once and sounds again after a
  // pause.
  Play(R"(shot props
          tap Horn
          expect sound duck within 0
          tap Chimes
          expect sound duck within 0
          tap Chimes
          tap Chimes
          expect sound pop within 0
          tap Piano
          expect sound bell within 0
          tap Piano
          expect sound pop within 0
          tap Flute
          expect sound bell within 0
          tap Flute
          expect sound pop within 0

          tap Drum
          expect sound pop within 0
          tap Drum
          expect no sound pop within 0
          wait 1
          tap Drum
          expect sound pop within 0

          expect no object Awake within 0
          tap Cat
          expect object Awake within 0
          expect no object Asleep within 0
          tap Flag
          expect pixel Flag "#ef476f" within 0
          tap Flag
          expect pixel Flag "#3a86ff" within 0
          tap Signal
          expect pixel Signal "#ffd23f" within 0
          repeat 3
            tap Dice
          end
          expect count Rolled 3 within 0)");
}

TEST_P(PropsTest, WobblesComeBackToRest) {
  Play("tap Jelly \n expect no object TapHint within 0 \n tap Engine \n tap Spring \n tap Dial \n tap Dial");
  // Read in the middle of the wobble: x has grown while y is still exactly 1, so Jelly stretches
  // along chosen axes only.
  EXPECT_GT(PoseOf("Jelly").LocalScale().x, 1.2f);
  EXPECT_EQ(PoseOf("Jelly").LocalScale().y, 1);
  EXPECT_NE(PoseOf("Coil").LocalScale(), Vec3(2));
  EXPECT_LT(PoseOf("Cushion").LocalScale().y, 1);
  Pass(2);
  EXPECT_EQ(PoseOf("Jelly").LocalScale(), Vec3(1));
  // The Coil rests at 2, so a wobble has to return to the scale it found and not to 1.
  EXPECT_EQ(PoseOf("Coil").LocalScale(), Vec3(2));
  EXPECT_NEAR(PoseOf("Dial").LocalEuler().z, 90, 0.01f) << "The second tap came while it turned.";
  // Unlike the others the Engine is still moving after 2 seconds; it runs until it is tapped again
  // and then needs a moment to come to rest.
  EXPECT_NE(PoseOf("Engine").LocalScale(), Vec3(1));

  Play("tap Engine \n wait 1.1");
  EXPECT_EQ(PoseOf("Engine").LocalScale(), Vec3(1));
}

TEST_P(PropsTest, EffectsWaitToggleAndGrowOnce) {
  Play("tap Cracker \n tap Wand \n tap Wand");
  // Both effects start after a delay, so right after the taps there must be no particle yet.
  EXPECT_EQ(SprayOf("Cracker").LiveCount() + SprayOf("Wand").LiveCount(), 0);
  Play("expect sound bell \n wait 0.3");
  EXPECT_GT(SprayOf("Cracker").LiveCount(), 0);
  EXPECT_EQ(SprayOf("Wand").Particles().at(0).color, (Color{0, 1, 0}));

  // Tap switches its sound and its spray on and off together. Seed answers only its first tap: the
  // second is silent, and Vine's position below would show another growth.
  Play(R"(tap Tap
          expect playing running_water
          tap Tap
          expect no playing running_water
          tap Seed
          expect sound bell within 0
          tap Jack
          wait 1
          tap Seed
          expect no sound bell within 0)");
  EXPECT_FALSE(SprayOf("Tap").IsPlaying());
  EXPECT_EQ(PoseOf("Vine").LocalPosition(), Vec3(0, 2, 0));
  EXPECT_EQ(PoseOf("Jack/Head").LocalPosition().y, 1);
}

TEST_P(PropsTest, ADoorTurnsBackInMidSwing) {
  const auto door = FindComponent<DoorContainer>();
  // The second tap falls into the opening swing, and the door has to answer it at once instead of
  // finishing first.
  Play("tap Gate \n expect sound creak within 0 \n wait 0.4 \n tap Gate \n expect sound knock within 0");
  EXPECT_EQ(door->CurrentState(), DoorContainer::State::Closing);
  // About half of the full 80 degrees. A door that jumped to one of its ends before turning back
  // would stand at 80 or 0.
  EXPECT_NEAR(PoseOf("Hinge").Euler().y, 40, 10);
  // The first wait lets the door close, so this tap starts a whole new opening.
  Play("wait 0.6 \n tap Gate \n wait 1.1");
  EXPECT_EQ(door->CurrentState(), DoorContainer::State::Open);
  EXPECT_NEAR(PoseOf("Hinge").Euler().y, 80, 0.01f);
}

TEST_P(PropsTest, ABedLosesItsHintAndBouncesUntilItsStickerLeaves) {
  Play("expect object BedHint within 0");
  BringSticker("Bed");
  // The sticker is picked up from the bed and put down elsewhere. The wait lets the last bounce
  // run out, after which the mattress must be exactly at rest.
  Play(R"(expect no object BedHint within 0
          expect sound boing
          press Base_Sticker_Prefab
          move 960,300
          lift
          wait 1.5)");
  EXPECT_EQ(PoseOf("Mattress").LocalScale(), Vec3(1));
}

TEST_P(PropsTest, LampsTintTheirRooms) {
  // Cellar and Torch are looked at before the taps as well, so the later colours are known to come
  // from the lamps: Cellar goes from #000080 to #800080, keeping its blue and gaining red. The
  // wait lets the tints finish. After Dimmer the same LampA gives another sound.
  Play(R"(expect pixel Cellar "#000080" within 0
          expect pixel Torch "#43336b" within 0
          tap LampA
          expect sound sparkle within 0
          tap Chandelier
          tap Disco
          tap Torch
          wait 1
          expect pixel LampA "#ffd23f" within 0
          expect pixel LampB "#ffffff" within 0
          expect pixel Kitchen "#808080" within 0
          expect pixel Hall "#ff0000" within 0
          expect pixel Cellar "#800080" within 0
          expect pixel Torch "#ffd23f" within 0
          tap Dimmer
          tap LampA
          expect sound whoosh within 0)");
  // A pixel shows only the colour, so this further value is read from the material itself.
  EXPECT_EQ(MaterialOf("Torch").GetFloat("_Range"), 7);
}

TEST_P(PropsTest, ScrollersAndPathsRunOnTheClock) {
  // A shelf made here starts its clocks now. The one in the garden has been running since Open, so
  // its offsets would not be known exactly.
  const auto shelf = Instantiate(Resources().Load<Template>("Toys/Shelf"));
  Pass(1.2);
  const Material& river = *shelf->FindChild("River")->GetComponent<Renderer>()->SharedMaterial();
  EXPECT_NEAR(river.GetTextureOffset("_MainTex").x, 0.3f, 1e-3f);
  // Less than the main texture has moved in the same 1.2 seconds, so each texture keeps a speed of
  // its own.
  EXPECT_NEAR(river.GetTextureOffset("_Foam").x, 0.24f, 1e-3f);
  EXPECT_NEAR(river.GetVector("_CloudPattern_ST").w, 0.7f, 1e-3f);
  EXPECT_NEAR(river.GetFloat("_Glint"), 0.8f, 1e-3f);

  const Transform& train = *shelf->FindChild("Track/Train")->GetTransform();
  EXPECT_LT(glm::distance(train.LocalPosition(), Vec3(3, 3.6f, 0)), 0.01f);
  Pass(2.3);
  EXPECT_LT(glm::distance(train.LocalPosition(), Vec3(1.5f, 3, 0)), 0.06f);
  // The train must also turn along its path: at this point it faces towards negative x.
  EXPECT_LT(glm::distance(train.Forward(), -kRight), 0.01f);

  Paths::WayPath& path = *shelf->GetComponentInChildren<Paths::WayPath>();
  path.SetControlPointMode(3, Paths::WayPath::PathControlPointMode::Mirrored);
  // Point 4 has to be in its mirrored place right after the mode of point 3 is set, with no
  // further edit of the path.
  EXPECT_EQ(path.GetControlPoint(4), Vec3(4, 3, 0));
  path.RemoveSegment();
  path.RemoveSegment();
  EXPECT_EQ(path.segmentCount(), 1);
}

TEST_P(PropsTest, TwoQuickChangesOfRegionEndInOneSong) {
  Play("expect playing music/main_menu \n expect no playing music/carnival within 0");
  // The size of Bandstand decides whether its region counts as seen: 40 brings it in, 1 takes it
  // out. The changes come faster than one song can give way to the next, and the last one has to
  // win.
  for (const float size : {40, 1, 40}) {
    PoseOf("Bandstand").SetLocalScale(Vec3(size));
    Pass(0.3);
  }
  Play("wait 1 \n expect playing music/carnival within 0 \n expect no playing music/main_menu within 0");

  // While region 0 is forced, shrinking Bandstand must not bring back the main song, even after 2
  // seconds. Ending the override lets the view decide again.
  FindComponent<Music::MusicPerRegion>()->OverridePlayRegionSong(0);
  PoseOf("Bandstand").SetLocalScale(Vec3(1));
  Play("wait 2 \n expect no playing music/main_menu within 0");
  FindComponent<Music::MusicPerRegion>()->DisableOverride();
  Play("expect playing music/main_menu");
}

TEST_P(PropsTest, AnIntroGivesWayToTheBaseLoopAndTheFirstRegionCanGetANewSong) {
  // The garden's own music would sound along with the new one and spoil the checks for silence.
  Destroy(FindObject("Music"));
  const auto music = Make(R"({"MusicPerRegion": {"introSong": "Audio/SFX/bell", "baseLoop": "Audio/Music/carnival"}})")
                         ->GetComponent<Music::MusicPerRegion>();
  // The loop is silent at first because the intro is still playing; the second expectation waits
  // for the change.
  Play("wait 0.1 \n expect no playing music/carnival within 0 \n expect playing music/carnival");

  const auto landmark = FindComponent<Music::ObservableRenderer>();
  // The region starts without a song and gets index 0. SetMusicOfRegion then has to find it by its
  // landmark and treat that 0 as a find, not as a failure.
  EXPECT_EQ(music->AddRegion(nullptr, landmark), 0);
  EXPECT_TRUE(music->SetMusicOfRegion(landmark, Resources().Load<AudioClip>("Audio/Music/main_menu")));
  PoseOf("Bandstand").SetLocalScale(Vec3(40));
  Play("expect playing music/main_menu \n expect no playing music/carnival");
}

TEST_P(PropsTest, ANewBaseLoopFadesInOnlyWhileTheOldOnePlays) {
  Destroy(FindObject("Music"));
  const auto music = Make(R"({"MusicPerRegion": {"introSong": "Audio/SFX/bell", "baseLoop": "Audio/Music/carnival"}})")
                         ->GetComponent<Music::MusicPerRegion>();
  const auto clip = [](const char* path) { return Resources().Load<AudioClip>(path); };
  // During the intro the new loop waits for its turn.
  music->SetBaseLoop(clip("Audio/Music/main_menu"));
  // The loop that was replaced during the intro is looked for before and after the change, as it
  // must not be heard at either moment.
  Play("wait 0.1 \n expect no playing music/carnival within 0 \n expect playing music/main_menu");
  Play("expect no playing music/carnival within 0");
  // While the base loop plays, the new one takes over.
  music->SetBaseLoop(clip("Audio/Music/carnival"));
  Play("expect playing music/carnival \n wait 1.1 \n expect no playing music/main_menu within 0");
  // A region's song is left alone; the newest loop comes back with the base.
  music->AddRegion(clip("Audio/Music/main_menu"), FindComponent<Music::ObservableRenderer>());
  PoseOf("Bandstand").SetLocalScale(Vec3(40));
  Play("expect playing music/main_menu \n wait 1.1 \n expect no playing music/carnival within 0");
  music->SetBaseLoop(clip("Audio/SFX/bell"));
  // The waiting time is longer than a change of songs takes, so silence here means that the new
  // loop was not started at all.
  Play("wait 2 \n expect playing music/main_menu within 0 \n expect no playing sfx/bell within 0");
  PoseOf("Bandstand").SetLocalScale(Vec3(1));
  Play("expect playing sfx/bell");
}

TEST_P(PropsTest, PropsWithoutSoundsOrTimeStillWork) {
  // The sounds are left out, the wobble lasts 0 seconds and the door's curve is 1 from the start.
  // The dot makes Bare its own trigger, so a single tap sets off all of these components at once.
  Make(R"({"name": "Bare", "position": [0, 1, 0], "BoxCollider": {}, "PlaySoundOnTapInteractable": {},
    "DoorContainer": {"triggers": ["."], "openDoorAnimations": [{"curve": [1, 1], "speed": 9}], "doorPivots": ["Flap"]},
    "TriggerableSquash": {"triggers": ["."], "target": "Flap", "squashAnimCurve": [0, 1, 0]},
    "ScaleWobble": {"triggers": ["."], "wobbleTransform": "Flap", "wobbleDuration": 0, "hasAudio": true},
    "ColorLightSingleTransition": {"lights": [{"trigger": "."}]},
    "RandomTriggerableObject": {"triggers": ["."]},
    "children": [{"name": "Flap", "DoorPivot": {"openAngle": [0, 40, 0]}}]})");
  Play("wait 0.1 \n tap Bare \n wait 0.3");
  EXPECT_NEAR(PoseOf("Flap").Euler().y, 40, 0.01f);
  // A division by the zero duration would leave a NaN in the scale, and a NaN equals nothing, so
  // the comparison would fail.
  EXPECT_EQ(PoseOf("Flap").LocalScale(), Vec3(1));
}

TEST_P(PropsTest, APortraitAndACustomisableStickerLeadToColouring) {
  Play("expect pixel Portrait \"#3a86ff\" \n tap Portrait \n expect scene SCN_Painting");
  // The tap on the portrait has left the garden, so it is opened again; the app keeps running and
  // the records are not added a second time.
  Open(GetParam());
  BringSticker("960,150");
  // Only a restored sticker is made customisable.
  Play("tap Base_Sticker_Prefab \n wait 1 \n expect no scene SCN_Painting \n pause on \n pause off");
  // Opened anew, the garden rebuilds the sticker from the save, and the same tap that had no
  // effect before now leads to the painting.
  Open(GetParam());
  Play("tap Base_Sticker_Prefab \n expect scene SCN_Painting");
}

}  // namespace
