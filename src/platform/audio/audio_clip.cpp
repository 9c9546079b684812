/*
 * Opens a sound file to learn its channels, rate and length, and keeps the encoded bytes in the
 * clip without decoding samples here.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_file.h"

inline namespace Engine {

Result<Shared<AudioClip>> AudioClip::Decode(const AssetFile& file) {
  const Result<std::unique_ptr<SoundFile>> opened = SoundFile::Open(file.bytes);
  if (!opened) return Failure{opened.Error()};
  const SoundFile& sound = **opened;

  auto clip = std::make_shared<AudioClip>();
  // "audio/sfx/click.ogg" becomes "audio/sfx/click".
  clip->path = file.path.substr(0, file.path.rfind('.'));
  clip->file = file.bytes;
  clip->channels = sound.Channels();
  clip->rate = sound.Rate();
  clip->length = static_cast<double>(sound.Frames()) / sound.Rate();
  return clip;
}

}  // namespace Engine
