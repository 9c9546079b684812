/*
 * Plays music, effects and spoken lines through the service and measures the level of the mix, so
 * most tests check what is heard and not just what was asked for. The clips have steady levels
 * that add up, which lets one number tell which of them are sounding. Passing time drives fades
 * and clip ends, so the order of requests and measurements matters. Where the level cannot tell,
 * as with restarts or random choice, the tests compare the lists of started and playing clips.
 */
#include "core/audio/audio_management_service.h"

#include "core/audio/audio_vo.h"
#include "core/audio/music_controller.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "core/types.h"
#include "platform/audio/audio.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"
#include "support/sound_test.h"

using testing::Contains, testing::ElementsAre, testing::Gt, testing::IsEmpty;
using namespace Vantel::Audio;

namespace {

constexpr float kClose = 1e-4f;
// One of each kind gives 0.1 + 0.04 + 0.01 = 0.15, and a missing part shows in the sum.
constexpr float kFirst = 0.1f, kSecond = 0.2f, kThird = 0.3f, kEffect = 0.04f, kLine = 0.01f;

/// The real mixer and system sounds, with three channels, an effect and a line of steady levels.
class AudioServiceTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    AddCoreTypes(Types());
    for (const auto& [name, level] :
         {std::pair<std::string, float>("First", kFirst), {"Second", kSecond}, {"Third", kThird}}) {
      // Music clips last half a second, so a channel still heard after that must be repeating its
      // clip.
      AddSteadyClip(name, level, 0.5);
      AddChannel(name, '"' + name + '"');
    }
    AddChannel("Empty", "");
    // The same clip twice leaves a random choice no alternative, while "Both" always has one.
    AddChannel("Same", R"("First", "First")");
    AddChannel("Both", R"("First", "Second")");
    // The service is asked for "Effect" and adds the folder itself; a line is asked for by its
    // full key. Both last two seconds, so they outlive the fades measured against them.
    AddSteadyClip("Audio/SFX/Effect", kEffect, 2);
    AddSteadyClip("Line", kLine, 2);

    audio = AudioManagementService::Instance();
    audio->SetAudioMixer(Resources().Load<AudioMixer>(kMainMixerPath));
    ServiceContainer::AddService<IAudioManagementService>(audio);
  }

  // `clips` goes into the JSON list as it stands, so names come with their quotes and an empty
  // string makes an empty list.
  void AddChannel(const std::string& name, const std::string& clips) {
    AddResource(
        "Audio/Persistent/" + name + ".asset",
        R"({"type": "AudioList", "AudioMixerGroup": "Audio/MainMixer#BackgroundMusic", "ClipList": [)" + clips + "]}");
  }

  void PlayOneOfEach() {
    audio->PlayMusic("First");
    audio->PlaySFX("Effect");
    audio->PlaySystemVO("Line");
  }

  Ref<IAudioManagementService> audio;
};

TEST_F(AudioServiceTest, SilentLowersTheMusicAndOffLowersEverything) {
  std::vector<AudioState> raised;
  audio->AudioStateChanged().AddListener({this, [&](AudioState state) { raised.push_back(state); }});
  PlayOneOfEach();
  audio->SetAudioState(AudioState::Silent, 1);
  // Halfway through the one-second fade the music is at 0.05, and with the effect and the line the
  // sum is 0.1. At 1.1 seconds only their 0.05 is left.
  EXPECT_NEAR(LevelAfter(0.5), kFirst / 2 + kEffect + kLine, kClose);
  EXPECT_NEAR(LevelAfter(0.6), kEffect + kLine, kClose);
  audio->SetAudioState(AudioState::Off, 0);
  EXPECT_EQ(audio->LastAudioState(), AudioState::Silent);
  EXPECT_EQ(LevelAfter(), 0);
  // Setting the same state again is not ignored: the event is raised a third time, and the last
  // state becomes Off as well.
  audio->SetAudioState(AudioState::Off, 0);
  EXPECT_EQ(audio->LastAudioState(), AudioState::Off);
  EXPECT_THAT(raised, ElementsAre(AudioState::Silent, AudioState::Off, AudioState::Off));
}

