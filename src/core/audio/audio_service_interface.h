#pragma once

#include <string>

#include "core/events/event_slot.h"
#include "platform/audio/audio_mixer.h"

inline namespace Engine {
class AudioSource;
}

namespace Vantel::Audio {

inline constexpr char kMainMixerPath[] = "Audio/MainMixer";

/// Each is named after a snapshot of the mixer. `Off` silences everything, `Silent` only the music.
enum class AudioState { On, Off, Silent };

/// Each is named after an entry of the template "Audio/SystemSFX".
enum class SystemSFX {
  UI_Button_Press,
  UI_Select_Item,
  StickerBook_Open,
  StickerBook_Close,
  StickerBook_Edit_Enter,
  StickerBook_Edit_Exit,
  StickerBook_Spawn_Sticker,
  StickerBook_Remove_Sticker,
  Sticker_Place,
  Sticker_Place_Interactable,
  Sticker_Pickup,
  Sticker_Pickup_Interactable,
  Sticker_Tap,
  Sticker_Land,
  Sticker_Prop_Place,
  Sticker_Prop_Remove,
  Painting_Color_Select,
  Painting_Brush_Select,
  new_sticker_unlock,
};

/// All sound that does not belong to a prop: the mixer's state, system sounds, voice-over and music.
class IAudioManagementService {
 public:
  virtual ~IAudioManagementService() = default;

  /// Raised by every `SetAudioState` that finds its snapshot, also when the state stays the same.
  virtual IEventRegister<AudioState>& AudioStateChanged() = 0;
  /// The mixer must have a group "VO". The stored volumes reach it a frame later.
  virtual void SetAudioMixer(const Shared<AudioMixer>& mixer) = 0;
  virtual void SetAudioState(AudioState audioState, float transitionTime) = 0;

  virtual void PlaySystemSFX(SystemSFX sfx) = 0;
  /// Plays the clip of that name in "Audio/SFX/".
  virtual void PlaySFX(const std::string& sfx) = 0;
  /// Takes a path of `AudioVO`. The line cuts off the one before it.
  virtual void PlaySystemVO(const std::string& localizedVOKey) = 0;

  // A music channel is an `AudioList` in "Audio/Persistent". Asking for the one that plays changes nothing, and asking
  // for one that does not exist ends the music.

  /// Fades out for a second, switches, and fades in again.
  virtual void CrossFadeMusic(const std::string& musicChannel) = 0;
  virtual void PlayMusic(const std::string& musicChannel) = 0;
  virtual void StopMusic() = 0;
  virtual void StopSystemVO() = 0;

  virtual AudioState CurrentAudioState() const = 0;
  virtual AudioState LastAudioState() const = 0;
  /// Only a flag: it tells the screens whether to switch the mixer `On`.
  virtual bool MusicEnabled() const = 0;
  virtual void SetMusicEnabled(bool enabled) = 0;

  /// The source of the music that plays, or none.
  virtual Ref<AudioSource> GetCurrentPersistentSource() const = 0;
  /// A group below the master, or none.
  virtual AudioMixerGroup GetMixerGroup(const std::string& mixerGroupName) const = 0;
};

/// Plays a system sound through the registered service, if there is one.
void PlaySystemSFX(SystemSFX sfx);
/// The same for a voice-over line.
void PlaySystemVO(const std::string& path);

}  // namespace Vantel::Audio

// Every screen and prop makes sounds, so these need no prefix.
using Vantel::Audio::AudioState;
using Vantel::Audio::IAudioManagementService;
using Vantel::Audio::PlaySystemSFX;
using Vantel::Audio::PlaySystemVO;
using Vantel::Audio::SystemSFX;
