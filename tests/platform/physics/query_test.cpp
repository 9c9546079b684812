/*
 * Checks rays, lines and box overlaps against colliders whose surfaces can be worked out by hand.
 * Nothing here steps the simulation: queries follow directly on the creation or change of an
 * object and must already see it. The shared ray starts at z = -10 and runs forward, so the
 * distance of a hit is its z plus 10.
 */
#include "platform/graphics/cutout.h"
#include "platform/graphics/mesh.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace {

using QueryTest = EngineTest;

const Ray kAlongZ{{0, 0, -10}, kForward};

TEST_F(QueryTest, ARayMeetsEachShapeAtItsSurfaceAndMissesItFromInside) {
  // The turned box has its edge at x = 0.2, z = -0.707 and recedes one for one, so the ray meets
  // it at -0.507. The sphere grows by the largest scale regardless of sign, 0.5 * 3 = 1.5. The
  // mirrored mesh must still return a normal that faces the ray.
  const struct {
    const char* collider;
    Vec3 point, normal;
  } cases[] = {
      {R"("BoxCollider": {"size": [2, 2, 4], "center": [0, 0, 0.5]})", {0, 0, -1.5f}, -kForward},
      {R"("rotation": [0, 45, 0], "position": [0.2, 0], "BoxCollider": {})", {0, 0, -0.507f}, {-0.707f, 0, -0.707f}},
      {R"("scale": [1, -3, 1], "SphereCollider": {"isTrigger": true})", {0, 0, -1.5f}, -kForward},
      {R"("rotation": [90, 0, 0], "CapsuleCollider": {"radius": 0.5, "height": 4})", {0, 0, -2}, -kForward},
      {R"("scale": [1, 2, -3], "MeshCollider": {"mesh": "Box"})", {0, 0, -1.5f}, -kForward},
      {R"("scale": 2, "MeshCollider": {"mesh": "Box", "convex": true})", {0, 0, -1}, -kForward},
  };
  for (const auto& [collider, point, normal] : cases) {
    SCOPED_TRACE(collider);
    const auto object = Make(fmt::format("{{{}}}", collider));
    const auto hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, object);
    EXPECT_THAT(hit->point, IsNear(point, 0.02f));
    EXPECT_THAT(hit->normal, IsNear(normal, 0.02f));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, hit->distance - 0.1f));
    // Starts inside the shape, so surfaces met from behind do not count, not even the triangles of
    // a mesh.
    EXPECT_FALSE(Physics::Raycast({{}, kForward}));
    EXPECT_FALSE(Physics::Raycast({kAlongZ.origin, -kForward}));
    object->SetActive(false);
  }
}

TEST_F(QueryTest, ARayThatStartsOnTheGroundHitsIt) {
  for (const char* ground : {R"({"position": [0, 0.2], "BoxCollider": {"size": [80, 1, 30]}})",
                             R"({"position": [0, 0.7], "scale": 80, "MeshCollider": {"mesh": "Floor"}})"}) {
    const auto object = Make(ground);
    // Both surfaces lie at y = 0.7, but 0.2 + 0.5 need not round to the same number as 0.7. A
    // start that is a hair too low must still count as on the ground, while looking up must not
    // hit.
    const auto hit = Physics::Raycast({{13.3f, 0.7f, 4}, -kUp}, 100);
    ASSERT_TRUE(hit) << ground;
    EXPECT_NEAR(hit->distance, 0, 1e-3);
    EXPECT_FALSE(Physics::Raycast({{13.3f, 0.7f, 4}, kUp}, 100)) << ground;
    object->SetActive(false);
  }
}

TEST_F(QueryTest, TheVeryNextQuerySeesEveryChange) {
  const auto object = Make(R"({"BoxCollider": [{}, {"center": [0, 0, 3]}]})");
  const auto colliders = object->GetComponents<Collider>();
  const auto hitOf = [](LayerMask mask = LayerMask::All()) {
    // A miss yields an empty hit, whose null collider lets one expression serve for identity and
    // for hit or miss.
    return Physics::Raycast(kAlongZ, 100, mask).value_or(RaycastHit()).collider;
  };
  EXPECT_EQ(hitOf(), colliders[0]);
  colliders[0]->SetEnabled(false);
  EXPECT_EQ(hitOf(), colliders[1]);
  object->GetTransform()->SetPosition({2, 0, 0});
  EXPECT_FALSE(hitOf());
  // At x = 2 the unit boxes began at 1.5 and the ray passed them by. Five times as wide, they
  // reach from -0.5 to 4.5 and it hits again.
  object->GetTransform()->SetLocalScale({5, 1, 1});
  EXPECT_TRUE(hitOf(LayerMask::Of(0)));
  object->SetLayer(12);
  EXPECT_FALSE(hitOf(LayerMask::Of(0)));
  EXPECT_TRUE(hitOf(LayerMask::Of(12)));
  EXPECT_THAT(colliders[0]->WorldBounds().min, IsNear(Vec3(-0.5f))) << "also while it is off";
  EXPECT_FALSE(Physics::Linecast(kAlongZ.origin, {0, 0, 2}));
  // The enabled box begins at z = 2.5, so a line to 2 ends short of it and a line to 3 enters it.
  EXPECT_TRUE(Physics::Linecast(kAlongZ.origin, {0, 0, 3}));
  EXPECT_FALSE(Physics::Linecast({}, {}));
}

