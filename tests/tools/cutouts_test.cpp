/*
 * Compiles small SVG drawings and checks the sprites, textures and templates that are cut from
 * their groups. BuildSvg writes the drawing as Art.svg and compiles it, and Output opens the
 * result, where a name such as "Art#outer" stands for one group. PictureOf crops a sprite out of
 * its texture, so the tests don't depend on its place there. Pictures count rows from the bottom,
 * while SVG counts from the top. The last test calls the atlas packer directly.
 */
#include "cutouts/atlas.h"
#include "platform/assets/asset_source.h"
#include "platform/graphics/cutout.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "tools/compiler_test.h"

namespace AssetCompiler {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class Cutouts : public CompilerTest {
 protected:
  std::string BuildSvg(std::string_view attributes, std::string_view content) const {
    Source("resources/Art.svg",
           fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, content));
    return Build();
  }

  /// The check leaves tiny pictures mounted, so this reads the output by itself.
  Shared<AssetLibrary> Output() const { return AssetLibrary::Create(std::make_shared<FolderSource>(Resource(""))); }

  Picture PictureOf(std::string_view path) const {
    const Shared<Sprite> sprite = Output()->Require<Sprite>(path);
    return sprite->GetTexture()->Pixels().Cropped(sprite->Layout().rect.Min(), sprite->PixelSize());
  }
};

TEST_F(Cutouts, AGroupIsDrawnAloneWithWhatItInheritsAndWithoutTheCutoutsInsideIt) {
  ASSERT_EQ(BuildSvg(R"(viewBox="-100 -50 400 300")", R"svg(
    <defs><g id="bar"><rect width="40" height="10"/></g></defs>
    <rect x="-100" y="-50" width="400" height="300" fill="green"/>
    <g fill="red" transform="translate(-80 -40) scale(2)">
      <g id="outer" data-border="1 2 3 4"><use href="#bar"/><g opacity="0.5"><use href="#bar" y="10"/></g>
        <g id="inner" data-resolution="2"><rect x="30" width="20" height="5" fill="blue"/></g></g></g>
    <g id="faint"><rect width="20" height="10" opacity="0.5"/></g>
    <g id="framed" transform="translate(200 100)" data-frame="0 0 64 32" data-texture=""><circle r="9" fill="blue"/></g>)svg"),
            "");

  const Picture outer = PictureOf("Art#outer");
  // Two bars of 40 by 10, one under the other, make 40 by 20, and the inherited scale of 2 doubles
  // that. The inner cutout reaches to x = 50 and would have made the picture 100 wide.
  EXPECT_EQ(outer.Size(), Int2(80, 40));
  EXPECT_EQ(outer.At(79, 39), kRed);
  // The lower bar is at half opacity, and row 0 is the bottom row.
  EXPECT_NEAR(outer.At(0, 0).a, 128, 1);
  EXPECT_EQ(Output()->Require<Sprite>("Art#outer")->Layout().border, Vec4(1, 2, 3, 4));

  // 20 by 5 units, times the inherited scale of 2 and the resolution of 2, give 80 by 20 pixels. A
  // margin of 2 on each side makes 84 by 24. The margin is blue with zero alpha, so that blending
  // at the edge brings in no other colour.
  Picture inner(84, 24, {0, 0, 255, 0});
  inner.Paste(Picture(80, 20, kBlue), {2, 2});
  EXPECT_EQ(PictureOf("Art#inner"), inner);
  // At resolution 2 a unit of the scene takes 200 pixels: 84 / 200 = 0.42 and 24 / 200 = 0.12.
  EXPECT_EQ(Output()->Require<Sprite>("Art#inner")->LocalRect().Size(), Vec2(0.42f, 0.12f));

  EXPECT_EQ(PictureOf("Art#faint").Size(), Int2(24, 14));

  const Picture framed = Output()->Require<Texture>("Art#framed")->Pixels();
  EXPECT_EQ(framed.Size(), Int2(64, 32));
  // The frame starts at the centre of the circle, so only a quarter of it shows, in the top left
  // corner.
  EXPECT_EQ(framed.At(0, 31), kBlue);
  EXPECT_EQ(framed.At(63, 0), (Pixel{0, 0, 255, 0}));
  // The bar has an id too, but it stands in `defs` and is there only to be used by others.
  EXPECT_FALSE(Output()->Contains<Sprite>("Art#bar"));
}

