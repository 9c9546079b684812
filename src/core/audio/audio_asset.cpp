/*
 * Turns JSON entries into playable sounds and picks the clip for one playing. ReadFrom walks the
 * ids, ReadEntry settles type and volume, and ReadClips fills the three slots through ReadClip.
 * What a slot means depends on the type, so ChooseClip relies on the order in which they were
 * filled.
 */
#include "core/audio/audio_asset.h"

#include "core/audio/audio_vo.h"
#include "core/utils/core_extensions.h"
#include "platform/scene/values.h"
#include "platform/storage/localisation.h"

namespace Vantel::Audio {
namespace {

/// The languages of a spoken entry's three clips.
constexpr std::array<std::string_view, 3> kClipLanguages = {"en-US", "zh-TW", "zh-CN"};

Shared<AudioClip> ReadClip(const Json& json, Reader& reader) {
  if (json.IsNull()) return nullptr;
  const std::string& name = json.AsText();
  // "pop" becomes "Audio/SFX/pop", while "Audio/Forest/hum" is taken as it stands.
  return reader.Assets().Require<AudioClip>(name.find('/') == name.npos ? "Audio/SFX/" + name : name);
}

void ReadClips(AudioAsset& entry, AudioAssetType type, const Json& json, Reader& reader) {
  Json::List names;
  if (json.IsList()) {
    names = json.AsList();
  } else if (type == AudioAssetType::VO) {
    // The names must follow the order of kClipLanguages, by which ChooseClip matches a slot to the
    // current language.
    for (const std::string_view code : kClipLanguages)
      names.push_back(SystemVo::AudioVO::FolderOf(code) + json.AsText());
  } else {
    names.push_back(json);
  }
  // Counted before the resize, which would drop a fourth name without notice. The resize then
  // keeps the three reads below in range for shorter lists.
  if (names.size() > 3) Reader::Refuse("an entry has three clips at most");
  names.resize(3);

  entry.AudioAssetType = type;
  entry.AudioClip01 = ReadClip(names[0], reader);
  entry.AudioClip02 = ReadClip(names[1], reader);
  entry.AudioClip03 = ReadClip(names[2], reader);
}

void ReadEntry(AudioAsset& entry, const Json& json, Reader& reader) {
  if (json.IsObject()) {
    for (const auto& [key, value] : json.AsObject()) {
      if (key == "Volume") {
        entry.Volume = value.AsFloat();
      } else if (key == "isAudioToggle") {
        entry.isAudioToggle = value.AsBool();
      } else {
        // Other keys name the type: { "Loop": "Audio/Forest/hum", "Volume": 0.5 } gives type Loop,
        // that clip in the first slot and volume 0.5.
        ReadClips(entry, ReadAs<AudioAssetType>(key, reader), value, reader);
      }
    }
  } else {
    ReadClips(entry, json.IsList() ? AudioAssetType::RandomShot : AudioAssetType::OneShot, json, reader);
  }
  if (!entry.AudioClip01 && entry.AudioAssetType != AudioAssetType::Toggle) Reader::Refuse("the first clip is missing");
}

}  // namespace

Shared<AudioClip> AudioAsset::ChooseClip() const {
  std::vector<Shared<AudioClip>> clips = {AudioClip01, AudioClip02, AudioClip03};
  if (AudioAssetType == AudioAssetType::VO) {
    for (std::size_t index = 0; index < clips.size(); ++index) {
      // A missing translation is passed over, and the first clip is returned at the end instead.
      if (clips[index] && kClipLanguages[index] == Localisation::CurrentCode()) return clips[index];
    }
  } else if (AudioAssetType == AudioAssetType::RandomShot && AudioClip01) {
    // Empty slots go first, so two clips are drawn from two, not three. The check of AudioClip01
    // ensures that one is left.
    std::erase(clips, nullptr);
    return CoreExtensions::Pick(clips);
  }
  return AudioClip01;
}

void AudioAssetList::ReadFrom(const Json& json, Reader& reader) {
  clear();
  for (const auto& [id, entry] : json.AsObject()) {
    if (!entry.IsNull()) Reader::Within(id, [&] { ReadEntry(emplace_back(AudioAsset{id}), entry, reader); });
  }
}

}  // namespace Vantel::Audio
