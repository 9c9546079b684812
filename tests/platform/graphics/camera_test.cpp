/*
 * Draws small scenes through a flat camera and checks the pixels, the number of draw calls or the
 * events that result. `Square` and `Make` put objects into the scene. `Shown` and
 * `Graphics::Capture` draw the world as it stands, whereas `DrawFrame` and `runtime->Step` also
 * advance its components. The camera made in `SetUp` is the main one, and tests tilt it, change
 * its projection or add a second camera beside it.
 */
#include "platform/graphics/camera.h"

#include <GLES3/gl3.h>

#include "platform/graphics/cutout.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"
#include "platform/scene/schema.h"
#include "support/pixel_test.h"

namespace {

/// Turns its cut-out red as it starts, and then green, blue and red again on its updates.
struct Recolouring final : Component {
  static void Describe(Schema<Recolouring>&) {}
  void Start() override { GetComponent<Cutout>()->color = *Color::Parse("#ff0000"); }
  void Update() override {
    // `Start` leaves the cut-out red, so the first update gives green, the second blue, the third
    // red and the fourth green again.
    static constexpr std::array kColours{"#00ff00", "#0000ff", "#ff0000"};
    GetComponent<Cutout>()->color = *Color::Parse(kColours[updates++ % kColours.size()]);
  }
  size_t updates = 0;
};

/// What the last frame left on the screen, where `PixelTest::Shown` draws anew.
Pixel OnScreen(int x, int y) {
  // The screen may lie between bars inside the window, so its corner is added to the point.
  // Framebuffer 0 is the window itself, and it stays bound for reading afterwards.
  const Rect area = Window::ScreenArea();
  Pixel pixel;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(area.x + x, area.y + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

class CameraTest : public PixelTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, and the type and the picture must be known before a test adds
    // the component or names the sprite.
    PixelTest::SetUp();
    Types().Add<Recolouring>();
    AddPicture("Square", Picture(400, 400, Pixel::From(kWhite)));
    camera = MakeFlatCamera()->GetComponent<Camera>();
  }

  /// A square four units across.
  Ref<Cutout> Square(std::string_view color, Vec3 at = {}) {
    // Doubled braces come out of the format as single ones, leaving one placeholder for the
    // colour. The picture is 400 pixels wide, so a unit is 100 of its pixels.
    const Ref<SceneObject> object = Make(fmt::format(R"({{"Cutout": {{"sprite": "Square", "color": "{}"}}}})", color));
    object->GetTransform()->SetPosition(at);
    return object->GetComponent<Cutout>();
  }

  Ref<Camera> camera;
};

TEST_F(CameraTest, ScreenPointsAgreeWithWhatIsDrawn) {
  camera->GetTransform()->SetEuler({12, -8, 0});
  const Vec3 point(1, -1, 2);
  // At 0.15 of its size the square is 0.6 units across, so a small error in the projection would
  // miss it.
  Square("#ff0000", point)->GetTransform()->SetLocalScale(Vec3(0.15f));
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_THAT(Graphics::Capture().At(screen.x, screen.y), IsColor("#ff0000"));
    // The screen point keeps its depth, which is what lets it be turned back into one point of the
    // world.
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);
    const Ray ray = camera->ScreenRay(screen);
    // Going along the ray by the plain distance reaches the point only if the ray's direction has
    // length one.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
  }
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, CutoutsSortByDepthThenOrderThenMakingUnderATiltedCamera) {
  // The tilt puts the two squares at different distances from the camera although both have z = 0.
  // They must still count as equally deep, or their order of making would not decide.
  camera->GetTransform()->SetEuler({5, 0, 0});
  const Ref<Cutout> first = Square("#ff0000", {0, 0.5f, 0});
  const Ref<Cutout> second = Square("#00ff00", {0, -0.5f, 0});
  // Order is compared only between equal depths, so even 9 does not bring this farther square to
  // the front.
  Square("#0000ff", {0, 0, 1})->order = 9;
  // Switching a cut-out off and on does not make it the newest: `second` still covers it.
  first->SetEnabled(false);
  first->SetEnabled(true);
  EXPECT_THAT(Shown(0, 1), IsColor("#00ff00"));
  first->order = 1;
  EXPECT_THAT(Shown(0, 1), IsColor("#ff0000"));
  // The offset adds to the depth: 0 + 2 is farther than 1, so both squares fall behind the blue
  // one.
  first->sortOffset = second->sortOffset = 2;
  EXPECT_THAT(Shown(0, 1), IsColor("#0000ff"));
}

