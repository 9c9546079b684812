/*
 * Checks the mixer by the samples it produces. The fixture adds clips of one steady level, so the
 * heard level is a plain sum of products of clip, volume and group gains, and a sample's value
 * tells which clip it came from. Listen returns the mixed samples and LevelAfter a single level,
 * while the lists of started and playing clips show what the mixer reports about itself. The last
 * test leaves this path and lets an opened device do the mixing.
 */
#include "platform/audio/audio.h"

#include <cmath>
#include <numbers>
#include <thread>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "support/sound_test.h"

using testing::AllOf, testing::Each, testing::ElementsAre, testing::Gt, testing::HasSubstr, testing::IsEmpty,
    testing::Le;

namespace {

constexpr float kClose = 1e-4f;

// Each sample is computed from its index rather than from the one before, so rounding does not add
// up over long clips. The peak is 0.5.
std::vector<float> Sine(double hertz, double seconds, int rate) {
  std::vector<float> samples(seconds * rate);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    samples[index] = 0.5 * std::sin(2 * std::numbers::pi * hertz * index / rate);
  }
  return samples;
}

class AudioTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    AddSteadyClip("Half", 0.5f, 1);
    AddSteadyClip("Tenth", 0.1f, 0.25);
    // "Music" is a prefix of "Music2", which would expose a group lookup or a parent test that
    // compares only the beginnings of names.
    AddResource("Mixer.mixer", R"({"groups": ["Master", "Master/Music", "Master/Music2"],
      "parameters": {"All": "Master", "Music": "Master/Music"},
      "snapshots": {"On": {}, "Quiet": {"Master/Music": -80}}})");
  }

  Ref<AudioSource> Source(const std::string& fields) {
    return Make(R"({"AudioSource": {)" + fields + "}}")->GetComponent<AudioSource>();
  }
};

TEST_F(AudioTest, AScheduledClipSoundsFromItsExactSampleForItsExactLength) {
  Pass(0.5);
  const Ref<AudioSource> source = Source(R"("clip": "Tenth")");
  // A scheduled source counts as playing straight away, but its clip is listed as neither started
  // nor playing before it sounds.
  source->PlayScheduled(Audio::Clock() + 5000.0 / Audio::kRate);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THAT(Audio::StartedClips(), IsEmpty());
  EXPECT_THAT(Audio::PlayingClips(), IsEmpty());

  const std::vector<float> heard = Listen(0.5);
  // Silence fills the first 5000 samples, so the first 0.1 has index 5000, and the quarter-second
  // clip then fills exactly a quarter of the rate.
  EXPECT_EQ(std::ranges::find(heard, 0.1f) - heard.begin(), 5000);
  EXPECT_EQ(std::ranges::count(heard, 0.1f), Audio::kRate / 4);
  EXPECT_FALSE(source->IsPlaying());

  // Stopping before the scheduled time cancels the start: nothing is heard, and the list still
  // holds only the first clip.
  source->PlayScheduled(Audio::Clock() + 0.1);
  source->Stop();
  EXPECT_THAT(Listen(0.2), Each(0.0f));
  EXPECT_THAT(Audio::StartedClips(), ElementsAre("tenth"));
}

TEST_F(AudioTest, LoopsKeepPitchAndPhaseWhetherDecodedOrStreamed) {
  constexpr int kClipRate = 16000;
  // Both lengths hold whole cycles of 200 Hz (100 and 1400), so a correct loop has no jump at its
  // seam. At pitch 4 the tone is heard at 800 Hz.
  for (const double seconds : {0.5, 7.0}) {
    AddResource("Tone.wav", Wav(Sine(200, seconds, kClipRate), kClipRate));
    const Ref<AudioSource> source = Source(R"("clip": "Tone", "loop": true, "pitch": 4, "playOnAwake": true)");
    const std::vector<float> heard = Listen(2);
    const std::vector<float> wanted = Sine(800, 2, Audio::kRate);
    float worst = 0;
    for (std::size_t index = 2; index < heard.size(); ++index)
      worst = std::max(worst, std::abs(heard[index] - wanted[index]));
    EXPECT_LT(worst, 0.001f) << seconds;
    // Two seconds at pitch 4 cover 8 s of clip, so the 7 s clip is 1 s into its second round. For
    // the 0.5 s clip that is sixteen whole rounds, which lands right on the seam.
    if (seconds > 1) {
      EXPECT_NEAR(source->PlaybackPosition(), 8 - seconds, 0.01);
    }
    // The source loops, so without this it would still sound in the next round.
    source->Stop();
    Frames();
  }
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndFollowTheSource) {
  const Ref<AudioSource> source = Source(R"("clip": "Half", "volume": 0.5, "loop": true, "playOnAwake": true)");
  source->PlayOneShot(Resources().Load<AudioClip>("Tenth"), 0.4f);
  Time::SetScale(0);
  // The source's volume scales both: 0.5 * 0.5 + 0.1 * 0.4 * 0.5 = 0.27. A time scale of zero does
  // not stop sound.
  EXPECT_NEAR(LevelAfter(), 0.27f, kClose);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("half", "tenth"));
  source->mute = true;
  EXPECT_EQ(LevelAfter(), 0);
  source->mute = false;
  Audio::SetListenerVolume(0.5f);
  // After 0.3 s the 0.25 s one-shot is over, leaving 0.5 * 0.5 * 0.5 = 0.125; a looping one would
  // add 0.01.
  EXPECT_NEAR(LevelAfter(0.3), 0.125f, kClose) << "a one-shot must not loop";
}

