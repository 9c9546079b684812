/*
 * Runs one engine past a particle burst to check that PSOneShot removes its object when the
 * particles are gone, not when emission ends.
 */
#include "core/types.h"
#include "support/engine_test.h"

using PSOneShotTest = EngineTest;

TEST_F(PSOneShotTest, TheObjectGoesWithItsLastParticleAndStaysWithoutAnEffect) {
  AddCoreTypes(Types());
  const Ref<SceneObject> effect =
      Make(R"({"PSOneShot": {}, "ParticleSystem": {"loop": false, "duration": 0.1, "burst": 3, "lifetime": 1}})");
  const Ref<SceneObject> bare = Make(R"({"PSOneShot": {}})");
  // The particles live one second, so they still exist at 0.8 and are gone at 1.2.
  Pass(0.8);
  EXPECT_TRUE(effect);
  Pass(0.4);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(bare);
}
