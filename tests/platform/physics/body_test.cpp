/*
 * Drives rigid bodies, colliders, triggers and joints through small scenes written as JSON and
 * compares the outcome with mechanics worked out by hand. A test builds its objects, advances the
 * simulation directly in fixed steps of 0.02 s or lets whole frames pass, then reads places and
 * speeds back through the same handles. Contacts are learned from a listener component that logs
 * them in order of arrival. Objects made earlier in a test stay in the world, so loops whose
 * colliders reuse a place switch the old object off first.
 */
#include "platform/physics/contacts.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs each event as a word and the other object's name, so one comparison checks kind, partner,
// order and count. On a body's object it also hears for a collider on a child, as the capsule case
// needs.
class Witness final : public Component, public ICollisionListener, public ITriggerListener {
 public:
  std::vector<std::string> heard;
  Collision last;
  bool leavesWhenHit = false;

 private:
  // The contact is copied before the object may switch itself off, so a test can still read it
  // afterwards. That switch happens inside the physics callback, the case the dart test covers.
  void OnCollisionEnter(const Collision& collision) override {
    last = collision;
    heard.push_back("hit " + collision.collider->Object()->Name());
    if (leavesWhenHit) Owner().SetActive(false);
  }
  void OnTriggerEnter(const Ref<Collider>& other) override { heard.push_back("enter " + other->Object()->Name()); }
  void OnTriggerExit(const Ref<Collider>& other) override { heard.push_back("exit " + other->Object()->Name()); }
};

class BodyTest : public EngineTest {
 protected:
  Ref<Rigidbody> Body(std::string_view json) { return Make(json)->GetComponent<Rigidbody>(); }
  // The top face lies at y = 0, since the centre is at -0.5 and the box is 1 high. A shape one
  // unit high therefore rests with its centre at 0.5.
  Ref<SceneObject> Ground() {
    return Make(R"({"name": "Ground", "position": [0, -0.5], "BoxCollider": {"size": [50, 1, 50]}})");
  }
  static void Steps(int count = 1) {
    while (count-- > 0) Physics::Step();
  }
  static Vec3 PlaceOf(const Ref<Component>& component) { return component->GetTransform()->Position(); }
  // Gives a signed turn, so that a swing to -10 is not taken for 350 when the hinge test looks for
  // the widest angle.
  static float TiltOf(const Ref<Component>& component) { return DeltaAngle(0, component->GetTransform()->Euler().z); }
};

TEST_F(BodyTest, ItFallsByGravityUnlessKinematic) {
  const auto body = Body(R"({"Rigidbody": {"mass": 5}})");
  Pass(1);
  EXPECT_THAT(body->velocity, IsNear(Vec3(0, -9.81f, 0), 0.25f));
  // The steps add up to 0.02 * 0.1962 * (1 + ... + 50) = 5.0, slightly more than the 4.9 of a
  // continuous fall, because each step moves with the speed it has just raised.
  EXPECT_NEAR(PlaceOf(body).y, -5, 0.25);

  body->isKinematic = true;
  const Vec3 held = PlaceOf(body);
  // Neither this impulse nor the speed of the earlier fall may survive the kinematic phase: the
  // velocity expected after it is one step of the new gravity alone, 50 * 0.02 = 1.
  body->AddForce(kUp, ForceMode::Impulse);
  Steps(5);
  EXPECT_EQ(PlaceOf(body), held);

  body->isKinematic = false;
  Physics::SetGravity({50, 0, 0});
  body->GetTransform()->SetPosition({});
  Steps();
  EXPECT_THAT(body->velocity, IsNear(kRight));
  EXPECT_THAT(PlaceOf(body), IsNear(kRight * 0.02f));
}