TEST_F(QueryTest, AConcaveMeshFollowsAnyScale) {
  // An L shape that lacks the square from (1, 1) to (2, 2). The collider is given no mesh and
  // takes the one being rendered.
  const auto object = Make(R"({"MeshRenderer": {"mesh": {"vertices": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]],
                                                          "faces": [[0, 1, 2, 3], [0, 3, 4, 5]]}}})");
  const auto collider = object->AddComponent<MeshCollider>();
  const auto hitsAt = [](float x, float y) { return Physics::Raycast({{x, y, -5}, kForward}).has_value(); };
  EXPECT_TRUE(hitsAt(0.5f, 1.5f));
  EXPECT_FALSE(hitsAt(1.5f, 1.5f)) << "the notch";

  // Mirrored and stretched, the shape spans x from -6 to 0 and the notch -6 to -3. The mirroring
  // turns the triangles round, yet rays from the same side must still hit.
  object->GetTransform()->SetLocalScale({-3, 1, 1});
  EXPECT_TRUE(hitsAt(-1.5f, 1.5f));
  EXPECT_FALSE(hitsAt(-4.5f, 1.5f));
  EXPECT_FALSE(hitsAt(0.5f, 1.5f));
  EXPECT_THAT(Physics::OverlapBox({-4.5f, 1.6f, 0}, Vec3(0.4f)), testing::IsEmpty());
  // The notch's floor is at y = 1: a box from 0.8 to 1.6 cuts it, while the one before, from 1.2
  // to 2, hangs free inside the bounds.
  EXPECT_THAT(Physics::OverlapBox({-4.5f, 1.2f, 0}, Vec3(0.4f)), testing::SizeIs(1));

  object->GetTransform()->SetLocalScale({});
  EXPECT_FALSE(hitsAt(0, 0));
  EXPECT_EQ(collider->WorldBounds().Size(), Vec3());
}

TEST_F(QueryTest, ABoxOverlapsByItsTurnMaskAndBuffer) {
  const auto corner = Make(R"({"position": [2, 2], "BoxCollider": {}})")->GetComponent<Collider>();
  const auto inside = Make(R"({"layer": 11, "SphereCollider": {"radius": 0.1}})")->GetComponent<Collider>();
  const Vec3 half(4, 0.3f, 0.3f);
  // The corner box is 2.83 from the origin, within the half length of 4, so only the turn decides
  // whether it is reached.
  const Quat towardsCorner = FromEuler({0, 0, 45});
  EXPECT_THAT(Physics::OverlapBox({}, half, towardsCorner), testing::ElementsAre(corner, inside));
  EXPECT_THAT(Physics::OverlapBox({}, half, FromEuler({0, 0, -45})), testing::ElementsAre(inside));
  EXPECT_THAT(Physics::OverlapBox({}, half, towardsCorner, LayerMask::Of(0)), testing::ElementsAre(corner));
  EXPECT_THAT(Physics::OverlapBox({2, 2, 0}, {0.1f, 0.1f, 0}), testing::ElementsAre(corner)) << "flat, and inside";
  std::array<Ref<Collider>, 1> buffer;
  // Two colliders match but the buffer holds one; the result is the number written, not the number
  // found.
  EXPECT_EQ(Physics::OverlapBox({}, half, towardsCorner, LayerMask::All(), buffer), 1);
}

TEST_F(QueryTest, AColliderWithoutMeasuresFitsItsArt) {
  // The art spans x from -0.5 to 2.5 and y from 0 to 2, hence size 3 by 2 and centre (1, 1). It is
  // measured in the object's own space, so a scale of 0 must not spoil it.
  const auto prop = Make(R"({"scale": 0, "BoxCollider": {}, "children": [
      {"position": [0, 1], "MeshRenderer": {"mesh": "Capsule"}}, {"position": [2, 0.5], "MeshRenderer": {"mesh": "Box"}}]})");
  const auto box = prop->GetComponent<BoxCollider>();
  EXPECT_THAT(box->Size(), IsNear(Vec3(3, 2, 1)));
  EXPECT_THAT(box->Center(), IsNear(Vec3(1, 1, 0)));

  const auto hand = Make(R"({"scale": 2, "Cutout": {"sprite": "Yard/props#door", "flipX": true}, "BoxCollider": {}})");
  const Bounds drawn = hand->GetComponent<Cutout>()->WorldBounds(),
               fitted = hand->GetComponent<Collider>()->WorldBounds();
  EXPECT_THAT(fitted.min, IsNear(drawn.min - Vec3(0, 0, 0.1f)));
  EXPECT_THAT(fitted.max, IsNear(drawn.max + Vec3(0, 0, 0.1f)));
}

}  // namespace
