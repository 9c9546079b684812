/*
 * Paints a stroke in the real program with a real mouse pointer and looks for it in the saved
 * picture. The app inside the test first shows where the controls are. The program then starts on
 * a copy of the same profile, and xdotool clicks at those places until the log or the saved file
 * shows the effect.
 */
#include <future>

#include "content/data/data_service.h"
#include "content/data/user_images.h"
#include "journey/app_test.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen.h"
#include "platform/runtime/application.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/preferences.h"
#include "profiles.h"
#include "x_display.h"

namespace {

constexpr Int2 kWindow{960, 540};
constexpr Vec2 kStrokeFrom{0.40f, 0.5f}, kStrokeTo{0.60f, 0.5f};

/// Works the real program through an X server. Places are fractions of the window, from its bottom left.
class RealWindowTest : public AppTest {
 protected:
  /// Where a control is in the offscreen rehearsal.
  Vec2 PlaceOf(const std::string& name) {
    Play("expect touchable " + name);
    // Dividing by the screen size makes the place independent of it: a centre at (1440, 270) on
    // 1920 × 1080 becomes (0.75, 0.25).
    return FindObject(name)->GetRectTransform()->WorldRect().Center() / Vec2(Screen::Size());
  }

  static std::string MoveTo(Vec2 place) {
    // X counts rows from the top, hence 1 - y: (0.75, 0.25) becomes 720 405 in the window of 960 ×
    // 540.
    return fmt::format("mousemove {:.0f} {:.0f} sleep 0.1", place.x * kWindow.x, (1 - place.y) * kWindow.y);
  }
  static std::string Click(Vec2 place) { return MoveTo(place) + " mousedown 1 sleep 0.1 mouseup 1"; }

  /// A busy machine may take any time to be ready, so input is repeated until it has had its effect.
  testing::AssertionResult RepeatUntil(const std::string& input, const std::function<bool()>& done) {
    // Input is sent at least once, as the effect is checked after it. A failing xdotool ends the
    // loop at once, while a missing effect only costs a try.
    for (int tries = 0; tries < 60; ++tries) {
      if (auto sent = Succeeds(fmt::format("DISPLAY={} xdotool {} sleep 1", display.Name(), input)); !sent) return sent;
      if (done()) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "No effect: " << input << "\n" << Log();
  }

  std::string Log() const {
    const Result<std::string> text = Files::ReadText(Profile() / "Log.txt");
    // Before the program has made its log there is nothing to read, which counts as no scene
    // reached.
    return text ? *text : "";
  }
  std::function<bool()> Reached(const std::string& scene) const {
    // The name is copied into the function, which may outlive the string passed in.
    return [=, this] { return Log().find("to " + scene) != std::string::npos; };
  }
  FilePath Profile() const { return scratch / "real"; }

  XDisplay display{kWindow};
};

TEST_F(RealWindowTest, AStrokeOfTheMouseEndsInTheSavedPicture) {
  Play("pref Ozzet.Tutorial.State 19 \n pref quorrin.colour_in_lines.shown_at_least_once 1");
  ASSERT_TRUE(Preferences::Save());
  // The preferences must be on disk by now, because the files are what is copied. Agree is tapped
  // only later, so the program still starts with that question.
  WriteProfile(ReadProfile(options.profile), Profile());

  const Vec2 agree = PlaceOf("Agree");
  Play("tap Agree \n expect scene SCN_MainMenu within 20");
  const Vec2 colour = PlaceOf("ColoringButton");
  Play("include open_pipkin.steps");
  const Vec2 red = PlaceOf("Swatch1"), save = PlaceOf("Save");
  const FilePath saved = Profile() / relative(Vantel::Data::DataServiceExtensions::GetFullUserImagePath(
                                                  std::string(Vantel::Data::kTutorialStickerID),
                                                  Vantel::Data::StickerImageType::UserColor),
                                              options.profile);

  // Succeeds blocks until the program ends, so it gets a thread of its own while the clicks are
  // sent.
  auto program = std::async(
      std::launch::async, Succeeds,
      fmt::format(
          "env -u SDL_VIDEODRIVER DISPLAY={} SDL_AUDIODRIVER=dummy timeout 240 '{}' --window {}x{} --profile '{}'",
          display.Name(), (Application::ProgramFolder() / "vantel").string(), kWindow.x, kWindow.y,
          Profile().string()));
  EXPECT_TRUE(RepeatUntil(Click(agree), Reached("SCN_MainMenu")));
  // The first page of the browser comes up under the button that opens it.
  EXPECT_TRUE(RepeatUntil(Click(colour), Reached("SCN_Painting")));
  const std::string stroke = fmt::format("{} mousedown 1 sleep 0.2 {} {} mouseup 1 sleep 0.3", MoveTo(kStrokeFrom),
                                         MoveTo((kStrokeFrom + kStrokeTo) / 2.0f), MoveTo(kStrokeTo));
  EXPECT_TRUE(
      RepeatUntil(fmt::format("sleep 1 {} {} {}", Click(red), stroke, Click(save)), [&] { return exists(saved); }));
  // Without this, get() below would wait until timeout ends the program, and report a failure.
  display.CloseWindows();
  ASSERT_TRUE(program.get());

  const Picture picture = *Picture::Decode(*Files::Read(saved));
  const auto isPaper = [&](Vec2 place) {
    const Int2 at(place * Vec2(picture.Size()));
    // White paper has a blue of 255, the red of the swatch only 0x6f = 111.
    return picture.At(at.x, at.y).b > 200;
  };
  EXPECT_FALSE(isPaper({0.45f, 0.5f}));
  EXPECT_FALSE(isPaper({0.55f, 0.5f}));
  EXPECT_TRUE(isPaper({0.5f, 0.3f}));
  EXPECT_TRUE(isPaper({0.5f, 0.7f}));
}

}  // namespace