TEST_F(BodyTest, APushActsOnce) {
  // For mass 2 and a push of 100, a force gives 100 / 2 * 0.02 = 1 and an acceleration 100 * 0.02
  // = 2, while an impulse gives 100 / 2 = 50 and a velocity change the full 100.
  const std::pair<ForceMode, float> cases[] = {
      {ForceMode::Force, 1}, {ForceMode::Acceleration, 2}, {ForceMode::Impulse, 50}, {ForceMode::VelocityChange, 100}};
  for (const auto& [mode, speed] : cases) {
    const auto body = Body(R"({"Rigidbody": {"mass": 2, "useGravity": false}})");
    body->AddForce(kRight * 100.0f, mode);
    // A push that was applied again in each step would show up as three times the speed.
    Steps(3);
    EXPECT_THAT(body->velocity, IsNear(kRight * speed));
  }

  const auto box = Body(
      R"({"position": [7, 20], "BoxCollider": {}, "Rigidbody": {"useGravity": false, "drag": 1, "angularDrag": 0}})");
  box->AddForceAtPosition(kRight * 50.0f, {7, 20.5f, 0});
  Steps(50);
  // The push amounts to 50 * 0.02 = 1 and acts 0.5 above the centre, a turning impulse of -0.5
  // about z. A unit cube of mass 1 has an inertia of 1/6, hence -3.
  EXPECT_THAT(box->angularVelocity, IsNear(Vec3(0, 0, -3), 0.01f));
  // One second at drag 1 leaves about 1/e of the initial speed of 1.
  EXPECT_NEAR(box->velocity.x, 0.37, 0.01) << "slowed by its drag";
}

TEST_F(BodyTest, EachShapeComesToRestAndIsHeardOnce) {
  Make(R"({"name": "Ground", "scale": 50, "MeshCollider": {"mesh": "Floor"}, "position": [0, 0, 25]})");
  // Moves the box to the negative z side, next to the mesh floor, so z = -10 tests landing on a
  // box and z = 10 landing on a mesh. Both are named Ground and share the expected log.
  Ground()->GetTransform()->SetPosition({0, -0.5f, -25});
  for (const char* shape : {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("MeshCollider": {"mesh": "Box"})",
                            R"("children": [{"CapsuleCollider": {}}])"}) {
    for (const int z : {-10, 10}) {
      const auto body = Body(fmt::format(R"({{"position": [3, 2, {}], "Rigidbody": {{}}, {}}})", z, shape));
      const auto witness = body->Object()->AddComponent<Witness>();
      Steps(150);
      EXPECT_NEAR(PlaceOf(body).y, 0.5, 0.05) << shape << z;
      // The fall of 1.5 takes about 0.55 s of the 3 s, so a single entry also shows that lying
      // still is not reported as new hits.
      EXPECT_THAT(witness->heard, ElementsAre("hit Ground")) << shape << z;
      EXPECT_THAT(witness->last.normal, IsNear(kUp, 0.05f)) << shape << z;
      body->Object()->SetActive(false);
    }
  }
}

TEST_F(BodyTest, BounceAndFrictionComeFromTheColliders) {
  Ground()->GetComponent<Collider>()->friction = 0;
  const auto ball = Body(R"({"position": [0, 3], "SphereCollider": {"bounce": 0.8}, "Rigidbody": {}})");
  const auto icy =
      Body(R"({"position": [0, 0.5, 5], "BoxCollider": {"friction": 0}, "Rigidbody": {"velocity": [2, 0]}})");
  const auto rough = Body(R"({"position": [0, 0.5, 9], "BoxCollider": {}, "Rigidbody": {"velocity": [2, 0]}})");
  const auto witness = ball->Object()->AddComponent<Witness>();
  ASSERT_TRUE(PassUntil([&] { return !witness->heard.empty(); }));
  // The ball's underside falls 2.5, which gives sqrt(2 * 9.81 * 2.5) = 7. The sign is positive
  // although the ball moves down, so the value is the other side's velocity as seen from the
  // listener. Bounce 0.8 then returns 5.6.
  EXPECT_NEAR(witness->last.relativeVelocity.y, 7, 0.4);
  EXPECT_NEAR(ball->velocity.y, 5.6, 0.5);
  Pass(1.5);
  // After leaving at 5.6 the ball is in the air for 1.14 s, and for about 0.9 s after the next
  // bounce, so 1.5 s holds exactly one more hit.
  EXPECT_EQ(witness->heard.size(), 2) << "each bounce is heard";
  EXPECT_NEAR(icy->velocity.x, 2, 0.01);
  // This box stops although the ground's friction is 0, so a pair's friction is neither the
  // product nor the lower of the two values.
  EXPECT_NEAR(rough->velocity.x, 0, 0.01);
}

