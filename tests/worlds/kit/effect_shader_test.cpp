#include "platform/graphics/picture.h"
#include "support/pixel_test.h"

namespace {

/// A square four units across at the origin, red above and blue below, wearing the kit's effect with these values.
class EffectShaderTest : public PixelTest {
 protected:
  void Show(std::string_view values) {
    Picture halves(40, 40, Pixel::From(Color::Parse("#3050ff").value()));
    halves.Paste(Picture(40, 20, Pixel::From(Color::Parse("#ff3050").value())), {0, 20});
    AddPicture("Kit/halves", halves);
    MakeFlatCamera();
    Make(fmt::format(R"({{"scale": [4, 4], "MeshRenderer": {{"mesh": "Quad",
        "material": {{"shader": "Playset/Kit/Effect", "texture": "Kit/halves"{}}}}}}})",
                     values));
  }
};

constexpr char kRed[] = "#ff3050", kBlue[] = "#3050ff", kWhite[] = "#ffffff";

TEST_F(EffectShaderTest, EachValueDoesWhatItSaysAndNothingAtItsDefault) {
  struct Case {
    const char* values;
    float x, y;
    const char* shown;
  };
  const Case cases[] = {
      {"", -1.5f, 1, kRed},
      {"", 1.5f, -1, kBlue},
      {"", 2.5f, 0, kWhite},
      // Tint: the glow lights red up to a pale yellow; the alpha fades it to the white behind.
      {R"(, "_Brightness": 1)", 0, 1, "#ffffa9"},
      {R"(, "_Alpha": 0)", 0, 1, kWhite},
      // Wipe: the left half is shown, then nothing is left of the dissolved picture.
      {R"(, "_Percentage": 0.5)", -1, 1, kRed},
      {R"(, "_Percentage": 0.5)", 1, 1, kWhite},
      {R"(, "_Range": 1)", 0, 1, kWhite},
      // Wave: the ripple brings blue up into the red half; the sway leans the top to the right.
      {R"(, "_Amplitude": 1)", 0, 0.6f, kBlue},
      {R"(, "_Amplitude": 0.5, "_InputTime": 0.1428, "_Ripple": 0, "_Sway": 1)", 2.5f, 1.8f, kRed},
      {R"(, "_Amplitude": 0.5, "_InputTime": 0.1428, "_Ripple": 0, "_Sway": 1)", -1.8f, 1.8f, kWhite},
      // Inflate: it grows beyond its square.
      {R"(, "_Expansion": 1)", 2.8f, 1, kRed},
  };
  for (const Case& test : cases) {
    Show(test.values);
    EXPECT_THAT(Shown(test.x, test.y), IsColor(test.shown, 3)) << test.values << " at " << test.x << ", " << test.y;
    for (const auto& root : Scenes::Active().Roots()) Destroy(root);
    Frames();
  }
}

}  // namespace
