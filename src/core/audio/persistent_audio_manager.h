#pragma once

#include "core/audio/audio_list.h"
#include "platform/audio/audio_source.h"

namespace Vantel::Audio {

struct PersistentAudioData {
  std::string name;
  Ref<AudioSource> audioSource;
  Shared<AudioList> audioList;
};

/// The music channels, each with a source of its own. Their names ignore case, like the resource paths they come from.
class PersistentAudioManager final {
 public:
  /// Creates the channels as children of the container.
  PersistentAudioManager(std::vector<Shared<AudioList>> persistentList, Ref<SceneObject> container);

  /// Only the first call does anything.
  void CreateChannels();

  /// Plays the channel's first clip, unless the channel is current already. It does not stop another channel.
  void PlayClipFromChannel(const std::string& channelName);
  void PlayClipFromChannel(const std::string& channelName, const std::string& clipName);
  /// Stops the music, and plays another of the channel's clips than the last where it has one.
  void PlayRandomClip(const std::string& channelName);
  /// Afterwards no source is current.
  void Stop();

  bool IsCurrentlyPlayingChannel(const std::string& channelName) const;
  Ref<AudioSource> CurrentSourcePlaying() const { return currentSourcePlaying; }

 private:
  static void SetPersistentAudioData(PersistentAudioData& record, Ref<AudioSource> source, Shared<AudioList> list);
  const PersistentAudioData* FindChannel(const std::string& channelName) const;
  void Play(const PersistentAudioData& channel, const Shared<AudioClip>& clip);

  std::map<std::string, PersistentAudioData> channels;
  std::vector<Shared<AudioList>> persistentList;
  Ref<SceneObject> container;
  Ref<AudioSource> currentSourcePlaying;
  bool channelsCreated = false;
};

}  // namespace Vantel::Audio
