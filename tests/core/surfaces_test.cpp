/*
 * Renders components that choose a surface's lightmap or texture and checks the colour seen at a
 * point. Each test places two quads at x -4 and 4, so one picture shows both cases.
 */
#include "core/types.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"
#include "support/pixel_test.h"

namespace {

/// The components that choose what a surface shows.
class Surfaces : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    AddCoreTypes(Types());
    MakeFlatCamera();
  }
};

TEST_F(Surfaces, EachRendererOfATemplateIsLitByItsOwnPlaceInTheLightmap) {
  Picture light(8, 1, Pixel{255, 0, 0, 255});
  // The left half of the lightmap stays red and the right half becomes dark blue. Both quads use a
  // scale of 0.5, so offset 0 reads only the red half and offset 0.5 only the blue one.
  for (int x = 4; x < 8; ++x) light.At(x, 0) = {0, 0, 128, 255};
  AddPicture("Light", light);
  Make(R"({"TemplateLightmapData": {"_lightmaps": ["Light"], "_rendererInfos": [
             {"renderer": "Sunny", "lightmapOffsetScale": [0.5, 1, 0, 0]},
             {"renderer": "Shady", "lightmapOffsetScale": [0.5, 1, 0.5, 0]}]},
           "children": [{"scale": 4, "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Vantel/Lightmapped"}},
                         "copies": [{"name": "Sunny", "position": [-4, 0]}, {"name": "Shady", "position": [4, 0]}]}]})");
  EXPECT_THAT(Shown(-4, 0), IsColor("#ff0000"));
  EXPECT_THAT(Shown(4, 0), IsColor("#000080"));
}

TEST_F(Surfaces, OnlySimplifiedChineseHasATextureOfItsOwnAndASignKeepsTheOneItStartedWith) {
  AddPicture("Red", Picture(2, 2, Pixel{255, 0, 0, 255}));
  AddPicture("Blue", Picture(2, 2, Pixel{0, 0, 255, 255}));
  for (const auto& [language, x] : {std::pair("zh-CN", -4), {"zh-TW", 4}}) {
    Localisation::SetLanguage(language);
    Make(R"({"scale": 4, "MeshRenderer": {"mesh": "Quad", "material": "Unlit/Texture"},
             "SwitchMaterialTextureByLanguage": {"texture2Ds": ["Red", "Blue"]}})")
        ->GetTransform()
        ->SetPosition(Vec3(x, 0, 0));
    // The sign must start under its own language before the next round changes it. The first one
    // then stays red although the language is zh-TW by the time it is drawn.
    Frames();
  }
  EXPECT_THAT(Shown(-4, 0), IsColor("#ff0000"));
  EXPECT_THAT(Shown(4, 0), IsColor("#0000ff"));
}

}  // namespace
