#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/data_asset.h"

namespace Vantel::Audio {

/// A music channel, which is named after its file in "Audio/Persistent".
class AudioList final : public DataAsset {
 public:
  static void Describe(Schema<AudioList>& schema);

  bool Loop = true;
  std::vector<Shared<AudioClip>> ClipList;
  Engine::AudioMixerGroup AudioMixerGroup;
};

}  // namespace Vantel::Audio
