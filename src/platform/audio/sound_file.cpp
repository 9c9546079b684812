/*
 * Lets libsndfile decode sound bytes that lie in memory. The library reads them through callbacks
 * that get the SoundFile as their user pointer and share its offset, so the object must stay at
 * one address while the handle is open. Open fills in the format once; afterwards Read, ReadAll
 * and Rewind all move one common position.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>

inline namespace Engine {

Result<std::unique_ptr<SoundFile>> SoundFile::Open(ByteView bytes) {
  static SF_VIRTUAL_IO memory{
      .get_filelen = [](void* self) -> sf_count_t { return static_cast<SoundFile*>(self)->bytes.size(); },
      .seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
        SoundFile& file = *static_cast<SoundFile*>(self);
        const sf_count_t size = file.bytes.size();
        const sf_count_t origin = whence == SEEK_CUR ? file.offset : whence == SEEK_END ? size : 0;
        // The clamp keeps the offset between 0 and the size: with 100 bytes, SEEK_END and -8 give
        // 92, while SEEK_END and 20 give 100.
        return file.offset = origin + std::clamp(offset, -origin, size - origin);
      },
      .read = [](void* target, sf_count_t wanted, void* self) -> sf_count_t {
        SoundFile& file = *static_cast<SoundFile*>(self);
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, file.bytes.size() - file.offset);
        std::copy_n(file.bytes.begin() + file.offset, count, static_cast<std::uint8_t*>(target));
        file.offset += count;
        return count;
      },
      .tell = [](void* self) -> sf_count_t { return static_cast<SoundFile*>(self)->offset; }};

  std::unique_ptr<SoundFile> file(new SoundFile(bytes));
  SF_INFO info{};
  file->handle = sf_open_virtual(&memory, SFM_READ, &info, file.get());
  // From here on a refusal destroys the file, whose destructor closes the handle if there is one.
  if (!file->handle) return Fail("it is not a sound file");
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) return Fail("the sound is empty or cut short");
  if (info.channels > 2) return Fail("the sound has {} channels, not one or two", info.channels);
  file->channels = info.channels;
  file->rate = info.samplerate;
  file->frames = info.frames;
  return file;
}

SoundFile::~SoundFile() {
  if (handle) sf_close(handle);
}

std::span<const float> SoundFile::Read(std::span<float> samples) {
  // This call counts in frames, so 4096 floats of stereo ask for 2048; the product turns the
  // answer back into samples.
  return samples.first(sf_readf_float(handle, samples.data(), samples.size() / channels) * channels);
}

std::vector<float> SoundFile::ReadAll() {
  std::vector<float> all;
  std::array<float, 4096> buffer;
  for (std::span<const float> block; !(block = Read(buffer)).empty();)
    all.insert(all.end(), block.begin(), block.end());
  return all;
}

void SoundFile::Rewind() { sf_seek(handle, 0, SEEK_SET); }

}  // namespace Engine
