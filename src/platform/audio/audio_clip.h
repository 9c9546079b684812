#pragma once

#include "platform/assets/resources.h"

inline namespace Engine {

/// A sound. A short one is decoded when it is first played and then kept; a long one streams.
class AudioClip final {
 public:
  static constexpr std::array kExtensions{".ogg", ".wav", ".flac"};
  static Result<Shared<AudioClip>> Decode(const AssetFile& file);

  /// The resource path in lower case, without its extension.
  const std::string& Path() const { return path; }
  /// The last step of `Path`.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  /// Seconds, at a pitch of 1.
  float Length() const { return length; }

 private:
  friend class ClipReader;

  std::string path;
  Bytes file;
  int channels = 0;
  int rate = 0;
  float length = 0;
  std::vector<float> decoded;
};

}  // namespace Engine
