/*
 * Follows usage counters from the calls that raise them to the sink, the stored preferences and
 * the decision to ask for a review. A sink in the fixture keeps the latest value for each name. No
 * dialog service is registered, so a request for a review is recognised by the warning it leaves
 * in the log. The review controller waits for a remote configuration, and the tests either let
 * that wait run out or supply one.
 */
#include "core/console/console_view.h"
#include "core/core_test.h"
#include "core/insights/in_app_review_controller.h"
#include "core/insights/insights_service.h"
#include "core/insights/vantel_insights.h"
#include "core/remote/remote_config.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"

namespace {

using namespace Vantel::Core::Insights;
using namespace PlayerPrefKeys;

// Later values overwrite earlier ones under the same name, so the tests see the state after the
// last report.
struct Sink final : Tracked, IInsightsSink {
  void SetInsightsProfile(const std::string& name, std::int64_t value) override { profile[name] = value; }
  void SetInsightsCustomDimension(int, const std::string&) override {}
  void SendInsightsEvent(const std::string& name, const Attributes& attributes, std::int64_t) override {
    events[name] = attributes;
  }

  std::map<std::string, std::int64_t> profile;
  std::map<std::string, Attributes> events;
};

class Usage : public CoreTest {
 protected:
  // Attaching in the constructor body means the sink member already exists and is in place before
  // a test reports anything.
  Usage() { VantelInsightsService::AttachSink(&sink); }

  template <class T>
  static Ref<T> Create() {
    return SceneObject::Create("Usage")->AddComponent<T>();
  }

  static void PauseAndResume() {
    Application::SetPaused(true);
    Application::SetPaused(false);
  }

  /// Whether a request, left to use up its waits, ends in a dialog.
  bool AsksForAReview() {
    // The log keeps warnings from earlier requests, so only an increase counts. A new controller
    // has its own wait, and 91 seconds outlasts it.
    const int before = DialogsAskedFor();
    Create<VantelInAppReviewController>()->ShowInAppReview();
    Pass(91);
    return DialogsAskedFor() > before;
  }

  int DialogsAskedFor() const {
    return std::ranges::count(logged, "No service exists for type Quorrin.UI.IDialogService");
  }