TEST_F(BodyTest, AFastDartHitsAThinTargetWhichHearsOfItThoughTheDartLeaves) {
  // At 70 the dart covers 1.4 in one step, far more than the target's thickness of 0.02, so
  // without the continuous setting it could step right over it.
  const auto dart = Body(R"({"name": "Dart", "SphereCollider": {"radius": 0.1}, "Rigidbody": {"continuous": true}})");
  const auto target = Make(R"({"name": "Target", "position": [0, 0, 5], "BoxCollider": {"size": [2, 2, 0.02]}})");
  const auto dartSide = dart->Object()->AddComponent<Witness>(), targetSide = target->AddComponent<Witness>();
  dartSide->leavesWhenHit = targetSide->leavesWhenHit = true;
  for (const int round : {1, 2}) {
    dart->velocity = {0, 0, 70};
    Steps(10);
    EXPECT_EQ(dartSide->heard.size(), round);
    EXPECT_EQ(targetSide->heard.size(), round);
    EXPECT_LT(PlaceOf(dart).z, 5);

    // A force given while the dart is off, like the speed it had before, must be gone when it
    // returns: one step later it has only one step of gravity.
    dart->AddForce(kUp * 1000.0f);
    dart->GetTransform()->SetPosition({});
    dart->Object()->SetActive(true);
    target->SetActive(true);
    Steps();
    EXPECT_THAT(dart->velocity, IsNear(Physics::Gravity() * 0.02f)) << "it comes back clean";
  }
}

TEST_F(BodyTest, IgnoredPairsAndLayersPassThrough) {
  const auto ground = Ground();
  const auto ignoring = Body(R"({"position": [0, 0.5], "BoxCollider": {}, "Rigidbody": {}})");
  const auto other = Body(R"({"position": [3, 0.5], "BoxCollider": {}, "Rigidbody": {}})");
  const auto masked = Body(R"({"position": [6, 0.5], "BoxCollider": {"collidesWith": [11]}, "Rigidbody": {}})");
  // Lets the boxes settle first, so that ignoring the pair has to undo a contact that already
  // exists.
  Steps(10);
  Physics::IgnoreCollision(*ground->GetComponent<Collider>(), *ignoring->GetComponent<Collider>());
  Steps(50);
  EXPECT_LT(PlaceOf(ignoring).y, -2);
  EXPECT_LT(PlaceOf(masked).y, -2);
  EXPECT_NEAR(PlaceOf(other).y, 0.5, 0.05);

  Destroy(ground);
  // Whole frames are needed here rather than bare steps, because destruction waits for the end of
  // a frame.
  Pass(1);
  EXPECT_LT(PlaceOf(other).y, -2) << "nothing sleeps in the air";
}

TEST_F(BodyTest, AKinematicBodyCarriesWhatLiesOnIt) {
  const auto belt =
      Body(R"({"position": [0, -0.5], "BoxCollider": {"size": [9, 1, 9]}, "Rigidbody": {"isKinematic": true}})");
  const auto load = Body(R"({"position": [0, 0.5], "BoxCollider": {}, "Rigidbody": {}})");
  for (int step = 1; step <= 100; ++step) {
    // Moving the transform by 0.02 before each step amounts to a speed of 1, which friction must
    // pass on to the load. The tolerance leaves room for slipping at the start.
    belt->GetTransform()->SetPosition({step * 0.02f, -0.5f, 0});
    Steps();
  }
  EXPECT_NEAR(PlaceOf(load).x, 2, 0.2);
}

