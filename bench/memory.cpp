/*
 * Runs the real app through one scene, or through fifty rounds of scenes, and prints what the
 * process took from the system by Linux's own count. The word given picks the run: colouring, the
 * kitchen, a playset's folder, and for anything else the rounds. A single run holds the peak
 * against a limit in megabytes, and the rounds compare the fiftieth with the fifth. A miss shows
 * only as a word in the printed line. The peak belongs to the whole process and includes
 * everything played before it is read.
 */
#include <array>
#include <fstream>

#include "benchmarks.h"
#include "measured_app.h"

namespace {

constexpr int kFramesInEachScene = 8;

/// "VmRSS:" is the resident memory now, and "VmHWM:" its peak.
double Megabytes(std::string_view field) {
  // Opened anew for each figure, to read the numbers of this moment. They are in kilobytes, so
  // 307200 gives 300 MB, and a field that is not found gives 0.
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// Prints a figure with its limit, as the speed table does.
void Report(std::string_view what, double megabytes, double atMost) {
  fmt::print("{:40}{:4.0f} MB (at most {:.0f}){}\n", what, megabytes, atMost, megabytes > atMost ? "  MISSED" : "");
}

void Draw(MeasuredApp& app) {
  for (int frame = 0; frame < kFramesInEachScene; ++frame) app.Frame();
}

// Starts from the home panel and returns there, so that the rounds can call it again and again.
void Colour(MeasuredApp& app) {
  Draw(app);
  app.OpenPage();
  app.Play("repeat 6 \n drag 700,300 to 1100,800 to 800,700 \n end");
  Draw(app);
  app.Play("tap Save \n expect touchable MorePages");
  Draw(app);
  app.GoHome();
}

// Leaves the app inside the playset, so whoever needs the home panel next must call `GoHome`.
void Visit(MeasuredApp& app, const MeasuredWorld& world) {
  Draw(app);
  (app.*world.open)();
  app.Play("expect count Base_Sticker_Prefab 30");
  Draw(app);
}

void PanAcross(MeasuredApp& app) {
  // The second drag takes back the first, and the third goes on to the other side.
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
    Report("Peak memory, colouring a page:", Megabytes("VmHWM:"), 300);
  } else if (what == "lunavale_kitchen") {
    app.GoHome();
    app.OpenLunavaleKitchen();
    app.Play("wait 8");
    Report("Peak memory, theme park's kitchen with 30 stickers:", Megabytes("VmHWM:"), 450);
  } else if (const auto world = std::ranges::find(kMeasuredWorlds, what, &MeasuredWorld::folder);
             world != std::end(kMeasuredWorlds)) {
    Visit(app, *world);
    PanAcross(app);
    Report(fmt::format("Peak memory, {} with 30 stickers:", world->title), Megabytes("VmHWM:"), 450);
    if (world == std::begin(kMeasuredWorlds)) {
      app.GoHome();
      Report("  and while the menu loads behind it:", Megabytes("VmHWM:"), 450);
    }
  } else {
    // What is resident between rounds shows a leak, and the peak a scene that takes more each time it is built.
    struct Figure {
      std::string_view field, label;
      double afterFive = 0;
    };
    std::array figures{Figure{"VmRSS:", "Memory after 5 and 50 rounds:"}, Figure{"VmHWM:", "  its peak by then:"}};
    for (int round = 1; round <= 50; ++round) {
      Colour(app);
      Visit(app, kMeasuredWorlds[0]);
      app.GoHome();
      Draw(app);
      // By the fifth round, what is loaded once and then kept is already counted, so it does not
      // pass for growth.
      if (round != 5) continue;
      for (Figure& figure : figures) figure.afterFive = Megabytes(figure.field);
    }
    for (const Figure& figure : figures) {
      const double afterFifty = Megabytes(figure.field);
      // From 200 MB to 212 MB is +6 % and a miss. A fall of more than 5 % is marked too, as the
      // size of the change is tested.
      const double growth = 100 * (afterFifty / figure.afterFive - 1);
      fmt::print("{:40}{:4.0f} MB, {:.0f} MB: {:+.1f} % (within 5){}\n", figure.label, figure.afterFive, afterFifty,
                 growth, std::abs(growth) > 5 ? "  MISSED" : "");
    }
  }
}
