/*
 * Works out the gain of mixer groups, and reads mixers and references to their groups from JSON. A
 * gain is the product of the snapshot levels of a group and those above it, and of the parameters
 * set on them. TransitionTo only stores start and target amplitudes with a time; SnapshotGain
 * blends them whenever it is asked, so a fade needs no update per frame.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;

// 0 dB gives 1, -20 dB gives 0.1, and 20 dB or more gives 10. At -80 dB and below, and for a NaN,
// the result is exactly 0.
float Amplitude(float decibels) {
  return decibels > kSilentDecibels ? std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20) : 0;
}

float ValueOr(const std::map<std::string, float>& values, const std::string& key, float fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

/// Whether the sound of the group at `path` passes through `group`.
bool PassesThrough(const std::string& path, const std::string& group) {
  // The slash keeps "Master/SFX2" from passing through "Master/SFX", while "Master/SFX/UI" does.
  return path.starts_with(group) && (path.size() == group.size() || path[group.size()] == '/');
}

}  // namespace

float AudioMixerGroup::Gain() const { return mixer ? mixer->Gain(path) : 1; }

void AudioMixerGroup::ReadFrom(const Json& json, Reader& reader) {
  *this = {};
  // A null stands for no group, which the reset above has already set.
  if (json.IsNull()) return;
  const std::string& text = json.AsText();
  const std::size_t mark = text.find('#');
  if (mark == text.npos) Reader::Refuse("expected a mixer and its group, joined by \"#\"");
  const std::string name = text.substr(mark + 1);
  for (const AudioMixerGroup& group :
       reader.Assets().Require<AudioMixer>(text.substr(0, mark))->FindMatchingGroups(name)) {
    // The search also matches parts of a path, so the last step is compared in full. Of several
    // groups with the same name, the last in the mixer's order is taken.
    if (group.Name() == name) *this = group;
  }
  if (!mixer) Reader::Refuse("the mixer has no group \"{}\"", name);
}

Result<Shared<AudioMixer>> AudioMixer::Decode(const AssetFile& file) {
  Reader reader(*file.library);
  return std::make_shared<AudioMixer>(ReadAs<AudioMixer>(*Json::ParseStrictly(file.Text()), reader));
}

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
  schema.Field("groups", &AudioMixer::groups);
  schema.Field("parameters", &AudioMixer::parameters);
  schema.Field("snapshots", &AudioMixer::snapshots);
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup> found;
  for (const std::string& path : groups) {
    // An empty text matches every group. shared_from_this needs a mixer that is held by a shared
    // pointer, as Decode creates it.
    if (path.find(subPath) != path.npos) found.push_back({shared_from_this(), path});
  }
  return found;
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
  if (!snapshots.contains(snapshot)) return false;
  for (const std::string& group : groups) {
    // Read before this group's entries are overwritten, so a transition that interrupts another
    // goes on from the level reached.
    const float now = SnapshotGain(group);
    startGains[group] = now;
    targetGains[group] = Amplitude(ValueOr(snapshots.at(snapshot), group, 0));
  }
  // Set after the loop, because SnapshotGain still needs the old times there.
  transitionStart = Time::RealNow();
  transitionSeconds = seconds;
  return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  if (!parameters.contains(parameter)) return false;
  parameterValues[parameter] = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  if (!parameters.contains(parameter)) return std::nullopt;
  // An exposed parameter that was never set reads as 0 dB, which changes nothing.
  return ValueOr(parameterValues, parameter, 0);
}

// Amplitudes are blended, not decibels: a fade from silence would otherwise be inaudible for half of its time.
float AudioMixer::SnapshotGain(const std::string& group) const {
  // Without any transition, every group stands at amplitude 1.
  const float target = ValueOr(targetGains, group, 1);
  if (Time::HasCome(transitionStart + transitionSeconds, Time::RealNow())) return target;
  // Halfway from 0 to 1 this gives 0.5, about -6 dB.
  return std::lerp(ValueOr(startGains, group, 1), target, (Time::RealNow() - transitionStart) / transitionSeconds);
}

float AudioMixer::Gain(const std::string& path) const {
  float gain = 1;
  for (const std::string& group : groups) {
    // Multiplying amplitudes adds decibels: 0.5 on "Master" and 0.5 on "Master/SFX" leave 0.25 for
    // the latter.
    if (PassesThrough(path, group)) gain *= SnapshotGain(group);
  }
  for (const auto& [parameter, decibels] : parameterValues) {
    // `at` finds its key, since SetFloat stores only parameters that the mixer exposes.
    if (PassesThrough(path, parameters.at(parameter))) gain *= Amplitude(decibels);
  }
  return gain;
}

}  // namespace Engine