TEST_F(BodyTest, TriggersTellBothSidesWithoutAnyBody) {
  // The small solid box lies inside the trigger of its own object and must not be reported to it.
  const auto zone = Make(R"({"name": "Zone", "BoxCollider": [{"isTrigger": true, "size": 4}, {"size": 0.1}]})");
  const auto walker = Make(R"({"name": "Walker", "position": [9, 0], "MeshCollider": {"mesh": "Quad"}})");
  const auto zoneSide = zone->AddComponent<Witness>(), walkerSide = walker->AddComponent<Witness>();
  const auto heardAfter = [&](float x) {
    walker->GetTransform()->SetPosition({x, 0, 0});
    Steps(2);
    return std::exchange(zoneSide->heard, {});
  };
  EXPECT_THAT(heardAfter(9), IsEmpty());
  EXPECT_THAT(heardAfter(1), ElementsAre("enter Walker"));
  EXPECT_THAT(heardAfter(9), ElementsAre("exit Walker"));
  EXPECT_THAT(walkerSide->heard, ElementsAre("enter Zone", "exit Zone"));

  heardAfter(1);
  // Off and on again between two steps forgets the pair silently: a new enter follows, with no
  // exit before it. Destroying the walker brings no exit either.
  walker->SetActive(false);
  walker->SetActive(true);
  EXPECT_THAT(heardAfter(1), ElementsAre("enter Walker"));
  Destroy(walker);
  Frames(4);
  EXPECT_THAT(zoneSide->heard, IsEmpty());
}

// Boxes that still meet, so only the shapes themselves tell.
TEST_F(BodyTest, ATriggerSeesAShapeChangeOrItselfMoveWhenTheBoxesStillMeet) {
  const auto zone = Make(R"({"name": "Zone", "SphereCollider": {"isTrigger": true, "radius": 2}})");
  // The quad's nearest corner (1.3, 1.3) is 1.84 from the centre, inside the radius of 2. At scale
  // 0.3 it moves to (1.65, 1.65), 2.33 away, and shifting the zone by -0.3 makes it 2.26.
  const auto walker = Make(R"({"name": "Walker", "position": [1.8, 1.8], "MeshCollider": {"mesh": "Quad"}})");
  const auto heard = zone->AddComponent<Witness>();
  const auto heardAfter = [&](const std::function<void()>& change) {
    change();
    Steps(2);
    return std::exchange(heard->heard, {});
  };
  EXPECT_THAT(heardAfter([] {}), ElementsAre("enter Walker"));
  EXPECT_THAT(heardAfter([&] { walker->GetTransform()->SetLocalScale(Vec3(0.3f)); }), ElementsAre("exit Walker"));
  EXPECT_THAT(heardAfter([&] { walker->GetTransform()->SetLocalScale(Vec3(1)); }), ElementsAre("enter Walker"));
  EXPECT_THAT(heardAfter([&] { zone->GetTransform()->SetPosition({-0.3f, -0.3f, 0}); }), ElementsAre("exit Walker"));
  EXPECT_THAT(heardAfter([] {}), IsEmpty());
}

TEST_F(BodyTest, AHingeKeepsItsAnchorAxisAndLimitsAndSpringsBack) {
  const auto sign = Body(R"({"position": [0, -2], "BoxCollider": {}, "Rigidbody": {"useGravity": false},
                             "HingeJoint": {"anchor": [0, 2], "limits": [-10, 40], "spring": 5, "damper": 4}})");
  // The anchor puts the pivot at the origin, so the push along x swings the sign to its limit of
  // 40, while the part along z works against the hinge and must not move it. Without gravity only
  // the spring brings it back.
  sign->AddForce({8, 0, 8}, ForceMode::Impulse);
  float widest = 0;
  for (int step = 0; step < 600; ++step, Steps()) widest = std::max(widest, TiltOf(sign));
  EXPECT_NEAR(widest, 40, 4);
  EXPECT_THAT(PlaceOf(sign), IsNear(Vec3(0, -2, 0), 0.05f));
}