TEST_F(CameraTest, HundredsOfCutoutsOfOneAtlasAreOneBatch) {
  // Each square has its own depth, so the batch has to hold them in sorted order.
  for (int index = 0; index < 300; ++index) Square("#ff0000", {index % 20 - 10, index % 7, index});
  const std::uint64_t before = Painter::DrawCalls();
  DrawFrame();
  EXPECT_EQ(Painter::DrawCalls() - before, 1);
}

TEST_F(CameraTest, AnEnlargedCutoutHasNoDarkFringeAndFlipsAboutItsPivot) {
  Picture half(4, 4);
  half.Paste(Picture(2, 4, {255, 255, 0, 255}), {});
  AddPicture("Half", half);
  // Four pixels at 100 to the unit, scaled by 200, are 8 units across, or 2 units for each pixel.
  // The flip moves yellow from the left half to the right.
  const Ref<SceneObject> object = Make(R"({"scale": 200, "Cutout": {"sprite": "Half", "flipX": true}})");
  EXPECT_THAT(Shown(3, 0), IsColor("#ffff00"));
  // Midway between yellow and clear, half-covering yellow over white gives #ffff80. If the black
  // of the clear pixels were mixed in, it would be about #bfbf80.
  EXPECT_THAT(Shown(0, 0), IsColor("#ffff80", 10));
  EXPECT_THAT(Shown(-3, 0), IsColor("#ffffff"));
}

TEST_F(CameraTest, SolidsHideCutoutsPixelByPixelAndFaceOutwardsWhenMirrored) {
  Square("#00ff00")->GetTransform()->SetLocalScale({4, 1, 1});
  // The wall is turned about the upright axis and cuts through the green square at x = 0. Its
  // right half is nearer and its left half farther, so no order of whole objects could give both
  // colours.
  const Ref<SceneObject> wall = Make(R"({"rotation": [0, 45, 0], "scale": 8, "MeshRenderer":
      {"mesh": "Quad", "material": {"shader": "Unlit/Texture", "color": "#ff0000"}}})");
  EXPECT_THAT(Shown(1, 0), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-1, 0), IsColor("#00ff00"));

  // A negative scale reverses the winding of the triangles. The wall must still show its front,
  // and likewise when the projection is mirrored below, which also swaps left and right.
  wall->GetTransform()->SetLocalScale({-8, 8, 8});
  EXPECT_THAT(Shown(1, 0), IsColor("#ff0000"));
  camera->SetProjection(camera->Projection() * Compose({}, {}, {-1, 1, 1}));
  EXPECT_THAT(Shown(-1, 0), IsColor("#ff0000"));
  wall->GetTransform()->SetLocalEuler({0, 180, 0});
  // The green band reaches only from y = -2 to 2, so this point shows the wall or the background.
  EXPECT_THAT(Shown(0, 3), IsColor("#ffffff")) << "its back is not drawn";
}

TEST_F(CameraTest, AFlatOneSidedPartThatTurnsItsBackIsNotSent) {
  // The clear outline colour keeps an edge pass from adding to the count of draw calls.
  const Ref<MeshRenderer> wall = Make(R"({"rotation": [0, 180, 0], "scale": 8, "MeshRenderer": {"mesh": "Quad",
      "outlineColor": "#00000000", "material": {"shader": "Unlit/Texture", "color": "#ff0000"}}})")
                                     ->GetComponent<MeshRenderer>();
  const auto drawCalls = [&] {
    const std::uint64_t before = Painter::DrawCalls();
    DrawFrame();
    return Painter::DrawCalls() - before;
  };
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    // A flat part seen from behind has nothing to show, so it costs no draw call until its
    // material is two-sided.
    wall->OwnMaterial()->twoSided = false;
    EXPECT_EQ(drawCalls(), 0) << orthographic;
    wall->OwnMaterial()->twoSided = true;
    EXPECT_EQ(drawCalls(), 1) << orthographic;
    EXPECT_THAT(Shown(0, 0), IsColor("#ff0000"));
  }
}

