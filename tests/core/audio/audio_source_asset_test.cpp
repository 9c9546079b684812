/*
 * Plays the entries of one AudioSourceAsset and checks the names it returns, the level of the mix
 * and the clips started. Each play makes a child object under the asset's object, known by an
 * instance name, and that name is what Stop needs later. The steady clips make the level a sum of
 * what is playing. Children remove themselves when their clip ends, so the child count shows what
 * is still alive.
 */
#include "core/audio/audio_source_asset.h"

#include "core/types.h"
#include "platform/audio/audio.h"
#include "platform/storage/localisation.h"
#include "support/sound_test.h"

using testing::ElementsAre;

namespace {

constexpr float kClose = 1e-4f;

class AudioSourceAssetTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    AddCoreTypes(Types());
    AddSteadyClip("Audio/SFX/a", 0.1f, 0.5);
    AddSteadyClip("Audio/SFX/b", 0.2f, 0.5);
    AddSteadyClip("Audio/SFX/c", 0.3f, 0.5);
    // One entry for each form: a single clip, a random choice with a gap in it, a loop with its
    // volume, a toggle of start, loop and stop clips, and lines given per language or by one path.
    sounds = Make(R"({"name": "Prop", "AudioSourceAsset": {"Assets": {
      "sparkle": "a", "any": ["a", null, "c"], "hum": {"Loop": "Audio/SFX/b", "Volume": 0.8},
      "motor": {"Toggle": ["a", "b", "c"], "Volume": 0.5},
      "line": {"VO": ["a", "b"]}, "praise": {"VO": "Colouring/congrat_1"}}}})")
                 ->GetComponent<AudioSourceAsset>();
    // Played before any frame has passed, when the asset gives back an empty name. The result is
    // kept for the first test.
    playBeforeFirstFrame = sounds->Play("sparkle");
    Frames();
  }

  Ref<AudioSourceAsset> sounds;
  std::string playBeforeFirstFrame;
};

TEST_F(AudioSourceAssetTest, EachPlayIsAnInstanceThatOnlyItsNameStops) {
  EXPECT_EQ(playBeforeFirstFrame, "");
  // The name is the id in capitals and a number counted across all ids, so the first hum is HUM1
  // and not HUM0.
  EXPECT_EQ(sounds->Play("Sparkle"), "SPARKLE0");
  EXPECT_EQ(sounds->Play("hum"), "HUM1");
  EXPECT_EQ(sounds->Play("hum"), "HUM2");
  // Neither an id nor an empty call stops anything. Both hums go on at 0.2 * 0.8 = 0.16 each, and
  // with sparkle the sum is 0.42.
  sounds->Stop("hum");
  sounds->Stop();
  EXPECT_NEAR(LevelAfter(), 0.1f + 2 * 0.16f, kClose);

  sounds->Stop("hum1");
  // Scaled time stands still, yet sparkle must end. Only HUM2 is left, at 0.16.
  Time::SetScale(0);
  EXPECT_NEAR(LevelAfter(1), 0.16f, kClose);
  EXPECT_EQ(sounds->Object()->ChildCount(), 1) << "the one-shot removes itself, in real time";
  sounds->StopAllInstances();
  EXPECT_EQ(LevelAfter(), 0);
  EXPECT_EQ(sounds->Object()->ChildCount(), 0);
}

TEST_F(AudioSourceAssetTest, ClipsPlayOnceLoopedOrAtTheirTime) {
  const Shared<AudioClip> clip = Resources().Load<AudioClip>("Audio/SFX/a");
  EXPECT_EQ(sounds->Play(clip), "A0");
  sounds->PlayLoop(clip);
  // Starts at 0.75 seconds. At 0.3 the single play and the loop give 0.2, at 0.6 the loop alone
  // gives 0.1, and at 0.9 the scheduled clip adds its 0.3.
  sounds->PlayScheduled(Resources().Load<AudioClip>("Audio/SFX/c"), Audio::Clock() + 0.75, {});
  EXPECT_EQ(sounds->Play(Shared<AudioClip>()), "");
  EXPECT_NEAR(LevelAfter(0.3), 0.2f, kClose);
  EXPECT_NEAR(LevelAfter(0.3), 0.1f, kClose);
  EXPECT_NEAR(LevelAfter(0.3), 0.4f, kClose);
  Pass(1);
  EXPECT_EQ(sounds->Object()->ChildCount(), 1);
}