TEST_F(BodyTest, JointsHoldAChainToItsMovingParent) {
  // Upper and Lower overlap by 0.25 where they meet, so the chain can only hang straight at -1 and
  // -2 if joined bodies do not push each other apart.
  const auto branch = Make(R"({"children": [
      {"name": "Upper", "position": [0, -1], "BoxCollider": {"size": 1.5}, "Rigidbody": {"drag": 2}, "BallJoint": {"anchor": [0, 1]},
       "children": [{"name": "Lower", "position": [0, -1], "BoxCollider": {}, "Rigidbody": {"drag": 2},
                     "BallJoint": {"connectedBody": "Upper", "anchor": [0, 0.5], "swingLimit": 30}}]},
      {"position": [5, 0], "SphereCollider": {}, "Rigidbody": {}, "SpringJoint": {"spring": 49, "damper": 5}}]})");
  const auto bodies = branch->GetComponentsInChildren<Rigidbody>();
  bodies[1]->AddForce({3, 0, 3}, ForceMode::Impulse);
  Steps(15);
  EXPECT_GT(PlaceOf(bodies[1]).z, 0.2);
  EXPECT_THAT(bodies[0]->GetTransform()->TransformPoint(kUp), IsNear(Vec3(), 0.05f));

  // The parent has no body of its own, yet the anchors have to follow it. The ball ends 9.81 / 49
  // = 0.2 below its spring's anchor.
  branch->GetTransform()->SetPosition({10, 0, 0});
  Steps(500);
  EXPECT_THAT(PlaceOf(bodies[1]), IsNear(Vec3(10, -2, 0), 0.05f));
  EXPECT_THAT(PlaceOf(bodies[2]), IsNear(Vec3(15, -0.2f, 0), 0.02f));
}

TEST_F(BodyTest, AScaleOfZeroMakesNoNaN) {
  Ground();
  const auto parent = Make(R"({"children": [{"position": [0, 2], "BoxCollider": {}, "MeshCollider": {"mesh": "Box"},
                                             "Rigidbody": {"continuous": true}, "HingeJoint": {"anchor": [1, 0]}}]})");
  const auto body = parent->GetComponentInChildren<Rigidbody>();
  for (const Vec3& scale : {Vec3(0), Vec3(1, 0, 1), Vec3(-1, 1, 1), Vec3(1)}) {
    parent->GetTransform()->SetLocalScale(scale);
    Steps(10);
    // Summing first is enough, since a NaN or infinity in any of the three vectors leaves the
    // length not finite.
    EXPECT_TRUE(std::isfinite(glm::length(PlaceOf(body) + body->velocity + body->angularVelocity)));
  }
}

TEST_F(BodyTest, ATumblingHeapRepeatsExactly) {
  const auto tumble = [&] {
    const auto heap = Make(R"({"children": [{"BoxCollider": {"size": [9, 1, 9]}},
        {"rotation": [10, 20, 30], "BoxCollider": {"bounce": 0.4}, "Rigidbody": {}, "copies": [
          {"position": [0, 2]}, {"position": [0.2, 4]}, {"position": [-0.3, 6]}, {"position": [0.1, 8]}]}]})");
    Steps(150);
    std::vector<Vec3> places;
    for (const auto& body : heap->GetComponentsInChildren<Rigidbody>()) places.push_back(PlaceOf(body));
    // Clears the first heap away, with a step to take notice of it, so that the second starts in
    // the same place under the same conditions.
    heap->SetActive(false);
    Steps();
    return places;
  };
  const std::vector<Vec3> first = tumble();
  // Compares without tolerance, so even a different order of solving contacts could break it
  // through rounding.
  EXPECT_EQ(tumble(), first);
}

}  // namespace
