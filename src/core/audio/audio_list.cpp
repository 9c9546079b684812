/*
 * Registers a music channel's loop flag, clips and mixer group with the schema under their own
 * names.
 */
#include "core/audio/audio_list.h"

#include "platform/scene/schema.h"

namespace Vantel::Audio {

void AudioList::Describe(Schema<AudioList>& schema) {
  schema.Field("Loop", &AudioList::Loop);
  schema.Field("ClipList", &AudioList::ClipList);
  schema.Field("AudioMixerGroup", &AudioList::AudioMixerGroup);
}

}  // namespace Vantel::Audio
