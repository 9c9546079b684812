/*
 * Gives each audio list a looping or single-play source of its own and remembers which source was
 * started last. The constructor builds the channels, the public play methods look one up by name,
 * and the private `Play` makes its source current. `Stop` and `IsCurrentlyPlayingChannel` go by
 * that one reference, not by whether sound is still heard.
 */
#include "core/audio/persistent_audio_manager.h"

#include "core/utils/core_extensions.h"
#include "platform/base/strings.h"

namespace Vantel::Audio {

PersistentAudioManager::PersistentAudioManager(std::vector<Shared<AudioList>> persistentList,
                                               Ref<SceneObject> container)
    : persistentList(std::move(persistentList)), container(std::move(container)) {
  CreateChannels();
}

void PersistentAudioManager::CreateChannels() {
  // The constructor has already made this call, so a later one returns here and adds no second set
  // of sources.
  if (std::exchange(channelsCreated, true)) return;
  for (const Shared<AudioList>& list : persistentList) {
    const Ref<AudioSource> source = SceneObject::Create(list->AssetName(), container)->AddComponent<AudioSource>();
    source->loop = list->Loop;
    source->output = list->AudioMixerGroup;
    SetPersistentAudioData(channels[list->AssetName()], source, list);
  }
}

void PersistentAudioManager::PlayClipFromChannel(const std::string& channelName) {
  const PersistentAudioData* channel = FindChannel(channelName);
  // The check for an empty list must come before `front()`, which needs an element.
  if (!channel || channel->audioList->ClipList.empty() || IsCurrentlyPlayingChannel(channelName)) return;
  Play(*channel, channel->audioList->ClipList.front());
}

void PersistentAudioManager::PlayClipFromChannel(const std::string& channelName, const std::string& clipName) {
  const PersistentAudioData* channel = FindChannel(channelName);
  if (!channel) return;
  for (const Shared<AudioClip>& clip : channel->audioList->ClipList) {
    if (clip && EqualsIgnoringCase(clip->Name(), clipName)) Play(*channel, clip);
  }
}

void PersistentAudioManager::PlayRandomClip(const std::string& channelName) {
  // Comes before the lookup, so an unknown name or an empty channel also silences the music.
  Stop();
  const PersistentAudioData* channel = FindChannel(channelName);
  if (!channel) return Log::Warning("Channels does not contain a channel by the name: {}", channelName);

  const std::vector<Shared<AudioClip>>& clips = channel->audioList->ClipList;
  if (clips.empty()) return;
  std::vector<Shared<AudioClip>> others = clips;
  // Removes every copy of the clip the source holds. With clips A, B, C and B held, the pick is
  // between A and C; with A alone and A held, nothing is left and A plays again.
  std::erase(others, channel->audioSource->Clip());
  Play(*channel, others.empty() ? clips.front() : CoreExtensions::Pick(others));
}

void PersistentAudioManager::Stop() {
  if (currentSourcePlaying) currentSourcePlaying->Stop();
  currentSourcePlaying = nullptr;
}

bool PersistentAudioManager::IsCurrentlyPlayingChannel(const std::string& channelName) const {
  const PersistentAudioData* channel = FindChannel(channelName);
  // Stays true after a clip has run out by itself, since only `Stop` or another channel's start
  // changes the current source.
  return channel && channel->audioSource == currentSourcePlaying;
}

void PersistentAudioManager::SetPersistentAudioData(PersistentAudioData& record, Ref<AudioSource> source,
                                                    Shared<AudioList> list) {
  record = {list->AssetName(), source, list};
}

const PersistentAudioData* PersistentAudioManager::FindChannel(const std::string& channelName) const {
  const auto found = channels.find(ToLower(channelName));
  return found == channels.end() ? nullptr : &found->second;
}

void PersistentAudioManager::Play(const PersistentAudioData& channel, const Shared<AudioClip>& clip) {
  currentSourcePlaying = channel.audioSource;
  currentSourcePlaying->SetClip(clip);
  currentSourcePlaying->Play();
}

}  // namespace Vantel::Audio