TEST_F(AudioTest, ASourceThatGoesAwayFallsSilentWithoutAClick) {
  const std::function<void(Ref<AudioSource>)> endings[] = {
      [](auto source) { source->Stop(); }, [](auto source) { source->SetEnabled(false); },
      [](auto source) { source->Object()->SetActive(false); }, [](auto source) { Destroy(source->Object()); }};
  for (const auto& end : endings) {
    const Ref<AudioSource> source = Source(R"("clip": "Half", "playOnAwake": true)");
    ASSERT_EQ(LevelAfter(), 0.5f);
    end(source);
    float last = 0.5f;
    // The exchange hands back the previous sample and stores this one, so neighbours are compared.
    // Steps of at most 0.01 mean the fall from 0.5 takes at least 50 samples.
    for (const float sample : Listen(0.05)) ASSERT_NEAR(sample, std::exchange(last, sample), 0.01f);
    EXPECT_EQ(last, 0);
    EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
  }
}

TEST_F(AudioTest, AGroupHearsItsOwnLevelsAndThoseAboveIt) {
  Source(R"("clip": "Half", "loop": true, "playOnAwake": true, "output": "Mixer#Music")");
  Source(R"("clip": "Tenth", "loop": true, "playOnAwake": true, "output": "Mixer#Music2")");
  const Shared<AudioMixer> mixer = Resources().Load<AudioMixer>("Mixer");

  ASSERT_TRUE(mixer->TransitionTo("Quiet", 1));
  // Gains are blended as factors, not decibels: halfway to -80 dB is about 0.5, so 0.5 * 0.5 + 0.1
  // = 0.35.
  EXPECT_NEAR(LevelAfter(0.5), 0.35f, kClose);
  mixer->TransitionTo("On", 1);
  // The way back starts at a gain of 0.5 and is halfway to 1, so 0.5 * 0.75 + 0.1 = 0.475.
  EXPECT_NEAR(LevelAfter(0.5), 0.475f, kClose) << "it turns round where it was";
  mixer->SetFloat("Music", -20);
  // -20 dB is a factor of 0.1 and touches Music alone: 0.05 + 0.1 = 0.15. The same cut on Master
  // then scales the whole sum to 0.015.
  EXPECT_NEAR(LevelAfter(1), 0.15f, kClose);
  mixer->SetFloat("All", -20);
  EXPECT_NEAR(LevelAfter(), 0.015f, kClose);

  EXPECT_FALSE(mixer->TransitionTo("Loud", 1));
  EXPECT_FALSE(mixer->SetFloat("Bass", 1));
  EXPECT_THROW(Source(R"("output": "Mixer#Mus")"), std::runtime_error);
}

TEST_F(AudioTest, APlacedSoundIsSofterFarAwayAndOnTheFarSide) {
  Make(R"({"AudioListener": {}})");
  const Ref<AudioSource> source = Source(R"("clip": "Half", "playOnAwake": true, "space": {"spatialBlend": 1})");
  // The level falls with distance: 0.5 / 5 = 0.1 ahead and 0.5 / 2 = 0.25 on the left. A sound
  // wholly on the right leaves the left channel silent.
  for (const auto& [place, left] : {std::pair(Vec3(0, 0, 5), 0.1f), {{-2, 0, 0}, 0.25f}, {{2, 0, 0}, 0.0f}}) {
    source->GetTransform()->SetPosition(place);
    EXPECT_NEAR(LevelAfter(), left, kClose);
  }
}

TEST_F(AudioTest, ManySoundsAtOnceStayInRange) {
  // Six clips add up to 3.0, which has to be brought down to at most 1 while staying loud.
  for (int count = 0; count < 6; ++count) Source(R"("clip": "Half", "playOnAwake": true)");
  EXPECT_THAT(LevelAfter(), AllOf(Gt(0.9f), Le(1.0f)));
}

TEST_F(AudioTest, ADamagedClipIsNoneAndLogged) {
  // Loading must not throw: each content gives an empty reference and exactly one logged error
  // naming the resource in lower case.
  for (const std::string& content : {std::string(), std::string("OggS and no more"), Wav({}, Audio::kRate)}) {
    AddResource("Bad.ogg", content);
    EXPECT_FALSE(Resources().Load<AudioClip>("Bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.ogg")));
  }
}

TEST_F(AudioTest, ADeviceMixesOnItsOwnThreadAndAMissingOneIsReported) {
  // The driver name is read when the device is opened, so it is set before each attempt. A failed
  // attempt leaves the same output able to open later.
  setenv("SDL_AUDIODRIVER", "none", 1);
  AudioOutput output;
  EXPECT_FALSE(output.OpenDevice());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(output.OpenDevice());
  const auto voice = std::make_shared<Voice>(Resources().Load<AudioClip>("Tenth"), 0);
  voice->Steer(1, 1, 8, false);
  output.Add({voice});
  // The device's thread advances the voice, so the test can only poll, for about five seconds at
  // the least before it gives up.
  for (int wait = 0; wait < 5000 && voice->IsPlaying(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(voice->IsFinished());
}

}  // namespace