TEST_F(AudioSourceAssetTest, AFadeIsLinearAndASecondOneAbandonsIt) {
  const std::string first = sounds->Play("hum");
  sounds->Stop(first, 0.5f);
  EXPECT_NEAR(LevelAfter(0.25), 0.08f, 0.008f);
  // The first hum stops fading at about half, 0.08, and stays there while the second fades out
  // entirely. It takes another Stop to end it.
  sounds->Stop(sounds->Play("hum"), 0.5f);
  EXPECT_NEAR(LevelAfter(1), 0.08f, 0.012f);
  sounds->Stop(first, 0);
  EXPECT_EQ(LevelAfter(), 0);
}

TEST_F(AudioSourceAssetTest, AToggleStartsRunsAndStops) {
  sounds->Toggle("motor", true);
  // Already on, so this starts nothing.
  sounds->Toggle("motor", true);
  // The start clip ends after half a second and the loop takes over, heard at 0.2. The stop clip
  // is heard at 0.3 * 0.5 = 0.15.
  EXPECT_NEAR(LevelAfter(1.3), 0.2f, kClose);
  sounds->Toggle("motor", false);
  EXPECT_NEAR(LevelAfter(), 0.15f, kClose);
  sounds->Toggle("motor", true);
  // Switched off before the loop began, so the stop clip follows the start clip directly and "b"
  // is not started a second time.
  sounds->Toggle("motor", false);
  EXPECT_EQ(LevelAfter(1), 0);
  EXPECT_THAT(Audio::StartedClips(),
              ElementsAre("audio/sfx/a", "audio/sfx/b", "audio/sfx/c", "audio/sfx/a", "audio/sfx/c"));
}

TEST_F(AudioSourceAssetTest, TheClipIsChosenByLanguageOrByChance) {
  const std::string cases[][3] = {{"en-US", "audio/sfx/a", "audio/vo/colouring/congrat_1"},
                                  {"zh-TW", "audio/sfx/b", "audio/vo_tw/colouring/congrat_1"},
                                  {"zh-CN", "audio/sfx/a", "audio/vo_cn/colouring/congrat_1"}};
  for (const auto& [language, line, praise] : cases) {
    Localisation::SetLanguage(language);
    sounds->Play("line");
    sounds->Play("praise");
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre(line, praise));
    sounds->StopAllInstances();
  }
  // The null in the list is never chosen, as all thirty plays sound. With even chances, one of the
  // two clips would be missed about once in 500 million runs.
  for (int play = 0; play < 30; ++play) sounds->Play("any");
  const std::vector<std::string> playing = Audio::PlayingClips();
  EXPECT_EQ(playing.size(), 30u);
  EXPECT_THAT(std::set(playing.begin(), playing.end()), ElementsAre("audio/sfx/a", "audio/sfx/c"));
}

TEST_F(AudioSourceAssetTest, UnknownIdsAndBadEntriesAreReported) {
  EXPECT_EQ(sounds->Play("moo"), "");
  EXPECT_EQ(sounds->GetAudioClipLength("moo"), 0);
  EXPECT_TRUE(WasLogged("Audio Asset for moo is null."));
  sounds->Toggle("moo", true);
  EXPECT_THAT(TakeErrors(), ElementsAre("AudioAsset id [moo] not found. SceneObject [Prop]"));

  // In order: an id without a clip, an empty list, a list of four, an unknown field, and a volume
  // with nothing to play. Each is refused while the object is being made, not at the first play.
  for (const std::string entry : {R"("moo")", "[]", R"(["a", "a", "a", "a"])", R"({"Lop": "a"})", R"({"Volume": 1})"}) {
    EXPECT_THROW(Make(R"({"AudioSourceAsset": {"Assets": {"x": )" + entry + "}}}"), std::runtime_error) << entry;
  }
}

}  // namespace
