/*
 * Plays particle systems on the stepped clock and checks how many particles live, where they are
 * and what they look like. System builds an object from a few JSON fields. The tests then steer it
 * with Play, Stop, Emit or Simulate, let time pass and read LiveCount or Particles.
 */
#include "platform/particles/particle_system.h"

#include "platform/graphics/mesh.h"
#include "platform/graphics/painter.h"
#include "support/pixel_test.h"

namespace {

class ParticleSystemTest : public PixelTest {
 protected:
  Ref<ParticleSystem> System(std::string_view fields, const Ref<SceneObject>& parent = nullptr) {
    // The doubled braces are fmt's way to write a single one; the lone pair in the middle takes
    // the fields.
    return Make(fmt::format(R"({{"ParticleSystem": {{ {} }}}})", fields), parent)->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopWaitsEmitsAndEndsByItself) {
  // Emission runs from 0.5 to 1.5 seconds: 5 at its start, 3 at 0.5 + 0.9 = 1.4 and 10 by rate, 18
  // in all. The first die at 2.5 and the last at 3.5, so the count at 2.05 still has them all and
  // by 3.55 none is left.
  const auto system = System(R"("loop": false, "startDelay": 0.5, "duration": 1, "rate": 10, "burst": 5, "lifetime": 2,
                                "bursts": [{"time": 0.9, "count": 3}])");
  Pass(0.45);
  // Waiting out the delay already counts as playing and alive.
  EXPECT_TRUE(system->IsPlaying() && system->IsAlive());
  EXPECT_EQ(system->LiveCount(), 0);
  Pass(0.1);
  EXPECT_EQ(system->LiveCount(), 5);
  Pass(1.5);
  EXPECT_NEAR(system->LiveCount(), 18, 1);
  // Emission is over by now, but the system plays on until its last particle has gone.
  EXPECT_TRUE(system->IsPlaying());
  Pass(1.5);
  EXPECT_FALSE(system->IsPlaying() || system->IsAlive());
}

TEST_F(ParticleSystemTest, ALoopFollowsItsRateAndBurstsOnceARound) {
  const auto system = System(R"("duration": 0.5, "burst": 100, "lifetime": 99, "maxParticles": 450)");
  Pass(1.2);
  // Rounds began at 0, 0.5 and 1 second, which makes 300. A Play on a system that is already
  // playing must not start over or burst again.
  system->Play();
  Frames();
  EXPECT_EQ(system->LiveCount(), 300);
  system->rate = 100;
  Pass(0.2);
  EXPECT_NEAR(system->LiveCount(), 320, 1);
  Pass(1);
  // Two more bursts and the rate would take it past 450, where maxParticles stops it.
  EXPECT_EQ(system->LiveCount(), 450);

  // Prewarmed, it starts as if it had long been running: 20 a second living 5 seconds make 100.
  const auto warm = System(R"("rate": 20, "lifetime": 5, "prewarm": true)");
  Frames();
  EXPECT_NEAR(warm->LiveCount(), 100, 2);
}

TEST_F(ParticleSystemTest, CallsReachChildrenOnlyWhenAsked) {
  const auto parent = System(R"("autoPlay": false, "rate": 60)");
  const auto child = System(R"("autoPlay": false, "rate": 60)", parent->Object());
  parent->Play(WithChildren::No);
  EXPECT_FALSE(child->IsPlaying());
  parent->Play();
  Pass(0.5);

  parent->Stop(WithChildren::No);
  EXPECT_FALSE(parent->IsPlaying());
  EXPECT_GT(parent->LiveCount(), 0) << "what is out lives on";
  Pass(1.1);
  EXPECT_FALSE(parent->IsAlive(WithChildren::No));
  // The parent's own particles are gone; it is the child, still playing, that makes the answer
  // true.
  EXPECT_TRUE(parent->IsAlive());
  parent->Stop();
  parent->Clear();
  EXPECT_FALSE(parent->IsAlive());

  parent->Emit(7);
  EXPECT_EQ(parent->LiveCount(), 7);
  parent->Object()->SetActive(false);
  // Switching off drops the particles, and without autoPlay nothing starts again.
  parent->Object()->SetActive(true);
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, AStopInAParentsHookHoldsAgainstAutoPlay) {
  struct Stopper final : Component {
    // Runs when the parent is first switched on, before the child system has started itself. The
    // stop must be remembered for that start, but not for the next one, when this hook is not
    // called again.
    void OnCreated() override { Owner().GetComponentInChildren<ParticleSystem>()->Stop(); }
  };
  const Ref<SceneObject> parent = Make(R"({"active": false})");
  parent->AddComponent<Stopper>();
  const auto system = System(R"("rate": 60)", parent);
  parent->SetActive(true);
  EXPECT_FALSE(system->IsPlaying());
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ASeedRepeatsAPlay) {
  const auto system =
      System(R"("autoPlay": false, "loop": false, "burst": 3, "speed": [1, 5], "shape": {"kind": "Sphere"})");
  // The clear matters: particles left from an earlier play would mix with the new ones.
  const auto play = [&] {
    system->Clear();
    system->Play();
    Frames(5);
    return system->Particles().back().position;
  };
  EXPECT_NE(play(), play());
  system->seed = 4;
  EXPECT_EQ(play(), play());
}

TEST_F(ParticleSystemTest, ASimulatedTimeGivesTheSameBurstEachTimeAndHoldsItUntilAPlay) {
  const auto system = System(R"("autoPlay": false, "loop": false, "burst": 20, "speed": [1, 5], "gravity": 4,
                                "lifetime": [1, 3], "shape": {"kind": "Sphere"})");
  const auto child = System(R"("autoPlay": false, "loop": false, "burst": 5, "lifetime": 9)", system->Object());
  const auto positions = [&] {
    std::vector<Vec3> found;
    for (const auto& particle : system->Particles()) found.push_back(particle.position);
    return found;
  };
  const auto at = [&](float seconds) {
    system->Simulate(seconds);
    return positions();
  };

  // The later time is simulated first, so the second call has to begin again from zero; going on
  // from 1.5 could not bring back the particles that have died.
  const std::vector<Vec3> late = at(1.5f), early = at(0.5f);
  EXPECT_THAT(early, testing::SizeIs(20));
  EXPECT_LT(late.size(), early.size()) << "the shorter lives are over";
  EXPECT_EQ(at(1.5f), late) << "without a seed it keeps the one that it drew";
  EXPECT_EQ(child->LiveCount(), 5);
  EXPECT_TRUE(system->IsHeld());
  // A held system does not move with the clock, so the positions stay as simulated.
  Pass(0.5);
  EXPECT_EQ(positions(), late);
  // At 0 nothing has come out yet, and after 1e9 seconds everything is over.
  EXPECT_THAT(at(0), testing::IsEmpty());
  EXPECT_THAT(at(1e9f), testing::IsEmpty());

  system->Play();
  Frames();
  EXPECT_FALSE(system->IsHeld());
  EXPECT_NE(at(1.5f), late) << "a play draws anew";
  system->seed = 7;
  const std::vector<Vec3> seeded = at(1.5f);
  system->Play();
  Pass(1);
  // With a seed that was set, a play in between changes nothing.
  EXPECT_EQ(at(1.5f), seeded);

  system->Object()->SetActive(false);
  // On an object that is switched off, Simulate neither emits nor holds.
  system->Simulate(1);
  EXPECT_FALSE(system->IsHeld());
  EXPECT_EQ(system->LiveCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFallAndStayBehindOrRideAlong) {
  MakeFlatCamera();
  for (const bool worldSpace : {true, false}) {
    const auto system = System(R"("loop": false, "burst": 50, "speed": 0, "gravity": 8, "size": 2, "lifetime": 2,
                                  "startColor": "#ffff00", "colorOverLife": [[0.1, "#ffffff"], [0.2, "#ff00ff"]])");
    system->worldSpace = worldSpace;
    // Gravity must go on pulling down in the world; taken in the turned object's own space it
    // would pull sideways.
    system->GetTransform()->SetLocalEuler({0, 0, 90});
    Frames();
    system->GetTransform()->SetPosition({5, 0, 0});
    Pass(1);

    const float x = worldSpace ? 0 : 5;
    const std::uint64_t before = Painter::DrawCalls();
    // After one second of fall the particles are 8 / 2 = 4 lower. Half their life is over, past
    // the last colour key, so yellow times magenta leaves red.
    EXPECT_THAT(Shown(x, -4), IsColor("#ff0000"));
    // Fifty particles go out in a single draw call.
    EXPECT_EQ(Painter::DrawCalls() - before, 1);
    EXPECT_THAT(Shown(x + 0.85f, -3.15f), IsColor("#ffffff")) << "a disc has no corners";
    Destroy(system->Object());
  }
}

TEST_F(ParticleSystemTest, ParticlesThatRunIntoAColliderEndThereAndItsObjectIsToldOnceAFrame) {
  struct Listener final : Component, IParticleCollisionListener {
    void OnParticleCollision(const Ref<SceneObject>& other) override { heard.push_back(other->Name()); }
    std::vector<std::string> heard;
  };
  const Ref<SceneObject> roof =
      Make(R"({"name": "Roof", "position": [0, 3, 0], "BoxCollider": {"size": [4, 0.5, 4]}})");
  const auto highest = [](const ParticleSystem& system) {
    float top = -1e9f;
    for (const auto& particle : system.Particles()) top = std::max(top, particle.position.y);
    return top;
  };

  const auto system = System(R"("rate": 200, "speed": 10, "lifetime": 2, "shape": {"angle": 0}, "collides": true)");
  const Ref<Listener> listener = system->Object()->AddComponent<Listener>();
  system->GetTransform()->SetLocalEuler({0, 90, 0});  // a system in its own space turns what it tests with it
  system->worldSpace = false;
  Pass(1);
  // The roof's underside is at 3 - 0.25 = 2.75; the rest is slack for rounding.
  EXPECT_LT(highest(*system), 2.76f) << "none has gone through the roof";
  EXPECT_GT(listener->heard.size(), 30u);
  EXPECT_THAT(listener->heard, testing::Each(testing::Eq("Roof")));
  const size_t frames = listener->heard.size();
  Frames(3);
  EXPECT_EQ(listener->heard.size(), frames + 3) << "one call a frame, however many hit";

  roof->SetLayer(5);
  // The roof is now on layer 5, and the system looks at layer 0 alone.
  system->collidesWith = LayerMask::Of(0);
  Pass(0.6);
  EXPECT_GT(highest(*system), 4) << "another layer's collider is not in the way";
  system->collides = false;
  roof->SetLayer(0);
  Pass(0.6);
  EXPECT_GT(highest(*system), 4);
}

TEST_F(ParticleSystemTest, AMeshShapeBearsParticlesOnItsSurfaceByAreaSettingOffOutwards) {
  // The limit has to be above the 4000 emitted at once further down.
  const auto system = System(R"("autoPlay": false, "speed": 1, "lifetime": 9, "maxParticles": 5000)");
  system->shape.angle = 0;
  system->shape.SetMesh(Mesh::Stock("Box"));
  system->Emit(600);
  for (const auto& particle : system->Particles()) {
    const Vec3 out = glm::abs(particle.position);
    // The box reaches 0.5 from its middle, so on its surface the largest coordinate is 0.5. A
    // speed of 1 straight off that side makes the product below 0.5 as well.
    ASSERT_NEAR(std::max({out.x, out.y, out.z}), 0.5f, 1e-4f) << "on the surface";
    ASSERT_GT(glm::dot(particle.position, particle.velocity), 0.49f) << "away from the middle, straight off its side";
  }

  // A triangle of nine times the area of the other gets nine in ten of them.
  MeshData twoSizes{.positions = {{0, 0, 0}, {0, 3, 0}, {3, 0, 0}, {10, 0, 0}, {10, 1, 0}, {11, 0, 0}},
                    .subMeshes = {{0, 1, 2, 3, 4, 5}}};
  // The areas are 4.5 and 0.5. No normals are given, so the side faced follows from the order of
  // the corners, here towards -z.
  system->Clear();
  system->shape.SetMesh(Mesh::Create(twoSizes));
  system->Emit(4000);
  const auto big = std::ranges::count_if(system->Particles(), [](const auto& particle) {
    EXPECT_NEAR(particle.velocity.z, -1, 1e-4f) << "off the side that the mesh's own normals face";
    // The large triangle ends at x = 3 and the small one begins at 10, so 5 tells them apart.
    return particle.position.x < 5;
  });
  // Chance moves this share by about 0.005 over 4000 draws, a quarter of the tolerance.
  EXPECT_NEAR(big / 4000.0, 0.9, 0.02);

  system->Clear();
  system->shape.SetMesh(nullptr);
  system->Emit(3);
  EXPECT_EQ(system->Particles().front().position, Vec3()) << "without a mesh, from the middle";
}

}  // namespace
