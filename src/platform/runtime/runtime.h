#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/math/math.h"

inline namespace Engine {

struct RuntimeOptions {
  std::filesystem::path profile;   // the default folder when empty
  std::filesystem::path settings;  // overrides the built-in settings key by key; none when empty
  /// The keys that `settings` may hold besides those of the built-in settings. Asked once resources can be read.
  std::function<std::vector<std::string>()> moreSettingKeys;
  /// Outputs of the asset compiler. The files of a later folder hide those of an earlier one.
  std::vector<std::filesystem::path> dataFolders;
  std::string link;  // the deep link that the app was opened with
  Int2 windowSize;   // chosen to suit the display when zero
  bool fullscreen = false;
  bool quitAfterFirstFrame = false;  // once it has been drawn, to time the start
  /// For tests and journeys: no display, sound device or browser, and a run that repeats exactly for its seed.
  bool stepped = false;
  std::uint64_t seed = 0;
};

/// The running engine, of which a process has one. Its end quits the app and destroys every scene.
class Runtime final {
 public:
  static constexpr double kFrameTime = 1.0 / 60;
  enum class Drawing { Skip, Draw };

  /// Fails with one line that a user can act on.
  static Result<std::unique_ptr<Runtime>> Start(RuntimeOptions options);
  ~Runtime();

  /// Runs frames on the real clock until the app quits.
  void Run();
  /// Runs one frame that stands for `seconds`. Skipping the drawing changes nothing but the screen's pixels. The screen
  /// shows the world as the step before left it, or as this one leaves it where that was not ready to be drawn.
  void Step(double seconds = kFrameTime, Drawing drawing = Drawing::Draw);

 private:
  explicit Runtime(RuntimeOptions options) : options(std::move(options)) {}

  RuntimeOptions options;
  std::optional<Int2> readyFor;  // the screen size for which the last step left a frame ready to be drawn
};

}  // namespace Engine
