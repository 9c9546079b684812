/*
 * Taps each banner and barrel of the castle twice and checks that every particle system listed for
 * it goes from no live particles to some.
 */
#include "journey/app_test.h"
#include "platform/particles/particle_system.h"

namespace Vantel::Playset::LorellesCastle {
namespace {

/// The tower room as a child finds it, with its flight over.
class CastleBurstsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_lorelles_castle.steps");
  }
};

TEST_F(CastleBurstsTest, EachBannerAndBarrelBurstsEveryOneOfItsParticlesAtEachTap) {
  struct Case {
    std::string_view prop;
    std::vector<std::string_view> bursts;
  };
  const Case cases[] = {{"Banner1", {"Banner1Stars", "Banner1Shells"}},
                        {"Banner2", {"Banner2Stars"}},
                        {"Barrel1", {"Bubbles", "Splash"}},
                        {"Barrel2", {"ShellBurst"}}};
  for (const Case& burst : cases) {
    SCOPED_TRACE(burst.prop);
    Play(fmt::format("until touchable {} \n drag 300,540 to 900,540 in 0.4 hold 0.2 \n end", burst.prop));
    // The second tap shows that a burst can be repeated.
    for (int tap = 0; tap < 2; ++tap) {
      for (std::string_view name : burst.bursts)
        EXPECT_EQ(FindObject(name)->GetComponent<ParticleSystem>()->LiveCount(), 0);
      // Since the count was 0 just before, particles alive after 0.2 s come from this tap.
      Play(fmt::format("tap {} \n wait 0.2", burst.prop));
      for (std::string_view name : burst.bursts)
        EXPECT_GT(FindObject(name)->GetComponent<ParticleSystem>()->LiveCount(), 0) << name;
      // Gives the burst time to die out, because the next round of the loop starts by expecting 0
      // live particles.
      Pass(3);
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::LorellesCastle