TEST_F(AudioServiceTest, StoredVolumesReachTheMix) {
  // A volume is in decibels: -20 is a factor of 0.1 on everything, and -80 is 0.0001, which puts
  // effects below the tolerance. What remains is (0.1 + 0.01) / 10 = 0.011.
  Preferences::SetFloat(PlayerPrefKeys::AudioMasterVolume, -20);
  Preferences::SetFloat(PlayerPrefKeys::AudioSFXVolume, -80);
  PlayOneOfEach();
  Make(R"({"AudioSource": {"clip": "Third", "playOnAwake": true}})");
  EXPECT_NEAR(LevelAfter(0.1), (kFirst + kLine) / 10, kClose) << "a source without a group counts as an effect";
}

TEST_F(AudioServiceTest, ACrossFadeSwitchesInSilenceAndRestoresTheState) {
  // With no music playing there is nothing to fade out, so First is at full level at once.
  audio->CrossFadeMusic("First");
  EXPECT_NEAR(LevelAfter(), kFirst, kClose);
  // Asking for the channel that is already playing, either way, does not restart it: "first"
  // appears once among the started clips.
  audio->CrossFadeMusic("First");
  audio->PlayMusic("First");
  audio->CrossFadeMusic("Second");
  // The fade takes one second down and one up. At 0.5 seconds First is at half, at 1.5 Second is
  // at half, and at 2.5 it has long been full.
  EXPECT_NEAR(LevelAfter(0.5), kFirst / 2, kClose);
  EXPECT_NEAR(LevelAfter(1), kSecond / 2, 0.005f);
  EXPECT_NEAR(LevelAfter(1), kSecond, kClose);
  EXPECT_THAT(Engine::Audio::StartedClips(), ElementsAre("first", "second"));

  audio->SetAudioState(AudioState::Off, 0);
  // The cross-fade must return to the state it found. Had it ended in On, Third would be heard
  // here.
  audio->CrossFadeMusic("Third");
  EXPECT_EQ(LevelAfter(2.5), 0);
  EXPECT_EQ(audio->CurrentAudioState(), AudioState::Off);
}

TEST_F(AudioServiceTest, TheLastRequestDuringACrossFadeDecidesAndTheSoundComesBack) {
  // Each request arrives half a second into the fade from First to Second, and the level is what
  // should sound once all is settled. Second is never the answer.
  const std::pair<std::function<void()>, float> cases[] = {{[&] { audio->CrossFadeMusic("Third"); }, kThird},
                                                           {[&] { audio->CrossFadeMusic("First"); }, kFirst},
                                                           {[&] { audio->PlayMusic("Third"); }, kThird},
                                                           {[&] { audio->StopMusic(); }, 0}};
  for (const auto& [request, level] : cases) {
    audio->PlayMusic("First");
    audio->CrossFadeMusic("Second");
    Pass(0.5);
    request();
    EXPECT_NEAR(LevelAfter(2), level, kClose);
    // Holds after StopMusic too: an abandoned fade must not leave the sound turned down.
    EXPECT_EQ(audio->CurrentAudioState(), AudioState::On);
  }
}

TEST_F(AudioServiceTest, AChannelCanBeAskedForAgainAfterOneThatPlaysNothing) {
  // "Unknown" has no channel and "Empty" has one without clips. In the second round First is asked
  // for again, and it would stay silent if the service still took it for the current channel.
  for (const char* nothing : {"Unknown", "Empty"}) {
    audio->PlayMusic("First");
    EXPECT_NEAR(LevelAfter(), kFirst, kClose);
    audio->PlayMusic(nothing);
    EXPECT_EQ(LevelAfter(), 0);
    EXPECT_FALSE(audio->GetCurrentPersistentSource());
  }
}

TEST_F(AudioServiceTest, ARandomClipDiffersFromTheLastWhereItCan) {
  // A manager of its own, apart from the service. The name of its object begins the message
  // expected below.
  PersistentAudioManager manager(Resources().LoadAll<AudioList>("Audio/Persistent"), SceneObject::Create("Channels"));
  manager.PlayClipFromChannel("Both", "Second");
  // Second was last, so "Both" must give first, second, first. "Same" can only repeat first,
  // twice. The last two start nothing and also end what was playing.
  for (const char* channel : {"Both", "Both", "Both", "Same", "Same", "Empty", "Unknown"})
    manager.PlayRandomClip(channel);
  EXPECT_THAT(Engine::Audio::StartedClips(), ElementsAre("second", "first", "second", "first", "first", "first"));
  EXPECT_THAT(Engine::Audio::PlayingClips(), IsEmpty());
  EXPECT_TRUE(WasLogged("Channels does not contain a channel by the name: Unknown"));
}

