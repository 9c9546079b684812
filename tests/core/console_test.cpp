/*
 * Operates the debug console as a user would, by feeding keys and reading the text on screen. The
 * setting that enables it is written before start-up, and each test begins with the panel open and
 * cleared. Log messages and command output share the same list of lines.
 */
#include "core/console/console_view.h"
#include "core/services_fixture.h"
#include "platform/base/strings.h"
#include "platform/canvas/input_field.h"
#include "platform/storage/settings.h"

namespace {

using namespace Quorrin::UI;

class Console : public ServicesTest {
 protected:
  void BeforeStart() override { Settings::Set("App.DebugConsole", "TRUE"); }

  void SetUp() override {
    ServicesTest::SetUp();
    TapObject("ShowConsole");
    // Clears start-up output, leaving the single empty line that the expectations below begin
    // with.
    Run("clear");
  }

  void Type(std::string text) {
    Input::Feed::Type(std::move(text));
    Frames();
  }

  void Run(std::string line) {
    Type(std::move(line));
    PressKey(Key::Return);
  }

  static std::vector<std::string> Lines() { return Split(TextOf("Output"), '\n'); }
};

TEST_F(Console, RunsATypedLineOnceAndSuggestsForAnUnknownOne) {
  Run(" echo a  b ");
  Run("HELP");
  // The echoed input keeps its outer spaces, while the command's result loses them and keeps the
  // inner ones. Command names are case-sensitive, but the suggestion ignores case.
  EXPECT_THAT(Lines(),
              ElementsAre("", "<color=#BBB>>  echo a  b </color>", "<b>a  b</b>", "<color=#BBB>> HELP</color>",
                          "<color=#FBB><b>'HELP' is not a recognised command, did you mean help.</b></color>"));
  EXPECT_TRUE(WasLogged("Console: a  b"));
  EXPECT_EQ(TakeErrors().size(), 1);

  TapObject("HideConsole");
  EXPECT_FALSE(FindObject("ConsolePanel"));
  EXPECT_TRUE(FindObject("ShowConsole"));
}

TEST_F(Console, TabCompletesTheSharedBeginningAndThenListsTheChoices) {
  ConsoleView::RegisterCommand("zoom_in", {});
  ConsoleView::RegisterCommand("Zoom_out", {});
  Type("ZO");
  // The typed part is drawn fully transparent, so that "om_" lines up behind the input.
  EXPECT_EQ(TextOf("Preview"), "<color=#0000>ZO</color>om_");
  PressKey(Key::Tab);
  EXPECT_EQ(FindComponent<InputField>()->GetText(), "zoom_");
  // Nothing more is shared after "zoom_", so this Tab lists the choices.
  PressKey(Key::Tab);
  EXPECT_THAT(Lines(), ElementsAre("", "<b>zoom_in</b>", "<b>Zoom_out</b>"));
}

TEST_F(Console, KeepsTheLastFortyLinesAcrossScenes) {
  ChangeScene();
  for (int line = 0; line < 45; ++line) Log::Warning("{}", line);
  ASSERT_EQ(Lines().size(), 40);
  // Of the messages 0 to 44, the last forty are 5 to 44.
  EXPECT_EQ(Lines().front(), "<color=#FFC>5</color>");
}

}  // namespace
