/*
 * Draws quads, copies and sprites into render targets and compares what is read back. A painter is
 * opened on a target, given a material and then quads, placed by fractions of the target. Quads
 * are gathered into batches, so several tests also count draw calls, and they read the target
 * first so that waiting quads have been drawn. Shaders are checked both as text and by what they
 * paint.
 */
#include "platform/graphics/painter.h"

#include <thread>

#include "platform/graphics/material.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"
#include "platform/math/random.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "support/pixel_test.h"

namespace {

using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class PainterTest : public PixelTest {
 protected:
  /// The whole target after one quad with the material, over grey.
  Picture Painted(const Material& material, const Color& color = kWhite) {
    Painter painter(target);
    painter.Clear({0.5f, 0.5f, 0.5f, 1});
    painter.Use(material);
    painter.Quad({0, 0, 1, 1}, color);
    // The painter is still open here, so reading has to include the quads it has not yet sent.
    return target->Read();
  }

  const Shared<RenderTarget> target = RenderTarget::Create(64, 64);
};

TEST_F(PainterTest, CopiesAreExactAndUpright) {
  Picture noise(64, 64);
  RandomSource random(1);
  for (Pixel& pixel : noise.Pixels()) pixel = Pixel::From({random.Value(), random.Value(), random.Value(), 1});
  const Shared<Texture> texture = Texture::Create(noise);
  const Shared<RenderTarget> other = RenderTarget::Create(64, 64);

  Painter::Copy(texture, target);
  // With the first copy this makes 11, an odd number, so a copy that turned the picture over would
  // leave it upside down. Any loss of precision would show in the noise as well.
  for (int round = 0; round < 5; ++round) {
    Painter::Copy(target, other);
    Painter::Copy(other, target);
  }
  EXPECT_EQ(target->Read(), noise);
  bool refused = false;
  std::thread([&] {
    // An exception that left the thread would end the program, so it is caught inside. `join`
    // comes before `refused` is read, so the plain bool needs no lock.
    try {
      texture->Pixels();
    } catch (const std::logic_error&) {
      refused = true;
    }
  }).join();
  EXPECT_TRUE(refused) << "another thread cannot read it back, and is told so";
  EXPECT_EQ(texture->Pixels(), noise) << "read back after main memory let go";

  Painter::Copy(Texture::Create(Picture(2, 2, {200, 100, 0, 128})), target);
  EXPECT_THAT(target->Pixels().At(9, 9), IsColor("#c8640080", 2)) << "a copy replaces, and does not blend";
}

TEST_F(PainterTest, QuadsShareABatchAndKeepTheValuesTheyWereDrawnWith) {
  const Shared<Material> material = Material::Create("Unlit");
  const std::uint64_t before = Painter::DrawCalls();
  Painter painter(target);
  material->SetMainColor(kRed);
  for (int count = 0; count < 20'000; ++count) {
    // The copy is destroyed at the end of this line, before its quad is drawn, so the painter must
    // have taken what it needs from it.
    painter.Use(*material->Copy());
    painter.Quad({0, 0, 0.1f, 0.1f});
  }
  material->SetMainColor(kBlue);
  painter.Use(*material);
  painter.Quad({0.5f, 0.5f, 0.5f, 0.5f});

  const Picture picture = target->Read();
  // 20,001 quads in two calls show that a new copy of a material does not begin a new batch.
  // Changing the material to blue later leaves the red quads as they were.
  EXPECT_EQ(Painter::DrawCalls() - before, 2);
  EXPECT_THAT(picture.At(2, 2), IsColor("#ff0000"));
  EXPECT_THAT(picture.At(60, 60), IsColor("#0000ff"));
  EXPECT_THAT(picture.At(60, 2), IsColor("#00000000"));
}

TEST_F(PainterTest, TheClipOutlivesAnInnerPainter) {
  Painter painter(target);
  // The clip is in pixels, while the quad below covers the whole target. The copy in between must
  // neither be clipped by it nor remove it.
  painter.SetClip(Rect{10, 20, 5, 5});
  const Shared<RenderTarget> other = RenderTarget::Create(64, 64);
  Painter::Copy(Texture::White(), other);
  painter.Use(Material::Default());
  painter.Quad({0, 0, 1, 1}, kRed);

  Picture expected(64, 64);
  expected.Paste(Picture(5, 5, Pixel::From(kRed)), {10, 20});
  EXPECT_EQ(target->Read(), expected);
  EXPECT_THAT(other->Read().At(0, 0), IsColor("#ffffff"));
}

TEST_F(PainterTest, Blends) {
  // Red at half alpha lies over mid-grey. Alpha gives 0.5 + 0.25 = 0.75 in red and 0.25 in the
  // others. Add gives 0.5 + 0.5 in red, and Multiply halves the grey only in green and blue.
  // Opaque ignores the alpha, and Replace stores it.
  const std::pair<Blend, const char*> cases[] = {{Blend::Alpha, "#c04040"},
                                                 {Blend::Opaque, "#ff0000"},
                                                 {Blend::Add, "#ff8080"},
                                                 {Blend::Multiply, "#804040"},
                                                 {Blend::Replace, "#ff000080"}};
  for (const auto& [blend, expected] : cases) {
    Material material = Material::Default();
    material.blend = blend;
    EXPECT_THAT(Painted(material, kRed.WithAlpha(0.5f)).At(5, 5), IsColor(expected)) << static_cast<int>(blend);
  }
}

TEST_F(PainterTest, AShaderReadsItsDefaultsItsMaterialAndATiledSecondTexture) {
  Picture halves(2, 1, Pixel::From(kRed));
  halves.At(1, 0) = Pixel::From(kBlue);
  AddPicture("Halves", halves);
  AddResource("Pattern.shader", R"(
    uniform sampler2D _PatternTex = nearest;
    uniform sampler2D _Over = clear;
    uniform float _Green = 0.5;  // A comment.
    vec4 Shade() {
      return Sample(_PatternTex, Tiled(uv1, _PatternTex_ST)) + vec4(0, _Green + Sample(_Over, uv).a, 0, 0);
    })");
  AddResource("Pattern.material", R"({"shader": "Pattern", "_PatternTex": "Halves", "_Unused": [1, 2]})");
  const Shared<Material> material = Resources().Load<Material>("Pattern");
  EXPECT_EQ(material->GetFloat("_Green"), 0.5f);
  EXPECT_EQ(material->GetVector("_Unused"), Vec4(1, 2, 0, 0));
  // Pixel 31 of 64 is still in the left, red half. `_Over` is clear by default and adds nothing to
  // the green of 0.5.
  EXPECT_THAT(Painted(*material).At(31, 5), IsColor("#ff8000"));

  material->SetTextureScale("_PatternTex", {2, 2});
  material->SetFloat("_Green", 0);
  // Tiled twice, pixel 31 falls near 0.98 of the picture, which is blue, and pixel 32 falls just
  // past 1 and wraps round to red.
  EXPECT_THAT(Painted(*material).At(31, 5), IsColor("#0000ff"));
  EXPECT_THAT(Painted(*material).At(32, 5), IsColor("#ff0000"));
}

TEST_F(PainterTest, BadShadersSayWhere) {
  EXPECT_THAT(Shader::Parse("a", "\n#pragma blend Sideways").Error(), HasSubstr("line 2"));
  EXPECT_THAT(Shader::Parse("a", "uniform float _A = soon;").Error(), HasSubstr("_A"));
  EXPECT_THAT(Shader::Parse("a", "uniform float _A, _B;").Error(), HasSubstr("line 1"));
  EXPECT_THAT(Shader::Parse("a", "").Error(), HasSubstr("Shade"));

  const Material broken(*Shader::Parse("Broken", "\n\nvec4 Shade() { return nonsense; }"));
  Painted(broken);
  EXPECT_THAT(Painted(broken).At(5, 5), IsColor("#ff00ff"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(HasSubstr("Broken"), HasSubstr("0:3("))));
}

TEST_F(PainterTest, EveryShaderOfTheAppCompiles) {
  for (const char* name : {"Unlit", "UI/Default", "Unlit/Texture", "Toon", "Dot", "Square", "Copy", "Outline"}) {
    EXPECT_EQ(Shader::Stock(name)->Check().Error(), "") << name;
  }
  // The folder is found from the program's own place. If it is missing the iterator throws, so the
  // test cannot pass by finding nothing there.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Application::ProgramFolder() / "../../assets")) {
    if (entry.path().extension() != ".shader") continue;
    EXPECT_EQ((*Shader::Parse(entry.path(), *Files::ReadText(entry.path())))->Check().Error(), "") << entry.path();
  }
}

