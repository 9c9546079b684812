#pragma once

#include "platform/audio/audio_clip.h"

inline namespace Engine {
class Json;
class Reader;
}  // namespace Engine

namespace Vantel::Audio {

enum class AudioAssetType { VO, OneShot, Loop, RandomShot, Toggle };

/// A named sound of an `AudioSourceAsset`.
struct AudioAsset {
  /// The clip to play now: by language for `VO`, by chance for `RandomShot`, else the first.
  Shared<AudioClip> ChooseClip() const;

  std::string AudioDescription;  // the id
  Audio::AudioAssetType AudioAssetType = Audio::AudioAssetType::OneShot;
  bool isAudioToggle = false;  // has no effect
  // For `VO`: any other language, "zh-TW", "zh-CN". For `Toggle`: starting, running, stopping.
  Shared<AudioClip> AudioClip01;
  Shared<AudioClip> AudioClip02;
  Shared<AudioClip> AudioClip03;
  float Volume = 1;
};

/// The entries as a scene file writes them, by id. A name without a folder is in "Audio/SFX/".
///
///     { "tap": "pop", "quack": ["duck_1", "duck_2"], "hum": { "Loop": "Audio/Forest/hum", "Volume": 0.5 },
///       "motor": { "Toggle": ["start", "run", "stop"] }, "praise": { "VO": "Colouring/congrat_1" } }
struct AudioAssetList : std::vector<AudioAsset> {
  void ReadFrom(const Json& json, Reader& reader);
};

}  // namespace Vantel::Audio
