/*
 * Takes a PathFollowingParticle along its path in simulated time and reads the x of its child
 * "Dot" to see how far it has come. Nothing moves before Play is called. The mode decides what a
 * further Play does: Loop runs from the start again, Once stays at the end it has reached.
 */
#include "worlds/kit/path_following_particle.h"

#include "app/types.h"
#include "platform/scene/schema.h"
#include "support/engine_test.h"

namespace Vantel::Playset::NivraIcePalace {
namespace {

/// A straight path of 3 units along x, walked in 1 s by a spark with or without its particles.
class PathFollowingParticleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddAllTypes(Types());
  }

  Ref<PathFollowingParticle> MakeSpark(std::string_view mode, bool withParticles) {
    // The text begins with a comma because it is pasted in after the position of "Dot". With
    // autoPlay off, particles seen playing were started by Play on the path component.
    const std::string particles = withParticles ? R"(, "ParticleSystem": { "autoPlay": false, "rate": 30 })" : "";
    const auto root = Make(fmt::format(R"({{ "name": "Spark",
        "WayPath": {{ "points": [[0, 0], [1, 0], [2, 0], [3, 0]] }},
        "PathFollowingParticle": {{ "path": ".", "pathFollower": "Dot", "mode": "{}", "duration": 1 }},
        "children": [{{ "name": "Dot", "position": [0, 5] {} }}] }})",
                                       mode, particles));
    return root->GetComponent<PathFollowingParticle>();
  }

  static float Place(const Ref<PathFollowingParticle>& spark) {
    return spark->Object()->FindChild("Dot")->GetTransform()->Position().x;
  }
};

TEST_F(PathFollowingParticleTest, WaitsAtTheStartAndRunsThePathOnceForEachPlay) {
  struct Case {
    std::string_view mode;
    // Once rests at x 3; Loop is halfway again, 0.5 s at 3 units a second, so 1.5.
    float secondRunMidway;  // where it is half a second into a second run
  };
  for (const Case& test : {Case{"Once", 3}, Case{"Loop", 1.5f}}) {
    SCOPED_TRACE(test.mode);
    const auto spark = MakeSpark(test.mode, true);
    // A run that began by itself would be at 1.5 by now, not 0.
    Pass(0.5);
    EXPECT_FLOAT_EQ(Place(spark), 0);
    EXPECT_FALSE(spark->Particles()->IsPlaying());

    spark->Play();
    Pass(0.5);
    EXPECT_NEAR(Place(spark), 1.5f, 0.1f);
    EXPECT_TRUE(spark->Particles()->IsPlaying());
    // 0.5 and 0.6 make 1.1 s, just past the 1 s run, and the particles must stop with it.
    Pass(0.6);
    EXPECT_FALSE(spark->IsFollowing());
    EXPECT_FALSE(spark->Particles()->IsPlaying());

    spark->Play();
    Pass(0.5);
    EXPECT_NEAR(Place(spark), test.secondRunMidway, 0.1f);
    EXPECT_EQ(spark->IsFollowing(), test.mode == "Loop");
  }
}

TEST_F(PathFollowingParticleTest, OneWithoutParticlesSaysSoAndStillRunsItsPath) {
  const auto spark = MakeSpark("Once", false);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No particles found in path following particle")));

  spark->Play();
  Pass(0.5);
  EXPECT_NEAR(Place(spark), 1.5f, 0.1f);
  Pass(0.6);
  EXPECT_FLOAT_EQ(Place(spark), 3);
  EXPECT_FALSE(spark->IsFollowing());
  // The single run is used up, so even Play with an argument is over within 0.1 s.
  spark->Play(2);
  Pass(0.1);
  EXPECT_FALSE(spark->IsFollowing());
}

}  // namespace
}  // namespace Vantel::Playset::NivraIcePalace
