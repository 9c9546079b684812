/*
 * Feeds small recipes, scores and voice scripts through the asset compiler and judges the sound by
 * measuring it: length, peak, RMS, zero crossings and steps between samples. The fixture tests
 * write sources, run Build and read the compiled files back; an empty string from Build means
 * success. The Effect and Score tests skip the build and hand one parsed entry straight to
 * RenderEffect or Score::Read.
 */
#include <cmath>
#include <numeric>

#include "compiler_test.h"
#include "platform/audio/voice.h"
#include "sound/effect.h"
#include "sound/score.h"
#include "sound/sound.h"

using testing::AllOf, testing::Gt, testing::HasSubstr, testing::Lt;

namespace AssetCompiler {
namespace {

constexpr char kRecipes[] = R"(folder Audio/SFX
rain loop=1 level=10
  noise band=2000
chime reverb=0.3
  celesta pitch=C5,G5 spread=2
)";
// At 240 beats a minute a beat lasts 0.25 s, so one bar of four beats gives the 1 s that the
// length check below expects.
constexpr char kScore[] = "folder Audio/Music\ntune tempo=240\n  flute\n    | C5 E5 |\n";
constexpr char kScript[] = R"({"Menu/hello": {"en-US": "Hello!", "zh-CN": "你好！", "zh-TW": "歡迎！"}})";

Entry Only(const std::string& text) { return ReadEntries("folder Audio\n" + text).at(0); }

// The start value 0.0 makes the sum run in double although the samples are floats. An empty span
// would give 0/0, so pass at least one sample.
double Rms(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// A sample of exactly 0 belongs to the lower side, so a crossing through it counts once. The loop
// looks one frame ahead, so the sound must have a frame at index FramesIn(to).
int RisingCrossings(const Sound& sound, double from, double to) {
  int count = 0;
  for (std::size_t frame = FramesIn(from); frame < FramesIn(to); ++frame) {
    count += sound.samples[frame] <= 0 && sound.samples[frame + 1] > 0;
  }
  return count;
}

class SoundStepsTest : public CompilerTest {
 protected:
  Sound Compiled(const Path& path) const { return Sound::Read(ReadFile(Resource(path))); }
};

TEST_F(SoundStepsTest, EverySoundIsAudibleUnclippedAndTheSameInAFreshBuild) {
  Source("sound/effects/a.effects", kRecipes);
  Source("sound/music/a.score", kScore);
  Source("sound/voice/a.json", kScript);
  ASSERT_EQ(Build(), "");
  const Path first = folders.output;
  folders.output = root / "again";
  // With an empty cache the second build has to render everything again, so equal bytes show that
  // rendering and encoding are repeatable.
  folders.cache = root / "empty";
  ASSERT_EQ(Build(), "");

  for (const std::string path :
       {"sfx/rain", "sfx/chime", "music/tune", "vo/menu/hello", "vo_cn/menu/hello", "vo_tw/menu/hello"}) {
    const Path file = "audio/" + path + ".ogg";
    EXPECT_TRUE(ReadFile(Resource(file)) == ReadFile(first / "resources" / file)) << path;
    EXPECT_THAT(Compiled(file).Peak(), AllOf(Gt(0.1f), Lt(0.95f))) << path;
  }
  EXPECT_EQ(Compiled("audio/sfx/rain.ogg").Frames(), FramesIn(1));
  EXPECT_EQ(Compiled("audio/music/tune.ogg").Frames(), FramesIn(1));
}

TEST_F(SoundStepsTest, ARecordingTakesThePlaceOfOneLanguagesLine) {
  Source("sound/voice/a.json", kScript);
  ASSERT_EQ(Build(), "");
  const Bytes english = ReadFile(Resource("audio/vo/menu/hello.ogg"));
  // The recipe asks for level=-30, yet the compiled line must have an RMS near 0.25: the build has
  // to level a recording and not just copy it.
  const Sound recording = RenderEffect(Only("beep level=-30\n  sine length=3 shape=1"));
  WriteFile(folders.sources / "sound/recordings/Audio/Vo_cn/Menu/Hello.ogg", recording.Encode());
  ASSERT_EQ(Build(), "");

  const Sound line = Compiled("audio/vo_cn/menu/hello.ogg");
  EXPECT_NEAR(line.Frames(), FramesIn(3), FramesIn(0.01));
  EXPECT_NEAR(Rms(line.samples), 0.25, 0.02) << "it is levelled like the other lines";
  EXPECT_TRUE(ReadFile(Resource("audio/vo/menu/hello.ogg")) == english);

  // A recording whose path matches no line must fail the build; otherwise a misspelt name would go
  // unnoticed.
  WriteFile(folders.sources / "sound/recordings/Audio/Vo_cn/Menu/Helo.ogg", recording.Encode());
  EXPECT_THAT(Build(), testing::HasSubstr("Helo.ogg: no voice line has this path"));
}

TEST_F(SoundStepsTest, AMistakeNamesItsFileAndLine) {
  const std::string cases[][3] = {
      {"a.effects", "pop\n  sine", "line 1: a \"folder\""},
      {"a.effects", "folder A\npop\n  sinus", "line 3: \"sinus\""},
      {"a.effects", "folder A\npop\n  sine lenght=1", "line 3: unknown option \"lenght\""},
      {"a.effects", "folder A\npop\n  sine pitch=H4", "line 3: \"H4\" is not a pitch"},
      {"a.effects", "folder A\npop\n  sine gain=0", "line 2: the sound is silent"},
      {"a.effects", "folder A\npop\n  sine\npop\n  saw", "a/pop.ogg"},
      {"a.score", "folder A\ntune\n  harp\n    | C4 |\n    | 1 |", "line 5: there is no chord"},
      {"a.score", "folder A\ntune\n  chords\n    | C | Cq |", "line 4: unknown chord"},
      {"a.score", "folder A\ntune\n  harp\n    | C4 | x3\n  bass\n    | C2 | x2", "line 5: 2 bars"},
      {"voice/a.json", R"({"hello": {"en-US": "Hello", "zh-CN": "你好"}})", "missing in zh-TW"}};
  for (const auto& [file, text, message] : cases) {
    Source("sound/" + file, text);
    EXPECT_THAT(Build(), AllOf(HasSubstr(file), HasSubstr(message)));
    // The faulty source has to go before the next case, or its message would turn up there too.
    std::filesystem::remove(folders.sources / "sound" / file);
  }
}

TEST(Effect, PitchesSlideAndFollowOneAnother) {
  const Sound sound = RenderEffect(Only("run\n  sine pitch=A4,400>1600 every=1 length=1 shape=1"));
  EXPECT_NEAR(RisingCrossings(sound, 0, 1), 440, 1);
  // The slide is even in pitch, not in hertz: halfway from 400 to 1600 it is at 800 Hz, which
  // gives 80 crossings in 0.1 s. A linear slide would be at 1000 Hz and give 100.
  EXPECT_NEAR(RisingCrossings(sound, 1.45, 1.55), 80, 1);
}

TEST(Effect, ALoopIsAsLoudAcrossItsSeamAsElsewhere) {
  for (const std::string layer : {"noise", "sine pitch=200"}) {
    const Sound sound = RenderEffect(Only("hum loop=1\n  " + layer));
    // For the sine, 0.02 s at 200 Hz is four whole cycles, so the RMS does not depend on where the
    // window starts.
    for (const double start : {0.0, 0.04, 0.97}) {
      EXPECT_NEAR(Rms(std::span(sound.samples).subspan(FramesIn(start), FramesIn(0.02))) / Rms(sound.samples), 1, 0.08)
          << layer;
    }
  }
}

TEST(Effect, AnEncodedLoopStreamsRoundWithoutAClick) {
  const Bytes file = RenderEffect(Only("hum loop=7\n  sine pitch=200")).Encode();
  ClipReader reader(*AudioClip::Decode({"hum.ogg", file}));
  ClipReader::Frame frame;
  float steepest = 0;
  // 14.1 s of a 7 s loop passes the seam twice, at 7 s and at 14 s.
  for (std::size_t count = 0; count < FramesIn(14.1); ++count) {
    const float last = frame.left;
    ASSERT_TRUE(reader.Next(frame, /*loop=*/true));
    steepest = std::max(steepest, std::abs(frame.left - last));
  }
  EXPECT_LT(steepest, 0.01f);
}

// Swing splits the beat of D5,Eb5 at 0.75, and the dash adds a beat to Eb5: 0.25 + 1 = 1.25. The
// single bass bar repeats under the second bar's chord. Over G7/B, 0 gives the bass note B (47)
// and 7 gives F (53); Am has no seventh, so 7 gives A (57).
TEST(Score, StepsShareTheirBarAndFollowTheChords) {
  const Score score = Score::Read(Only(R"(tune tempo=60 beats=2 swing=0.75
    chords
      | C G7/B | Am |
    flute legato=1
      | C5 D5,Eb5 | - . |
    bass octave=2 legato=1
      | 3 0+7 |)"));
  const auto notes = [&](int track) {
    std::string text;
    for (const Note& note : score.tracks.at(track).notes)
      text += fmt::format("{}@{}+{} ", note.key, note.start, note.length);
    return text;
  };
  EXPECT_EQ(score.length, 4);
  EXPECT_EQ(notes(0), "72@0+1 74@1+0.75 75@1.75+1.25 ");
  EXPECT_EQ(notes(1), "40@0+1 47@1+1 53@1+1 48@2+1 45@3+1 57@3+1 ");
}

}  // namespace
}  // namespace AssetCompiler
