#include "platform/graphics/projector.h"

#include "platform/graphics/material.h"
#include "platform/scene/transform.h"
#include "support/pixel_test.h"

namespace {

class ProjectorTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    MakeFlatCamera();
    // A blue wall at z = 1, and a projector before it that throws a red picture four units wide and two high.
    Make(R"({"position": [0, 0, 1], "scale": 30, "MeshRenderer": {"mesh": "Quad",
        "material": {"shader": "Unlit/Texture", "color": "#0000ff"}}})");
    projector = Make(R"({"position": [-3, 0, -4], "Projector": {"size": [4, 2], "distance": 4.9,
        "material": {"color": "#ff0000"}}})");
  }

  Ref<SceneObject> projector;
};

TEST_F(ProjectorTest, ThrowsItsPictureOntoTheSurfaceAheadWhereverItAims) {
  EXPECT_THAT(Shown(-1.2f, 0.8f), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-4.8f, -0.8f), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-0.8f, 0), IsColor("#0000ff"));
  EXPECT_THAT(Shown(-3, 1.2f), IsColor("#0000ff"));
  const Bounds bounds = projector->GetComponent<Projector>()->WorldBounds();
  EXPECT_NEAR(bounds.Center().z, 0.9f, 1e-4f);
  EXPECT_NEAR(bounds.Size().x, 4, 1e-4f);

  // Turned a quarter about its beam it stands upright; tilted, the beam lands higher up the wall.
  projector->GetTransform()->SetLocalEuler({0, 0, 90});
  EXPECT_THAT(Shown(-3, 1.8f), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-4.2f, 0), IsColor("#0000ff"));
  projector->GetTransform()->SetLocalEuler({-45, 0, 0});
  EXPECT_THAT(Shown(-3, 3.4f), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-3, 0), IsColor("#0000ff"));

  // Its object's scale leaves the decal's size alone.
  projector->GetTransform()->SetLocalEuler({});
  projector->GetTransform()->SetLocalScale(Vec3(3));
  EXPECT_THAT(Shown(-0.8f, 0), IsColor("#0000ff"));
}

TEST_F(ProjectorTest, BlendsOverTheSurfaceAndGoesWithItsObject) {
  projector->GetComponent<Projector>()->OwnMaterial()->SetMainColor(*Color::Parse("#ff000080"));
  EXPECT_THAT(Shown(-3, 0), IsColor("#7f0080", 3));
  projector->SetActive(false);
  EXPECT_THAT(Shown(-3, 0), IsColor("#0000ff"));
}

}  // namespace
