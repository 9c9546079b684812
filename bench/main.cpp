/*
 * Runs the benchmarks and prints each one's ratio to its floor, or, given a word and a profile,
 * fills that profile or measures memory in it. A normal run fills a scratch profile, copies it
 * while it is still fresh, times everything with one app and then starts this program again for
 * each memory figure. The copy serves the programs that are started separately, as the first
 * profile stays open in the app.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "benchmarks.h"
#include "measured_app.h"

// One process runs one app, so the memory is measured by running this program again:
// `vantel-bench colouring|carnival|lunavale_kitchen|rounds PROFILE`. `vantel-bench fill PROFILE` makes a profile for
// them.

namespace {

// Prints as the console reporter does, and keeps one time for each benchmark for the table at the
// end.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median stands for them; the other aggregates are not times.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // `function_name` is the bare name, without the iteration and timing suffixes of the printed
      // one, so it matches `kSpeedTargets`. Single repetitions are stored too, but the median is
      // reported after them and replaces them.
      milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    fmt::print("\n{:18}{:>9}{:>10}{:>8}{:>9}\n", "benchmark", "ms", "floor ms", "ratio", "at most");
    for (const auto& [name, floor, atMost] : kSpeedTargets) {
      // A filter may have left out the benchmark or its floor, and then there is no ratio to show.
      if (!milliseconds.contains(name) || !milliseconds.contains(floor)) continue;
      // With a floor of 10 ms and a limit of 1.3, 12 ms gives 1.20 and passes, while 14 ms gives
      // 1.40 and is marked.
      const double ratio = milliseconds[name] / milliseconds[floor];
      fmt::print("{:18}{:9.1f}{:10.1f}{:8.2f}{:9}{}\n", name, milliseconds[name], milliseconds[floor], ratio, atMost,
                 ratio > atMost ? "  MISSED" : "");
    }
    fmt::print("\n");
  }

 private:
  std::map<std::string, double> milliseconds;
};

/// Thirty stickers in every measured world, and every package that their portals would fetch.
void FillEveryWorld(MeasuredApp& app) {
  app.FillCarnival();
  app.FillPlayset(kIcePalace, 2);
  app.FillPlayset(kTown, 3, kTownMiddle);
  app.FillRacingPlace();
  app.FillLorellesCastle();
  app.FillPlayset(kKairuCastle, 2);
  app.FillPlayset(kTower, 3);
  app.FillPlayset(kDelphyCastle, 0.3f, kDelphyCastleMiddle);
  app.FillPlayset(kVexorsLair, 3);
  app.FillSavanna();
  app.FillWrennasCastle();
  app.FillPlayset(kForest, 0.5f, 4);
  app.FillPlayset(kSeravinsCastle, 1.2f, kSeravinsCastleMiddle);
  app.FetchPackage("playset_seravins_castle");
  app.FillLunavale();
}

}  // namespace

int main(int argc, char** argv) try {
  // This takes the library's own flags out of `argv`, so the count below sees only the words that
  // are left.
  benchmark::Initialize(&argc, argv);
  if (argc == 3) {
    if (argv[1] == std::string_view("fill")) {
      MeasuredApp app(argv[2]);
      FillEveryWorld(app);
      return 0;
    }
    MeasureMemory(argv[1], argv[2]);
    return 0;
  }
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / fmt::format("vantel-bench-{}", getpid());
  {
    MeasuredApp app(scratch / "open");
    FillEveryWorld(app);
    // Kept before any benchmark runs, so that `RestorePlaysets` brings back the stickers as they
    // were filled.
    app.KeepPlaysets();
    copy(scratch / "open", scratch / "used", std::filesystem::copy_options::recursive);
    RegisterBenchmarks(app, scratch / "used");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  // Memory is measured only in a full run, not when a filter picks out some benchmarks.
  if (benchmark::GetBenchmarkFilter().empty() || benchmark::GetBenchmarkFilter() == "all") {
    RunProgram({"vantel-bench", "colouring", scratch / "used"});
    for (const MeasuredWorld& world : kMeasuredWorlds) RunProgram({"vantel-bench", world.folder, scratch / "used"});
    RunProgram({"vantel-bench", "lunavale_kitchen", scratch / "used"});
    RunProgram({"vantel-bench", "rounds", scratch / "used"});
  }
  remove_all(scratch);
} catch (const std::exception& error) {
  fmt::print(stderr, "vantel-bench: {}\n", error.what());
  return 1;
}
