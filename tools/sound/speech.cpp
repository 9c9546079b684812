#include "sound/speech.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <utility>

#include "build/problems.h"

namespace AssetCompiler {
namespace {

/// Runs a program, without a shell, and gives what it wrote to its standard output.
Bytes OutputOf(std::vector<const char*> command) {
  command.push_back(nullptr);
  const int output = memfd_create("speech", MFD_CLOEXEC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = 0;
  int status = posix_spawnp(&child, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (status == 0) waitpid(child, &status, 0);

  Bytes bytes(status == 0 ? lseek(output, 0, SEEK_END) : 0);
  const bool succeeded = pread(output, bytes.data(), bytes.size(), 0) > 0;
  close(output);
  if (!succeeded) Refuse("{} failed or is not installed", command[0]);
  return bytes;
}

/// Lifts the consonants of a muffled voice, so that they carry over music on a small loudspeaker.
Sound Brightened(Sound sound) {
  constexpr float kTilt = 0.7f;
  float previous = 0;
  for (float& sample : sound.samples) sample -= kTilt * std::exchange(previous, sample);
  return sound;
}

/// Takes the edge off a buzzing voice.
Sound Softened(Sound sound) {
  constexpr float kSmoothing = 0.55f;
  float previous = 0;
  for (float& sample : sound.samples) previous = sample = std::lerp(sample, previous, kSmoothing);
  return sound;
}

}  // namespace

// Both synthesisers carry state from one sentence to the next, so only a process for each makes a line the same
// whatever else is being built.
Sound Speak(std::string_view language, const std::string& text) {
  if (language == "en-US") {
    // A little slower, higher and livelier than the voice's reading manner.
    return Brightened(Sound::Read(
        OutputOf({"flite", "-voice", "slt", "--setf", "duration_stretch=1.1", "--setf", "int_f0_target_mean=195",
                  "--setf", "int_f0_target_stddev=36", "-t", text.c_str(), "-o", "/dev/stdout"})));
  }
  if (language == "zh-CN" || language == "zh-TW") {
    // Plain "cmn" turns the characters into pinyin and then reads that as English, tone numbers and all.
    return Softened(Sound::Read(OutputOf({"espeak-ng", "-v", "cmn-latn-pinyin+f3", "-s", "150", "-a", "70", "-b", "1",
                                          "--stdout", "--", text.c_str()})));
  }
  Refuse("there is no voice for the language \"{}\"", language);
}

}  // namespace AssetCompiler
