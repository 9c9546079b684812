/*
 * Turns a clip into stereo samples at the mixer's rate. MixInto moves a fraction forward through
 * the clip, and for each whole step Advance pushes one frame from ClipReader into a four-frame
 * window, between whose middle two it interpolates. Steer and Stop only store atomics, which
 * MixInto picks up at its next call.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"

inline namespace Engine {
namespace {

constexpr float kLongestDecoded = 6;  // seconds
constexpr std::size_t kStreamSamples = 4096;
/// The most that a gain moves from one frame to the next: all the way in 6 ms.
constexpr float kGainStep = 1.0f / 256;

/// The Catmull-Rom curve from `b` to `c`.
float Interpolate(float a, float b, float c, float d, float t) {
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

float Approach(float gain, float target) { return std::clamp(target, gain - kGainStep, gain + kGainStep); }

}  // namespace

ClipReader::ClipReader(Shared<AudioClip> sound) : clip(std::move(sound)) {
  if (clip->length > kLongestDecoded) {
    stream = *SoundFile::Open(clip->file);
    buffer.resize(kStreamSamples);
    return;
  }
  // A short clip is decoded once and the samples stay in the clip for later readers. `ahead`
  // points into them, and `clip` keeps them alive.
  if (clip->decoded.empty()) clip->decoded = (*SoundFile::Open(clip->file))->ReadAll();
  ahead = clip->decoded;
}

bool ClipReader::Next(Frame& frame, bool loop) {
  if (ahead.empty()) Refill(loop);
  if (ahead.empty()) {
    frame = {};
    return false;
  }
  frame = {ahead[0], ahead[clip->channels - 1]};
  ahead = ahead.subspan(clip->channels);
  return true;
}

void ClipReader::Refill(bool loop) {
  if (!stream) {
    if (loop) ahead = clip->decoded;
    return;
  }
  ahead = stream->Read(buffer);
  if (ahead.empty() && loop) {
    stream->Rewind();
    ahead = stream->Read(buffer);
  }
}

void Voice::Steer(float leftGain, float rightGain, float newPitch, bool loops) {
  left = leftGain;
  right = rightGain;
  pitch = newPitch;
  loop = loops;
}

void Voice::Advance(bool loops) {
  std::copy(window + 1, window + kWindow, window);
  if (!reader.Next(window[kWindow - 1], loops)) ++framesPastEnd;
}

void Voice::MixInto(std::span<float> output, std::int64_t firstFrame) {
  // Read once, since the main thread may set it halfway: the target and the check for the end must
  // agree.
  const bool stopping = stopped;
  if (stopping && !begun) finished = true;
  // Output holds two samples a frame, so a start at 1000 in a block from 900 leaves the first 200
  // samples untouched.
  const std::size_t first = std::max<std::int64_t>(0, startFrame - firstFrame) * 2;
  if (finished || first >= output.size()) return;

  const ClipReader::Frame target = stopping ? ClipReader::Frame{} : ClipReader::Frame{left, right};
  if (!std::exchange(begun, true)) gain = target;
  const bool loops = loop;
  const double secondsPerFrame = static_cast<double>(pitch) / Audio::kRate;
  const double step = static_cast<double>(pitch) * reader.Rate() / Audio::kRate;

  const auto& [a, b, c, d] = window;
  for (std::size_t index = first; index < output.size(); index += 2) {
    // The fraction starts at 3, so the first pass reads three frames, which leaves the clip's
    // first frame in `b` and the fraction at 0.
    for (; fraction >= 1; --fraction) Advance(loops);
    gain = {Approach(gain.left, target.left), Approach(gain.right, target.right)};
    output[index] += gain.left * Interpolate(a.left, b.left, c.left, d.left, fraction);
    output[index + 1] += gain.right * Interpolate(a.right, b.right, c.right, d.right, fraction);
    fraction += step;
  }

  position = std::fmod(position + secondsPerFrame * ((output.size() - first) / 2), Clip().Length());
  // When a clip runs out, three reads past its end leave sound in `a` alone, which has been
  // played.
  if (framesPastEnd >= kWindow - 1 || (stopping && gain.left == 0 && gain.right == 0)) finished = true;
}

}  // namespace Engine
