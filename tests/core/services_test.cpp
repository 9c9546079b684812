/*
 * Checks how services are registered, replaced and removed, how singletons come and go, and in
 * which order the updater calls its steps. The small sample types record what happens to them in a
 * counter, a history or a delegate, and the tests compare that record after scene changes,
 * destruction and frames.
 */
#include "core/core_test.h"
#include "core/services/ozzet_singleton.h"
#include "core/services/service_container.h"
#include "core/services/service_updater.h"

namespace Sample {

struct IClock {
  virtual ~IClock() = default;
};

struct Clock final : Quorrin::Core::Singleton<Clock>, IClock {
  void OnInitialize() override { ++setUps; }
  static inline int setUps = 0;
};

struct PlainClock final : Tracked, IClock {};

struct Partner final : Ozzet::OzzetSingleton<Partner> {
  void OnInit() override { history += "init "; }
  void OnShow() override { history += "show "; }
  void OnHide() override { history += "hide "; }
  static inline std::string history;
};

// Hands each update to a delegate, so a test can note the order, add another step or throw from
// inside the update.
struct Step final : Tracked, Quorrin::IUpdatable {
  explicit Step(Delegate<> call) : call(std::move(call)) {}
  void Update() override { call(); }
  Delegate<> call;
};

}  // namespace Sample

using namespace Sample;
using Services = CoreTest;

TEST_F(Services, TheLatestProviderIsServedAndAMissingOneWarns) {
  EXPECT_FALSE(ServiceContainer::GetService<IClock>());
  EXPECT_TRUE(WasLogged("No service exists for type Sample.IClock"));

  ServiceContainer::AddService<IClock>(std::make_shared<PlainClock>());
  const Ref<IClock> owned = ServiceContainer::GetService<IClock>();
  EXPECT_TRUE(owned);
  ServiceContainer::AddService<IClock>(Clock::Instance());
  // Only the container owned the plain clock. Replacing the provider destroys it, and the Ref
  // turns empty rather than keeping it alive.
  EXPECT_FALSE(owned);
  EXPECT_EQ(ServiceContainer::GetService<IClock>().As<Clock>().Get(), Clock::Instance().Get());
}

TEST_F(Services, SceneServicesGoWithTheNextUnloadAndOthersStay) {
  PlainClock plain;
  ServiceContainer::AddService<Clock>(Clock::Instance());
  ServiceContainer::AddServiceForActiveSceneDuration<IClock>(&plain);
  ServiceContainer::AddServiceForActiveSceneDuration<PlainClock>(&plain);
  // Removing it by hand leaves its scene registration in place, so the unload below tries again
  // and logs that there is nothing to remove.
  ServiceContainer::RemoveService<PlainClock>();
  EXPECT_FALSE(WasLogged("to remove"));

  ChangeScene();
  EXPECT_FALSE(ServiceContainer::GetService<IClock>());
  EXPECT_TRUE(ServiceContainer::GetService<Clock>());
  EXPECT_TRUE(WasLogged("No service of type Sample.PlainClock to remove"));
}

TEST_F(Services, ASingletonIsSetUpOnceAndMadeAgainOnlyAfterItIsDestroyed) {
  const Ref<Clock> clock = Clock::Instance();
  // A repeated Initialize does not reach OnInitialize again, so the count stays at 1.
  clock->Initialize();
  ChangeScene();
  EXPECT_TRUE(Clock::Instance() == clock);
  EXPECT_EQ(clock->Object()->Name(), "(Singleton) Clock");
  EXPECT_EQ(Clock::setUps, 1);

  Destroy(clock->Object());
  Frames();
  EXPECT_TRUE(Clock::Instance()->IsInitialized());
  EXPECT_EQ(Clock::setUps, 2);
}

TEST_F(Services, APartnerSingletonIsMadeOnDemandOrAdoptedFromTheScene) {
  // Hiding a partner that does not exist makes none; only showing it does.
  Partner::SetVisible(false);
  EXPECT_FALSE(FindObject("Partner"));
  Partner::SetVisible(true);
  EXPECT_TRUE(FindObject("Partner"));
  Partner::SetVisible(false);
  EXPECT_FALSE(Partner::Visible());

  ChangeScene();
  const Ref<Partner> placed = SceneObject::Create("Placed")->AddComponent<Partner>();
  // The scene change took the first partner away, so Get adopts the placed one. The history gains
  // no second init from this.
  EXPECT_TRUE(Partner::Get() == placed);
  EXPECT_EQ(Partner::history, "init show hide ");
}

TEST_F(Services, TheUpdaterKeepsItsOrderThroughAdditionsAndFailures) {
  const auto updater = Quorrin::Core::ServiceUpdater::Instance();
  Step late(Note("late")), second(Note("second"));
  Step first({this, [&] {
                // Adding during the update is allowed: `late` runs in the same pass, behind
                // `second`. The exception ends only the step that threw it.
                updater->Add(&late);
                throw std::runtime_error("first fails");
              }});
  updater->Add(&first);
  updater->Add(&second);
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("second", "late"));
  EXPECT_THAT(TakeErrors(), ElementsAre("first fails"));

  updater->Remove(&first);
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("second", "late"));
}