TEST_F(CameraTest, APartIsFlatOnlyWhenAllItsTrianglesLieInOnePlane) {
  const std::optional<Plane> quad = Mesh::Stock("Quad")->FlatSide(0);
  ASSERT_TRUE(quad);
  EXPECT_NEAR(quad->normal.z, -1, 1e-6f) << "towards whoever sees it";
  for (const char* name : {"Box", "Sphere"}) EXPECT_FALSE(Mesh::Stock(name)->FlatSide(0)) << name;

  // The second sub-mesh has two triangles with the same normal, at z = 0 and z = 1. Comparing
  // normals alone would take it for flat, and then hiding it by one plane would be wrong.
  MeshData layers{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}},
                  .subMeshes = {{0, 1, 2}, {0, 1, 2, 3, 4, 5}}};
  const Shared<Mesh> mesh = Mesh::Create(std::move(layers));
  EXPECT_TRUE(mesh->FlatSide(0));
  EXPECT_FALSE(mesh->FlatSide(1)) << "parallel, but apart";
}

TEST_F(CameraTest, StockMeshesAndTheirStandInsAreClosedAndFaceOutwards) {
  for (const char* name : {"Box", "Sphere", "Cylinder", "Capsule", "Cone"}) {
    // Drawn smaller, a round one is simpler each time.
    const bool round = Mesh::Stock(name)->HasStandIn();
    size_t finer = std::numeric_limits<size_t>::max();
    for (const float pixels : {1000.0f, 100.0f, 40.0f, 10.0f}) {
      Mesh& mesh = Mesh::Stock(name)->ForPixelsAcross(pixels);
      EXPECT_NEAR(mesh.LocalBounds().Size().x, 1, 1e-4f) << name;
      for (const Mesh::Edge& edge : mesh.Edges()) {
        // These solids are convex and centred on the origin, so an outward normal points the same
        // way as any position on its face, and the product is positive.
        for (const Vec3& normal : edge.normals)
          ASSERT_GT(glm::dot(normal, mesh.Data().positions[edge.from]), 0) << name;
      }
      const size_t triangles = mesh.Data().subMeshes[0].size() / 3;
      if (round) {
        EXPECT_LT(triangles, finer) << name << " at " << pixels << " pixels";
      }
      finer = triangles;
    }
  }
}

TEST_F(CameraTest, ASolidHasASmoothEdgeOrAnInkOutline) {
  const Ref<MeshRenderer> ball = Make(R"({"scale": 8, "MeshRenderer":
      {"mesh": "Sphere", "material": {"shader": "Unlit/Texture", "color": "#000000"}}})")
                                     ->GetComponent<MeshRenderer>();
  const Picture smooth = Graphics::Capture();
  // Black on white gives in-between greys only where the rim is smoothed.
  EXPECT_GT(std::ranges::count_if(smooth.Pixels(), [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; }), 150);

  ball->outline = 0.6f;
  // The ball's radius is 4, and the outline of 0.6 lies half on either side of it, from 3.7 to
  // 4.3. At 3.4 the ball keeps its own colour.
  for (const float x : {-4.15f, -3.85f, 3.85f, 4.15f}) EXPECT_THAT(Shown(x, 0), IsColor("#2b2140")) << x;
  EXPECT_THAT(Shown(3.4f, 0), IsColor("#000000"));
}

