#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/result.h"

struct sf_private_tag;

inline namespace Engine {

/// Decodes an Ogg, WAV or FLAC file of one or two channels, from start to end.
class SoundFile final {
 public:
  /// The bytes must outlive the result.
  static Result<std::unique_ptr<SoundFile>> Open(ByteView bytes);
  SoundFile(const SoundFile&) = delete;
  ~SoundFile();

  int Channels() const { return channels; }
  int Rate() const { return rate; }
  std::int64_t Frames() const { return frames; }

  /// Fills the span with the next interleaved samples, and gives the part that it filled: none at the end of the file,
  /// or where it is damaged.
  std::span<const float> Read(std::span<float> samples);
  std::vector<float> ReadAll();
  void Rewind();

 private:
  explicit SoundFile(ByteView bytes) : bytes(bytes) {}

  ByteView bytes;
  std::int64_t offset = 0;
  sf_private_tag* handle = nullptr;
  int channels = 0;
  int rate = 0;
  std::int64_t frames = 0;
};

}  // namespace Engine
