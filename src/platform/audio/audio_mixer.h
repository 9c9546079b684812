#pragma once

#include <optional>

#include "platform/assets/resources.h"

inline namespace Engine {

class AudioMixer;
class Json;
class Reader;
template <class T>
class Schema;

/// A group of a mixer, or none. Files name one as "Audio/MainMixer#SFX".
class AudioMixerGroup final {
 public:
  AudioMixerGroup() = default;

  explicit operator bool() const { return mixer != nullptr; }
  bool operator==(const AudioMixerGroup&) const = default;

  /// The last step of its path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  /// What a sound's amplitude is multiplied by on its way through this group and those above it; 1 for none.
  float Gain() const;

  void ReadFrom(const Json& json, Reader& reader);

 private:
  friend class AudioMixer;
  AudioMixerGroup(Shared<const AudioMixer> mixer, std::string path) : mixer(std::move(mixer)), path(std::move(path)) {}

  Shared<const AudioMixer> mixer;
  std::string path;
};

/// A tree of groups. A group's level is that of the current snapshot plus those of its exposed parameters, in decibels,
/// where -80 and below is silence. Everyone who loads a mixer shares its state.
class AudioMixer final : public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr std::array kExtensions{".mixer"};
  static Result<Shared<AudioMixer>> Decode(const AssetFile& file);
  static void Describe(Schema<AudioMixer>& schema);

  /// The groups whose path, such as "Master/SFX", contains the text.
  std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath) const;

  /// Moves from the levels of this moment to the snapshot's, in real time. False when there is no such snapshot.
  bool TransitionTo(const std::string& snapshot, float seconds);

  /// These fail for a parameter that the mixer does not expose.
  bool SetFloat(const std::string& parameter, float decibels);
  std::optional<float> GetFloat(const std::string& parameter) const;

 private:
  friend class AudioMixerGroup;
  using Levels = std::map<std::string, float>;

  float SnapshotGain(const std::string& group) const;
  float Gain(const std::string& path) const;

  std::vector<std::string> groups;                // paths
  std::map<std::string, std::string> parameters;  // the path of the group that each one sets
  std::map<std::string, Levels> snapshots;        // decibels by path; a group that is left out stands at 0

  Levels parameterValues;  // decibels
  Levels startGains;       // amplitudes by path, when the transition began
  Levels targetGains;
  double transitionStart = 0;
  float transitionSeconds = 0;
};

}  // namespace Engine
