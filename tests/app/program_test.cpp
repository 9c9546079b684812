/*
 * Runs the real program through shell scripts and judges it by its exit code, its error output and
 * its log. Run sets up the shell and collects the first two, while the log is read from the
 * profile folder in scratch afterwards. A test that needs a window passes the name of the X server
 * to the program itself, since Run takes the display away.
 */
#include <sys/wait.h>

#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "x_display.h"

using testing::HasSubstr;

namespace {

/// Starts and ends the real program from a shell.
class ProgramTest : public EngineTest {
 protected:
  struct Outcome {
    int exitCode;
    std::string errors;
  };

  /// `script` knows the program as $vantel and a profile as $profile. It has no display and no sound card.
  Outcome Run(const std::string& script) const {
    const FilePath errors = scratch / "errors.txt";
    // The exec sends the errors of the shell and of all it starts to the file. The script comes
    // last, so a DISPLAY it sets for one command wins over the unset.
    const std::string command = fmt::format(
        "exec 2>'{}'; unset DISPLAY WAYLAND_DISPLAY; vantel='{}' profile='{}'; export EGL_LOG_LEVEL=fatal "
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa AUDIODEV=no-such-card; {}",
        errors.string(), (Application::ProgramFolder() / "vantel").string(), (scratch / "real").string(), script);
    const int status = std::system(command.c_str());
    // A shell killed by a signal has no exit code. The -1 fails both kinds of check here, equal to
    // 0 and greater than 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *Files::ReadText(errors)};
  }

  XDisplay display{{640, 360}};
};

TEST_F(ProgramTest, ABadStartGivesOneLineAndFails) {
  const std::string start = R"("$vantel" --profile "$profile")";
  // Doubled braces leave fmt::format as single ones, so the first settings file holds {"hostUrl":
  // ""}.
  const std::pair<std::string, std::string> cases[] = {
      {fmt::format("{} --colour", start), "--colour"},
      {fmt::format("{} --window 640", start), "no window size"},
      {fmt::format("{} --settings missing.json", start), "missing.json"},
      {fmt::format(R"(echo '{{"hostUrl": ""}}' >"$profile.json"; {} --settings "$profile.json")", start),
       "no setting \"hostUrl\""},
      {fmt::format(R"(echo '{{"hostURL": 8000}}' >"$profile.json"; {} --settings "$profile.json")", start),
       "\"hostURL\" must be a text"},
      {R"("$vantel" --profile "")", "--profile: it needs a name"},
      {start, "No display"},
      {fmt::format("DISPLAY={} MESA_GLES_VERSION_OVERRIDE=2.0 timeout 60 {}", display.Name(), start), "OpenGL ES 3"}};
  for (const auto& [script, reason] : cases) {
    const Outcome outcome = Run(script);
    EXPECT_GT(outcome.exitCode, 0) << script;
    EXPECT_THAT(outcome.errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST_F(ProgramTest, ItRunsQuietlyWithoutASoundCardAndQuitsInOrderWhenTerminated) {
  // The log is polled for up to 1200 × 0.1 = 120 seconds before the signal is sent. The wait comes
  // last, so the exit code of the program becomes that of the script.
  const Outcome outcome = Run(fmt::format(R"(
      DISPLAY={} "$vantel" --profile "$profile" &
      for try in $(seq 1200); do grep -qs 'to Splash' "$profile/Log.txt" && break; sleep 0.1; done
      kill -TERM $!
      wait $!)",
                                          display.Name()));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_THAT(*Files::ReadText(scratch / "real/Log.txt"), HasSubstr("to Splash"));
}

TEST_F(ProgramTest, ItQuitsByItselfOnceItsFirstFrameIsDrawnWhenAsked) {
  // If the program does not quit, timeout ends it and exits with 124, which fails the check for 0.
  const Outcome outcome = Run(
      fmt::format(R"(DISPLAY={} timeout 60 "$vantel" --profile "$profile" --quit-after-first-frame)", display.Name()));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_THAT(*Files::ReadText(scratch / "real/Log.txt"), HasSubstr("to Splash"));
}

}  // namespace
