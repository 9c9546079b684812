/*
 * Splits a journey into runs and plays them one after another, each in a forked child that starts
 * its own runtime. The parent only parses, forks and waits, so every child inherits the same plan.
 * What passes from one run to the next is the profile folder and the wall clock, which lies in
 * shared memory. The first child that fails ends the loop, and the exit code tells whether all
 * runs were played.
 */
#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "journey/player.h"
#include "platform/base/time.h"
#include "platform/runtime/application.h"
#include "platform/runtime/command_line.h"

// One process runs one app, so each stretch of a journey between restarts is played by a child process.

namespace {

using namespace Journey;
using WallTime = std::chrono::system_clock::time_point;

struct Run {
  Script steps;
  bool endsInCrash = false;
};

struct Plan {
  RuntimeOptions options;
  std::filesystem::path shots;
  std::vector<Run> runs{1};
  bool verbose = false;
};

// Steps `setting`, `tap`, `restart`, `tap` become two runs: `setting`, `tap` and again `setting`,
// `tap`. A `window` step joins no run: it changes the options that all runs share, unless the
// command line has named a size.
void AddSteps(const Script& script, bool takeWindow, Plan& plan) {
  Script lasting;  // What describes the machine holds after a restart too.
  for (const Step& step : script) {
    const std::string& verb = step.words[0];
    if (verb == "window") {
      if (takeWindow) plan.options.windowSize = *ParseWindowSize(step.words.at(1));
    } else if (verb == "restart" || verb == "crash") {
      plan.runs.back().endsInCrash = verb == "crash";
      plan.runs.push_back({lasting});
    } else {
      plan.runs.back().steps.push_back(step);
      if (verb == "setting" || verb == "device") lasting.push_back(step);
    }
  }
}

// Any exception, from a failed step or a failed start, becomes exit code 1, which the parent reads
// as the run's failure.
int PlayRun(const Plan& plan, const Run& run, std::optional<WallTime>& clock) try {
  if (plan.verbose) Log::AddListener([](LogKind, const std::string& line) { fmt::print("  log: {}\n", line); });
  std::unique_ptr<Runtime> runtime = *Runtime::Start(plan.options);
  // Empty for the first run; a later run goes on from the time at which the one before it stopped.
  if (clock) Time::SetWallClock(*clock);
  Player player(*runtime, plan.shots);
  player.Play(run.steps);
  clock = Time::WallClock();
  // From here the player refers to a runtime that is gone, so no further step may be played on it.
  if (!run.endsInCrash) runtime.reset();
  player.CheckErrors().ThrowIfFailed();
  // `_exit` runs no destructors or exit handlers, so the runtime gets no orderly shutdown. It does
  // not flush stdio either, hence the flush by hand.
  if (run.endsInCrash) {
    std::fflush(nullptr);
    _exit(0);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

}  // namespace

int main(int argc, char** argv) try {
  Plan plan;
  plan.options.stepped = true;
  plan.options.dataFolders = {Application::ProgramFolder() / "data", Application::ProgramFolder() / "test-data"};
  plan.options.moreSettingKeys = BuildDescriptionKeys;
  std::filesystem::path file;
  std::string window = "1920x1080";

  CLI::App parser("Plays a journey against the real app, offscreen and on a stepped clock.", "vantel-journey");
  parser.add_option("file", file, "The journey")->required();
  parser.add_option("--profile", plan.options.profile,
                    "The profile to use (default: an empty one, removed afterwards)");
  parser.add_option("--shots", plan.shots, "Where screenshots go");
  parser.add_option("--settings", plan.options.settings, "Overrides the built-in settings key by key");
  parser.add_option("--window", window, "The screen's size, WxH");
  parser.add_option("--seed", plan.options.seed, "Seeds the random source");
  parser.add_flag("--verbose", plan.verbose, "Prints the log");
  CLI11_PARSE(parser, argc, argv);

  plan.options.windowSize = *ParseWindowSize(window);
  AddSteps(LoadScript(file), parser.count("--window") == 0, plan);

  const bool ownProfile = plan.options.profile.empty();
  if (ownProfile) {
    std::string pattern = std::filesystem::temp_directory_path() / "vantel-journey-XXXXXX";
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` holds the real folder's name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    plan.options.profile = pattern;
  }

  // The children hand the wall clock on to each other.
  void* shared =
      mmap(nullptr, sizeof(std::optional<WallTime>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // An ordinary variable would be copied by `fork`, and what a child wrote to it would be lost to
  // the next.
  auto& clock = *new (shared) std::optional<WallTime>();

  int status = 0;
  // `status` is the raw wait status: 0 only for a child that exited with code 0, so a signal stops
  // the loop too.
  for (auto run = plan.runs.begin(); run != plan.runs.end() && status == 0; ++run) {
    const pid_t child = fork();
    if (child == 0) return PlayRun(plan, *run, clock);
    if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("Cannot start the app");
  }
  if (WIFSIGNALED(status)) fmt::print(stderr, "The app died: {}\n", strsignal(WTERMSIG(status)));
  if (ownProfile) remove_all(plan.options.profile);
  fmt::print("{}: {}\n", file.filename().string(), status == 0 ? "played to its end" : "FAILED");
  return status == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "vantel-journey: {}\n", error.what());
  return 1;
}