  Sink sink;
};

TEST_F(Usage, EventsCarryTheirCountersAndTheHighestPageNeverFalls) {
  VantelInsightsService::TutorialShown();
  VantelInsightsService::TutorialPageReached(4);
  VantelInsightsService::TutorialPageReached(2);
  // Pages are passed from zero and reported from one, so 4 becomes "5". The later call with 2
  // sends the event again without lowering the page.
  EXPECT_EQ(sink.events["insights.tutorial_page_reached"],
            (Attributes{{"number_of_tutorial_window_seen", "1"}, {"tutorial_page_reached", "5"}}));

  const std::pair<int, const char*> buckets[] = {{1, "0-1"}, {2, "2-3"}, {7, "6-7"}, {10, "8-10"}, {21, "20+"}};
  for (const auto& [sessions, name] : buckets) EXPECT_EQ(VantelInsightsService::BucketSessionNumber(sessions), name);
}

TEST_F(Usage, TheFirstRunIsStoredAsUtcTicksAndTheProfileCountsFromIt) {
  using namespace std::chrono;
  // An offset from UTC shows up in the stored value if local time is used by mistake.
  Device::Given().utcOffset = 8h;
  Time::SetWallClock(sys_days(1970y / 1 / 1));
  const Ref<VantelInsights> firstRun = Create<VantelInsights>();
  // From year 1 to 1970 there are 621355968000000000 ticks of 100 nanoseconds; the stored number
  // is that less 2 to the power 63. The eight hours do not enter into it.
  EXPECT_EQ(Preferences::GetString("Vantel.Insights.FirstRunKey"), "-8602016068854775808");
  Destroy(firstRun->Object());
  Frames();

  Time::SetWallClock(sys_days(1970y / 1 / 16));
  // The new instance must keep the stored first run; writing it again would make the days 0
  // instead of 15.
  Create<VantelInsights>();
  PauseAndResume();
  ChangeScene();
  EXPECT_EQ(sink.profile["DaysSinceInstall"], 15);
  // Whole weeks are counted: 15 / 7 gives 2.
  EXPECT_EQ(sink.profile["WeeksSinceInstall"], 2);
  EXPECT_EQ(sink.profile["NumberOfSessions"], 1);
  EXPECT_FALSE(sink.profile.contains("DaysSinceLastInAppMessage"));
}

TEST_F(Usage, PausesCountOnlyFiveSecondsAfterTheStart) {
  Create<VantelInAppReviewController>();
  Pass(4);
  PauseAndResume();
  // The start itself counted as session 1, and a pause after four seconds adds none.
  EXPECT_EQ(Preferences::GetInt(SessionCountPrefString), 1);
  Pass(6);
  PauseAndResume();
  EXPECT_EQ(Preferences::GetInt(SessionCountPrefString), 2);
  // The time before the uncounted pause is included: 4 + 6 = 10.
  EXPECT_NEAR(Preferences::GetFloat(SecondsInAppPrefString), 10, 0.1);
}

TEST_F(Usage, WithoutARemoteConfigurationAReviewIsAskedForOnceAfterNinetySeconds) {
  const auto controller = Create<VantelInAppReviewController>();
  controller->ShowInAppReview(Note("done"));
  Pass(89);
  EXPECT_THAT(calls, IsEmpty());
  Pass(2);
  // The review has already been asked for, so this call runs its callback at once and opens no
  // second dialog.
  controller->ShowInAppReview(Note("done"));
  EXPECT_EQ(calls.size(), 2);
  EXPECT_EQ(DialogsAskedFor(), 1);
}

TEST_F(Usage, ARemoteConfigurationEndsTheWaitAndEachOfItsValuesCanPutTheReviewOff) {
  using namespace Quorrin::Configuration::Remote;
  ServiceContainer::AddService<IRemoteConfig>(RemoteConfigFactory::Create());
  const auto controller = Create<VantelInAppReviewController>();
  // The values build up from call to call, and no time passes between them, so each answer depends
  // on all values set so far.
  const auto asksAfter = [&](const std::string& key, const std::string& value) {
    Quorrin::UI::ConsoleView::ExecuteCommand("remote_cfg_add", {"Common.Marketing.InAppReview." + key, value});
    controller->ShowInAppReview();
    return DialogsAskedFor() > 0;
  };
  EXPECT_FALSE(asksAfter("Enabled", "false"));
  // Enabled is still false here.
  EXPECT_FALSE(asksAfter("MinimumRuns", "2"));
  // Now MinimumRuns holds it back, since there has been one run.
  EXPECT_FALSE(asksAfter("Enabled", "true"));
  EXPECT_FALSE(asksAfter("MinimumRunTimeS", "30.0"));
  // The runs suffice, but the 30.0 seconds have not passed.
  EXPECT_FALSE(asksAfter("MinimumRuns", "1"));
  EXPECT_TRUE(asksAfter("MinimumRunTimeS", "30")) << "a whole number is not a float, so the key counts as missing";
}

TEST_F(Usage, ALaterReviewNeedsFourMonthsOfUseAndAUserWhoHasNotAnswered) {
  Preferences::SetInt(InAppReviewShownAtLeastOncePrefString, 1);
  // The limit is 120 days of 86,400 seconds, or 10,368,000. This is 1,000 short, more than the 91
  // seconds of waiting can add.
  Preferences::SetFloat(SecondsInAppSinceLastRateRequestPrefString, 10'367'000);
  EXPECT_FALSE(AsksForAReview());
  Preferences::SetFloat(SecondsInAppSinceLastRateRequestPrefString, 10'368'000);
  Preferences::SetInt(UserReviewedAppPrefString, 1);
  EXPECT_FALSE(AsksForAReview());
  Preferences::SetInt(UserReviewedAppPrefString, 0);
  EXPECT_TRUE(AsksForAReview());
  // The default of -1 tells a stored 0 from a missing key: asking must restart the count.
  EXPECT_EQ(Preferences::GetFloat(SecondsInAppSinceLastRateRequestPrefString, -1), 0);
}

}  // namespace