TEST_F(Cutouts, TheTemplatePutsTheDrawingTogetherAgain) {
  ASSERT_EQ(BuildSvg(R"(viewBox="0 0 1000 500" data-origin="500 500" data-pivot="bottom" data-template="")", R"svg(
    <g id="farm" data-z="3"><g id="mill" transform="translate(700 400)"><rect x="-50" y="-200" width="100" height="200"/>
      <g id="sails" transform="translate(0 -200)" data-pivot="0 0" data-z="2"><rect width="100" height="50"/></g>
    </g></g>)svg"),
            "");
  const std::unique_ptr<Scene> scene = Output()->Require<Template>("Art")->Build();
  const auto cutouts = scene->Roots().at(0)->GetComponentsInChildren<Cutout>(Inactive::Include);
  ASSERT_EQ(cutouts.size(), 2);
  const auto expectNear = [](Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 0.001f); };
  // Positions count from `data-origin` at 100 units to one, with y turned upwards: (700 - 500) /
  // 100 = 2 and (500 - 400) / 100 = 1. The depth of 3 comes from the farm group around it.
  expectNear(cutouts[0]->GetTransform()->Position(), {2, 1, 3});
  // The rectangle's left edge is at 650, which gives 1.5, and the margin of 2 pixels takes off
  // another 0.02.
  expectNear(cutouts[0]->WorldBounds().min, {1.48f, 0.98f, 3});
  // The sails keep their own depth of 2; it is not added to the 3 of the group around them.
  expectNear(cutouts[1]->GetTransform()->Position(), {2, 3, 2});
  expectNear(cutouts[1]->WorldBounds().min, {1.98f, 2.48f, 2});
}

TEST_F(Cutouts, AFileWithoutCutoutsIsOneSpriteOfItsViewBox) {
  ASSERT_EQ(BuildSvg(R"(viewBox="0 0 30 20" width="5cm")", R"(<rect width="100%" height="10" fill="red"/>)"), "");
  const Picture picture = PictureOf("Art");
  // The size comes from the view box, and the width of 5cm has no say in it. The red upper half
  // fills rows 10 to 19, so row 9 is the first empty one below it.
  EXPECT_EQ(picture.Size(), Int2(30, 20));
  EXPECT_EQ(picture.At(29, 10), kRed);
  EXPECT_EQ(picture.At(29, 9).a, 0);
}

TEST_F(Cutouts, MistakesNameTheFileAndTheGroup) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n<g>", "Art.svg: line 2"},
      {R"(<g id="a"/>)", "Art.svg: #a: nothing is drawn"},
      {R"(<g id="a"/><g id="a"/>)", "the id \"a\" is used twice"},
      {R"(<use href="#lost"/>)", "nothing has the id \"lost\""},
      {R"(<g id="a" data-pivto="top"/>)", "unknown attribute data-pivto"},
      {R"(<g id="a" data-pivot="1"><circle r="5"/></g>)", "#a: data-pivot=\"1\" should be 2 numbers"},
      {R"(<g id="a" data-border="6"><circle r="5"/></g>)", "#a: data-border is wider"},
      {R"(<g id="a"><rect width="5000" height="1"/></g>)", "#a: 5000 by 1 pixels"},
  };
  for (const auto& [content, problem] : cases)
    EXPECT_THAT(BuildSvg(R"(viewBox="0 0 9 9")", content), HasSubstr(problem));
}

TEST(Atlases, NoPictureIsOverwrittenWhenTheySpillOntoMoreSheets) {
  std::vector<Picture> pictures;
  // The sizes run from 170 by 920 to 2210 by 80, a mix of tall and wide, and each picture has a
  // colour of its own, so an overlap changes what is cropped below.
  for (std::uint8_t index = 1; index < 14; ++index) pictures.emplace_back(index * 170, 990 - index * 70, Pixel{index});
  std::vector<const Picture*> all;
  // The pointers are taken once the vector is full, because growing it would move the pictures.
  for (const Picture& picture : pictures) all.push_back(&picture);

  const Atlas atlas = Atlas::Pack(all);
  // With a single sheet the spilling would not be tested at all.
  EXPECT_GT(atlas.sheets.size(), 1);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const Atlas::Slot& slot = atlas.slots[index];
    EXPECT_TRUE(atlas.sheets[slot.sheet].Cropped(slot.corner, pictures[index].Size()) == pictures[index]) << index;
  }
}

}  // namespace
}  // namespace AssetCompiler