TEST_F(AudioServiceTest, ALineCutsTheLastButAMissingOneDoesNot) {
  audio->PlaySystemVO("Third");
  audio->PlaySystemVO("Line");
  // A missing line is reported before the current one is cut, so Line plays on. The empty key logs
  // two errors, which makes four in all with the effect.
  audio->PlaySystemVO("Gone");
  audio->PlaySystemVO("");
  audio->PlaySFX("Gone");
  EXPECT_NEAR(LevelAfter(), kLine, kClose);
  EXPECT_THAT(TakeErrors(), ElementsAre("Localized Voice Over Key Gone not found", "GetTranslatedAudioClip path empty",
                                        "Localized Voice Over Key  not found", "Sound effect Gone not found"));
  audio->StopSystemVO();
  EXPECT_EQ(LevelAfter(), 0);
}

TEST_F(AudioServiceTest, ALineIsInTheLanguageOfTheMomentItsPathWasRead) {
  for (const auto& [language, folder] : {std::pair("zh-TW", "vo_tw"), {"zh-CN", "vo_cn"}, {"en-US", "vo"}}) {
    Localisation::SetLanguage(language);
    const std::string path = AudioVO::ozzet_tutorial_4();
    // Changed between reading the path and playing it: the folder is already part of the path, so
    // the English line stays English.
    Localisation::SetLanguage("zh-TW");
    audio->PlaySystemVO(path);
    EXPECT_THAT(Engine::Audio::PlayingClips(),
                ElementsAre(fmt::format("audio/{}/ozzet_tutorial/tutorialstate_4", folder)));
  }
}

TEST_F(AudioServiceTest, TheMusicSwitchMutesEverythingAndIsRemembered) {
  constexpr char kSwitch[] = R"({"MusicController": {"onTexMesh": "On", "offTexMesh": "Off"},
                                 "children": [{"name": "On"}, {"name": "Off", "active": false}]})";
  PlayOneOfEach();
  Make(kSwitch)->GetComponent<MusicController>()->SwitchMusicOnOff();
  EXPECT_EQ(LevelAfter(), 0);
  EXPECT_FALSE(audio->MusicEnabled());
  // The switch is kept apart from the audio state, so On does not lift it.
  audio->SetAudioState(AudioState::On, 0);
  EXPECT_EQ(LevelAfter(), 0) << "a playset that sets the state must not undo the parents' choice";

  const Ref<SceneObject> later = Make(kSwitch);
  // A new switch takes up the stored choice once frames have passed, although its JSON has "On"
  // showing.
  Frames();
  EXPECT_TRUE(later->FindChild("Off")->IsActive() && !later->FindChild("On")->IsActive());
  later->GetComponent<MusicController>()->SwitchMusicOnOff();
  // The effect and the line are heard again without being played anew, so muting silences clips
  // but does not stop them.
  EXPECT_NEAR(LevelAfter(1.1), kFirst + kEffect + kLine, kClose);
  EXPECT_EQ(Preferences::GetInt(PlayerPrefKeys::BackgroundMusic), 1);
}

TEST_F(AudioServiceTest, EverySystemSoundAndShippedTuneIsHeard) {
  // Walks the enumeration itself, so a new value without a clip of the same name in lower case
  // fails here.
  for (const auto& [sfx, name] : Enumerators<SystemSFX>()) {
    audio->PlaySystemSFX(sfx);
    EXPECT_THAT(Listen(0.3), Contains(Gt(0.03f))) << name;
    EXPECT_EQ(Engine::Audio::StartedClips().back(), "audio/sfx/" + ToLower(name));
    // Each sound has to end first, or its tail could pass for the next one.
    ASSERT_TRUE(PassUntil([] { return Engine::Audio::PlayingClips().empty(); }));
  }
  for (const char* channel : {"mainmenu_music", "coloring_generic", "carnival_music"}) {
    audio->PlayMusic(channel);
    EXPECT_THAT(Listen(1), Contains(Gt(0.03f))) << channel;
    EXPECT_GT(audio->GetCurrentPersistentSource()->Clip()->Length(), 30);
  }
}

}  // namespace