TEST_F(PainterTest, ASmallDrawingOfAFinePictureIsItsMean) {
  Picture stripes(512, 512, Pixel::From(kBlack));
  // Two of every eight columns are white, so the mean is a quarter of 255, or 0x40. The target is
  // eight times smaller, and picking single pixels would give black or white.
  for (int x = 0; x < 512; x += 8) stripes.Paste(Picture(2, 512, Pixel::From(kWhite)), {x, 0});
  Painter::Copy(Texture::Create(stripes), target);
  EXPECT_THAT(target->Read().At(20, 20), IsColor("#404040", 2));
}

TEST_F(PainterTest, ASmallDrawingReadsOneMipmapLevelAndLeavesTheRestOfTheTextureAlone) {
  const Shared<Texture> texture = Texture::Create(Picture(512, 512, Pixel::From(kRed)));
  const Shared<RenderTarget> large = RenderTarget::Create(512, 512);
  const auto drawSmall = [&] {
    Painter painter(large);
    painter.Use(Material::Default(), texture);
    // An eighth of 512 is 64 pixels, so the texture is shrunk eight times.
    painter.Quad({0, 0, 0.125f, 0.125f});
  };
  // Drawing once before the write makes sure that smaller levels already exist and would show red
  // if they were left stale.
  drawSmall();
  EXPECT_THAT(large->Read().At(32, 32), IsColor("#ff0000"));

  Picture stripes(512, 512, Pixel::From(kBlack));
  for (int x = 0; x < 512; x += 8) stripes.Paste(Picture(2, 512, Pixel::From(kWhite)), {x, 0});
  texture->Write(stripes);
  drawSmall();
  EXPECT_THAT(large->Read().At(32, 32), IsColor("#404040", 2)) << "its mipmaps follow what is written";
  {
    Painter painter(large);
    painter.Use(Material::Default(), texture);
    painter.Quad({0, 0, 0.125f, 0.125f});
    // The full-size quad follows a small one with the same texture in the same painter, and it
    // must not be drawn from the small one's level.
    painter.Quad({0, 0, 1, 1});
  }
  EXPECT_TRUE(large->Read() == stripes) << "drawn at its size, it reads its own pixels";
}

