/*
 * Turns the program's arguments into RuntimeOptions with CLI11. The parser writes most values
 * straight into the caller's options, so one that is not given keeps its earlier value. The
 * window's size is first read as text, and ParseWindowSize checks it once parsing is done.
 */
#include "platform/runtime/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/base/strings.h"

inline namespace Engine {

std::optional<int> ReadCommandLine(int argc, char** argv, std::string_view version, RuntimeOptions& options) {
  constexpr int kBadUsage = 2;
  CLI::App parser("Vantel: colour a page, turn it into a sticker, and play with it.", "vantel");
  std::string window;
  parser.set_version_flag("--version", fmt::format("vantel {}", version));
  // An empty name would quietly mean the default.
  const CLI::Validator named([](const std::string& value) { return value.empty() ? "it needs a name" : ""; }, "");
  parser.add_option("--profile", options.profile, "Where the child's work is kept (default: $XDG_DATA_HOME/vantel)")
      ->type_name("DIR")
      ->check(named);
  parser.add_option("--settings", options.settings, "Overrides the built-in settings key by key")
      ->type_name("FILE")
      ->check(named);
  parser.add_option("--window", window, "The window's size, such as 1280x720")->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fills the display");
  parser.add_option("--link", options.link, "A deep link to open")->type_name("URL");
  parser.add_flag("--quit-after-first-frame", options.quitAfterFirstFrame,
                  "Quits as soon as the first frame is drawn, to time the start");

  try {
    parser.parse(argc, argv);
    if (parser.count("--window") > 0) options.windowSize = *ParseWindowSize(window);
  } catch (const CLI::Success& request) {
    // CLI11 reports --help and --version by throwing a Success, for which exit prints the text and
    // returns 0. It is also a std::exception, so it must be caught before the general handler.
    return parser.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vantel: {} (see --help)\n", error.what());
    return kBadUsage;
  }
  return std::nullopt;
}

Result<Int2> ParseWindowSize(std::string_view text) {
  constexpr int kSmallest = 120;
  constexpr int kLargest = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0, which is below the smallest and so refused. "1280" alone
  // gives the same number twice, and only the count of sides rejects it. "1280x100" fails because
  // clamping would change it to 1280x120.
  const Int2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || glm::clamp(size, kSmallest, kLargest) != size) {
    return Fail("\"{}\" is no window size: give WxH, each from {} to {}", text, kSmallest, kLargest);
  }
  return size;
}

}  // namespace Engine