TEST_F(CameraTest, TheEdgesOfNeighbouringSolidsAreOneBatch) {
  for (const float x : {-6.0f, 0.0f, 6.0f}) {
    // The squares are 4 wide and 6 apart, so they do not touch, and their edges still share one
    // draw call.
    Make(
        R"({"scale": 4, "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit/Texture", "color": "#000000"}}})")
        ->GetTransform()
        ->SetPosition({x, 0, 0});
  }
  const std::uint64_t before = Painter::DrawCalls();
  DrawFrame();
  EXPECT_EQ(Painter::DrawCalls() - before, 4) << "three solids, and their edges";
  const Picture shown = Graphics::Capture();
  EXPECT_GT(std::ranges::count_if(shown.Pixels(), [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; }), 300);
}

TEST_F(CameraTest, SubMeshesTakeTheirSlotsAndWrittenMeshesAreChecked) {
  const Ref<MeshRenderer> renderer =
      Make(R"({"MeshRenderer": {"materials": [{"color": "#ff0000"}, {"color": "#0000ff"}],
      "mesh": {"vertices": [[-4, 4], [4, 4], [4, -4], [-4, -4]]}}})")
          ->GetComponent<MeshRenderer>();
  MeshData data = renderer->mesh->Data();
  // The four written corners are held as two triangles with three vertices each, so 3, 4 and 5 are
  // the second triangle. The first covers the upper right and takes the first material.
  data.subMeshes = {{0, 1, 2}, {3, 4, 5}};
  AddResource("Two.mesh", AsText(Mesh::Encode(data)));
  renderer->mesh = Resources().Load<Mesh>("Two");
  EXPECT_THAT(Shown(2, 2), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-2, -2), IsColor("#0000ff"));

  // A face that names a vertex beyond the list is refused, and so is a misspelt material key.
  EXPECT_ANY_THROW(Make(R"({"MeshRenderer": {"mesh": {"vertices": [[0, 0]], "faces": [[0, 1, 2]]}}})"));
  EXPECT_ANY_THROW(Make(R"({"MeshRenderer": {"material": {"colour": "#ff0000"}}})"));
}

TEST_F(CameraTest, OwnCopiesAndBlocksLeaveTheSharedMaterialAlone) {
  const Shared<Material> shared = Material::Create("Unlit");
  const std::array squares{Square("#ffffff", {-5, 0, 0}), Square("#ffffff"), Square("#ffffff", {5, 0, 0})};
  for (const Ref<Cutout>& square : squares) square->SetMaterial(shared);
  squares[0]->OwnMaterial()->SetMainColor({1, 0, 0, 1});
  squares[2]->Properties().SetColor(kColorId, {0, 0, 1, 1});
  // The shared material changes last, so the middle square turns green. The first keeps its own
  // copy, and the third shares the material but lays its own colour over it.
  shared->SetMainColor({0, 1, 0, 1});

  EXPECT_EQ(squares[0]->OwnMaterial(), squares[0]->OwnMaterial());
  EXPECT_THAT(Shown(-5, 0), IsColor("#ff0000"));
  EXPECT_THAT(Shown(0, 0), IsColor("#00ff00"));
  EXPECT_THAT(Shown(5, 0), IsColor("#0000ff"));
}

TEST_F(CameraTest, AShaderDisplacesACutoutInItsOwnSpace) {
  AddResource("Grow.shader", R"(
    #pragma vertex
    vec3 Displace(vec3 position) { return position * 0.5; }
    #pragma fragment
    vec4 Shade() { return Texel() * vec4(step(0.0, localPosition.x), 0, 0, 1); })");
  // The square spans x from 4 to 8. Halved about its own centre it spans 5 to 7, black left of 6
  // and red right of it, so 7.5 shows background. Halving in world space would have moved it
  // towards the origin instead.
  Square("#ffffff", {6, 0, 0})->SetMaterial(Material::Create("Grow"));
  EXPECT_THAT(Shown(5.5f, 0), IsColor("#000000"));
  EXPECT_THAT(Shown(6.5f, 0), IsColor("#ff0000"));
  EXPECT_THAT(Shown(7.5f, 0), IsColor("#ffffff"));
}

TEST_F(CameraTest, ASecondCameraDrawsItsLayerIntoATargetOrOverTheFirst) {
  Square("#ff0000", {0, 0, 5})->Object()->SetLayer(3);
  const Ref<Cutout> near = Square("#0000ff");
  const Ref<Camera> second = MakeFlatCamera()->GetComponent<Camera>();
  second->cullingMask = LayerMask::Of(3);
  // Without a background the second camera keeps what is already drawn, so its red square covers
  // the nearer blue one. With order -1 it draws first, and the main camera then paints over it.
  second->background.reset();
  EXPECT_THAT(Shown(0, 0), IsColor("#ff0000"));
  second->order = -1;
  EXPECT_THAT(Shown(0, 0), IsColor("#0000ff"));

  second->order = 1;
  second->target = RenderTarget::Create(32, 32);
  Make(R"({"position": [7, 0], "scale": 4, "MeshRenderer": {"mesh": "Quad", "material": "Unlit"}})")
      ->GetComponent<Renderer>()
      ->OwnMaterial()
      ->SetMainTexture(second->target);
  EXPECT_THAT(Shown(7, 0), IsColor("#ff0000"));
}

TEST_F(CameraTest, TheScreenIsAFrameBehindTheWorldButShowsNothingUnstarted) {
  DrawFrame();
  Square("#ffffff")->Object()->AddComponent<Recolouring>();
  DrawFrame();
  EXPECT_THAT(OnScreen(100, 50), IsColor("#00ff00")) << "a component that had yet to start waits for its first step";
  DrawFrame();
  // The world is already blue by now, but the screen still shows the frame before. `Shown` draws
  // afresh and so sees blue.
  EXPECT_THAT(OnScreen(100, 50), IsColor("#00ff00"));
  EXPECT_THAT(Shown(0, 0), IsColor("#0000ff"));
  // This undrawn step turns the square red, and the next one turns it green. Nothing was prepared
  // from the red state, so the screen shows green at once.
  runtime->Step(Runtime::kFrameTime, Runtime::Drawing::Skip);
  DrawFrame();
  EXPECT_THAT(OnScreen(100, 50), IsColor("#00ff00")) << "after a step that was not drawn, the step draws its own";
}

TEST_F(CameraTest, ReportsAreTheSameWhetherOrNotFramesAreDrawn) {
  for (const Runtime::Drawing drawing : {Runtime::Drawing::Skip, Runtime::Drawing::Draw}) {
    std::string heard;
    const Ref<Cutout> square = Square("#ff0000");
    square->becameVisible.Add({this, [&] { heard += "+"; }});
    square->becameInvisible.Add({this, [&] { heard += "-"; }});
    camera->rendered.Add({this, [&] { heard += "."; }});
    // The square reaches 2 units to either side. At 11 its left edge, 9, is still in view, and at
    // 13 its edge, 11, is not. The steps give "+.", ".", "-." and "+.", and switching it off gives
    // the last "-".
    for (const float x : {0, 11, 13, 0}) {
      square->GetTransform()->SetPosition({x, 0, 0});
      runtime->Step(Runtime::kFrameTime, drawing);
      // A capture draws as well, but it must not be reported as a rendered frame.
      Graphics::Capture();
    }
    square->Object()->SetActive(false);
    // The camera outlives `heard`, which its listener holds by reference, so the listener has to
    // go before the round ends.
    camera->rendered.Clear();
    EXPECT_EQ(heard, "+..-.+.-");
  }
}

TEST_F(CameraTest, AScreenSmallerThanItsWindowIsShownScaledBetweenBars) {
  Square("#ff0000", {0, 3, 0});
  DrawFrame();
  Screen::SetSize({50, 50});
  // The 50 by 50 screen is doubled to fill the window's height of 100 and sits between bars 50
  // wide. So x is (75 - 50) / 2 = 12.5, and the window's top, y = 0, is the screen's 50.
  EXPECT_EQ(Window::ToScreen({75, 0}), Vec2(12.5f, 50));
  const Picture picture = Graphics::Capture();
  ASSERT_EQ(picture.Size(), Int2(50, 50));
  EXPECT_THAT(picture.At(25, 40), IsColor("#ff0000"));
  EXPECT_THAT(picture.At(1, 40), IsColor("#ffffff"));
}

}  // namespace
