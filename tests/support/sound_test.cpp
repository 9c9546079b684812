/*
 * Builds sound files in memory for the engine to load, and collects what it plays, frame by frame.
 */
#include "support/sound_test.h"

#include <cmath>

#include "platform/audio/audio.h"

std::string SoundTest::Wav(const std::vector<float>& samples, int rate) {
  const auto word = [](std::uint32_t value) {
    // Copies the bytes in memory order, which is the order WAV needs on a little-endian machine.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
  };
  // Two 16-bit fields share a word, the low half first: format 3, then 1 channel.
  constexpr std::uint32_t kFloatMono = 3 | 1 << 16;
  constexpr std::uint32_t kFourBytesOf32Bits = 4 | 32 << 16;
  const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
  const std::string body = "WAVEfmt " + word(16) + word(kFloatMono) + word(rate) + word(rate * 4) +
                           word(kFourBytesOf32Bits) + "data" + word(data.size()) + data;
  // The size leaves out these first 8 bytes: two samples give 36 + 8 = 44.
  return "RIFF" + word(body.size()) + body;
}

void SoundTest::AddSteadyClip(const std::string& path, float value, double seconds) {
  AddResource(path + ".wav", Wav(std::vector<float>(std::lround(seconds * Audio::kRate), value), Audio::kRate));
}

std::vector<float> SoundTest::Listen(double seconds) {
  std::vector<float> left;
  for (long frame = std::lround(seconds / Runtime::kFrameTime); frame > 0; --frame) {
    Frames();
    const std::span<const float> samples = Audio::FrameSamples();
    // Samples alternate between left and right, so every second one is kept.
    for (std::size_t index = 0; index < samples.size(); index += 2) left.push_back(samples[index]);
  }
  return left;
}
