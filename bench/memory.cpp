#include <fstream>

#include "benchmarks.h"
#include "measured_app.h"

namespace {

constexpr int kFramesInEachScene = 8;

/// "VmRSS:" is the resident memory now, and "VmHWM:" its peak.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

void Draw(MeasuredApp& app) {
  for (int frame = 0; frame < kFramesInEachScene; ++frame) app.Frame();
}

void Colour(MeasuredApp& app) {
  Draw(app);
  app.OpenPage();
  app.Play("repeat 6 \n drag 700,300 to 1100,800 to 800,700 \n end");
  Draw(app);
  app.Play("tap Save \n expect touchable MorePages");
  Draw(app);
  app.GoHome();
}

void VisitCarnival(MeasuredApp& app) {
  Draw(app);
  app.OpenCarnival();
  app.Play("expect count Base_Sticker_Prefab 30");
  Draw(app);
}

void PanAcross(MeasuredApp& app) {
  for (const char* way : {"100,800 to 1800,800", "1800,800 to 100,800", "1800,800 to 100,800"}) {
    app.Play(fmt::format("drag {} in 0.3 hold 0.2", way));
    Draw(app);
  }
}

}  // namespace

void MeasureMemory(std::string_view what, const std::filesystem::path& profile) {
  MeasuredApp app(profile);
  if (what == "colouring") {
    Colour(app);
    fmt::print("Peak memory, colouring a page:          {:4.0f} MB (at most 300)\n", Megabytes("VmHWM:"));
  } else if (what == "carnival") {
    VisitCarnival(app);
    PanAcross(app);
    fmt::print("Peak memory, carnival with 30 stickers: {:4.0f} MB (at most 450)\n", Megabytes("VmHWM:"));
    app.GoHome();
    fmt::print("  and while the menu loads behind it:   {:4.0f} MB\n", Megabytes("VmHWM:"));
  } else {
    double afterFive = 0;
    for (int round = 1; round <= 50; ++round) {
      Colour(app);
      VisitCarnival(app);
      app.GoHome();
      Draw(app);
      if (round == 5) afterFive = Megabytes("VmRSS:");
    }
    const double afterFifty = Megabytes("VmRSS:");
    fmt::print("Memory after 5 and 50 rounds:           {:4.0f} MB, {:.0f} MB: {:+.1f} % (within 5)\n", afterFive,
               afterFifty, 100 * (afterFifty / afterFive - 1));
  }
}
