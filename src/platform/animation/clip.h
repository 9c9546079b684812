#pragma once

#include <span>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/math/curve.h"
#include "platform/scene/event.h"

inline namespace Engine {

/// A value for each channel of an animator, and which of its numbers a clip has set.
struct PoseValue {
  Vec4 value;
  glm::bvec4 driven{false};
};
using Pose = std::vector<PoseValue>;

/// Curves over the properties of objects, and calls at set times. docs/animation.md shows how one is written.
class AnimationClip {
 public:
  /// Takes the keys "length", "loop", "tracks" and "events", and adds the channels that are not there yet.
  void Read(const Json& json, Reader& reader, std::vector<ClipChannel>& channels);
  void Retarget(const AnimationClip& original, const Copier& copier);

  /// In seconds, above 0.
  float Length() const { return length; }
  bool Loops() const { return loop; }

  /// Times are normalised: they count the clip's lengths, and go on beyond 1.
  Pose Sample(double time, std::span<const ClipChannel> channels) const;
  /// Adds the events from `from` up to, but not at, `to`.
  void CollectEvents(double from, double to, std::vector<const Event<>*>& due) const;

 private:
  struct Track {
    size_t channel = 0;
    glm::bvec4 numbers{false};
    /// The curve's value is added to the rest, or for a scale multiplies it.
    bool fromRest = false;
    /// The curve runs over 0..1, not over seconds.
    bool spread = false;
    Curve curve;
  };
  struct TimedEvent {
    float time = 0;
    Event<> calls;
  };

  void ReadTrack(std::string_view name, const Json& json, Reader& reader, std::vector<ClipChannel>& channels);

  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;  // in order of time
};

}  // namespace Engine