TEST_F(PainterTest, ATracedSpriteLooksLikeItsWholeRectangle) {
  // A disc with a gradient, a bar across it and a hole in it.
  Picture art(600, 500);
  for (int y = 0; y < art.Height(); ++y) {
    for (int x = 0; x < art.Width(); ++x) {
      const float radius = glm::distance(Vec2(x, y), Vec2(300, 250));
      const Color fill = std::abs(x - y) < 4 ? kBlack : Lerp(kRed, kBlue, y / 500.0f);
      // The two factors fade over one pixel each, at the outer radius of 245 and around the hole
      // of 60.
      art.At(x, y) = Pixel::From(fill.WithAlpha(Clamp01(245 - radius) * Clamp01(radius - 60)));
    }
  }
  AddPicture("Atlas", art);
  const SpriteLayout layout{.rect = {0, 0, 600, 500}, .pixelsPerUnit = 700, .mesh = SpriteMesh::Trace(art)};
  const Bytes file = Sprite::Encode("Atlas", layout);
  AddResource("Disc.sprite", AsText(file));
  EXPECT_GT(layout.mesh.plain.area, layout.mesh.detailed.area);
  // The ring fills about 59% of the rectangle, so a close outline stays below three quarters of
  // it.
  EXPECT_LT(layout.mesh.plain.area + layout.mesh.detailed.area, 600 * 500 * 0.75f);

  const Shared<RenderTarget> large = RenderTarget::Create(900, 900);
  const auto draw = [&](const Sprite& sprite) {
    Painter painter(large);
    painter.Clear(kWhite);
    // Turning, enlarging and fading the sprite would bring out seams or doubled pixels where the
    // parts of the mesh meet.
    painter.DrawSprite(sprite, Compose({0.5f, 0.5f, 0}, FromEuler({0, 0, 17}), Vec3(1)), {1, 1, 1, 0.8f},
                       Material::Default());
    return large->Read();
  };
  const Shared<Sprite> sprite = Resources().Load<Sprite>("Disc");
  const std::uint64_t before = Painter::DrawCalls();
  const Picture traced = draw(*sprite);
  EXPECT_EQ(Painter::DrawCalls() - before, 2) << "a plain batch and a detailed one";
  // The same texture, centre and scale without the traced mesh, so the two pictures may differ
  // only by rounding.
  const Picture whole = draw(*Sprite::Create(sprite->GetTexture(), {0.5f, 0.5f}, 700));

  int worst = 0;
  for (size_t index = 0; index < whole.Pixels().size(); ++index) {
    const Pixel a = whole.Pixels()[index], b = traced.Pixels()[index];
    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  EXPECT_LE(worst, 4);

  // A file cut short by nine bytes gives no sprite and one reported error, and nothing is thrown.
  AddResource("Short.sprite", AsText(file).substr(0, file.size() - 9));
  EXPECT_FALSE(Resources().Load<Sprite>("Short"));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(PainterTest, AWindowOfAnotherShapeGetsBars) {
  // The width decides here: 1000 / 1920 of 1080 is 562.5, rounded to 563, and the rest is split
  // into bars. In the wider window below the height decides, with a quarter of each side.
  EXPECT_EQ(Window::Fit({1920, 1080}, {1000, 1000}), (Rect{0, 218, 1000, 563}));
  EXPECT_EQ(Window::Fit({1920, 1080}, {1000, 270}), (Rect{260, 0, 480, 270}));
  // Fractions count down from the top and screen points up from the bottom, so 0.1 of a height of
  // 100 is 90.
  EXPECT_EQ(Window::FractionToScreen({0.25f, 0.1f}), Vec2(50, 90));
}

}  // namespace
