#pragma once

#include <atomic>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_file.h"

inline namespace Engine {

/// Hands out a clip's frames one after another.
class ClipReader final {
 public:
  struct Frame {
    float left = 0;
    float right = 0;
  };

  /// Main thread only; afterwards any one thread may read.
  explicit ClipReader(Shared<AudioClip> clip);

  const AudioClip& Clip() const { return *clip; }
  int Rate() const { return clip->rate; }
  /// False, with a silent frame, past the end.
  bool Next(Frame& frame, bool loop);

 private:
  void Refill(bool loop);

  Shared<AudioClip> clip;
  std::unique_ptr<SoundFile> stream;  // of a long clip
  std::vector<float> buffer;
  std::span<const float> ahead;
};

/// One playing of a clip. The main thread steers it while the sound device's thread mixes it.
class Voice final {
 public:
  /// `startFrame` is a frame of the audio clock; one that has passed means at once.
  Voice(Shared<AudioClip> clip, std::int64_t startFrame) : reader(std::move(clip)), startFrame(startFrame) {}

  const AudioClip& Clip() const { return reader.Clip(); }
  std::int64_t StartFrame() const { return startFrame; }
  /// Also while it waits for its start.
  bool IsPlaying() const { return !stopped && !finished; }
  /// True once there is nothing left to mix.
  bool IsFinished() const { return finished; }
  /// Seconds into the clip.
  float Position() const { return position; }

  void Steer(float leftGain, float rightGain, float newPitch, bool loops);
  /// Fades out over a few milliseconds, so that there is no click.
  void Stop() { stopped = true; }

  /// Adds to interleaved stereo samples that begin at `firstFrame` of the audio clock.
  void MixInto(std::span<float> output, std::int64_t firstFrame);

 private:
  static constexpr int kWindow = 4;

  void Advance(bool loops);

  std::atomic<float> left = 0, right = 0, pitch = 1, position = 0;
  std::atomic<bool> loop = false, stopped = false, finished = false;

  // The rest belongs to the mixing thread.
  ClipReader reader;
  const std::int64_t startFrame;
  bool begun = false;
  ClipReader::Frame gain;
  ClipReader::Frame window[kWindow];  // the frame being played is the second
  double fraction = kWindow - 1;      // of the way to the third; whole frames are still to be read
  int framesPastEnd = 0;
};

}  // namespace Engine
