/*
 * Works on interleaved samples held in memory. Trimming, levelling and folding change them in
 * place and mixing down gives a new sound. Cuts fall on whole frames, since a cut inside one would
 * swap the channels. Trimming and levelling both start from the peak, measured afresh at each
 * call.
 */
#include "sound/sound.h"

#include <algorithm>
#include <cmath>

#include "build/problems.h"
#include "platform/audio/sound_file.h"

namespace AssetCompiler {
namespace {

constexpr float kHighestPeak = 0.7f;  // leaves room for the encoder's overshoot, and for other sounds
constexpr float kSilence = 1e-6f;
constexpr float kInaudible = 0.002f;  // of the peak
constexpr double kLoudnessWindow = 0.1;

/// The RMS of the loudest stretch of `window` samples.
float Loudness(const std::vector<float>& samples, std::size_t window) {
  double energy = 0;
  double highest = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    energy += samples[index] * samples[index];
    if (index >= window) energy -= samples[index - window] * samples[index - window];
    highest = std::max(highest, energy);
  }
  // A sound shorter than the window is still divided by all of it, as if padded with silence.
  return std::sqrt(highest / window);
}

// The floor is fixed before any trimming. Total silence has a floor of 0, which no sample exceeds,
// so trimming empties it.
auto AudibleIn(const Sound& sound) {
  return [floor = sound.Peak() * kInaudible](float sample) { return std::abs(sample) > floor; };
}

}  // namespace

Sound Sound::Read(ByteView bytes) {
  const std::unique_ptr<SoundFile> file = *SoundFile::Open(bytes);
  return {file->ReadAll(), file->Channels(), file->Rate()};
}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Sound Sound::Mono() const {
  Sound mono{std::vector<float>(Frames()), 1, rate};
  for (std::size_t index = 0; index < samples.size(); ++index) {
    mono.samples[index / channels] += samples[index] / channels;
  }
  return mono;
}

void Sound::Scale(float gain) {
  for (float& sample : samples) sample *= gain;
}

void Sound::Level(float decibels) {
  const float peak = Peak();
  if (!(peak > kSilence)) Refuse("the sound is silent");
  const float loudness = Loudness(samples, kLoudnessWindow * rate * channels);
  // The smaller gain wins: for -12 dB, a loudness of 0.1 asks for 2.51, but a peak of 0.5 allows
  // only 1.4.
  Scale(std::min(std::pow(10.0f, decibels / 20) / loudness, kHighestPeak / peak));
}

void Sound::TrimStart() {
  const auto quiet = std::ranges::find_if(samples, AudibleIn(*this)) - samples.begin();
  // Rounds down to a whole frame: 5 quiet samples in stereo remove 4.
  samples.erase(samples.begin(), samples.begin() + quiet / channels * channels);
}

void Sound::TrimEnd() {
  const auto quiet = std::find_if(samples.rbegin(), samples.rend(), AudibleIn(*this)) - samples.rbegin();
  samples.resize(samples.size() - quiet / channels * channels);
}

void Sound::Fold(std::size_t frames) {
  const std::size_t size = frames * channels;
  // A tail longer than the loop wraps round repeatedly; a sound that is too short is padded with
  // zeros below.
  for (std::size_t index = size; index < samples.size(); ++index) samples[index % size] += samples[index];
  samples.resize(size);
}

}  // namespace AssetCompiler
