/*
 * Decides when the store review dialog may appear, and shows it. Creation opens a session and
 * subscribes to the remote configuration, whose arrival fills in the limits. A request runs as a
 * task that waits for those limits, sets them up itself if they do not come, checks them against
 * the session figures and then calls back. Pausing and resuming the app close and open the
 * sessions that these figures rest on.
 */
#include "core/insights/in_app_review_controller.h"

#include "core/dialogs/dialog_service_interface.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/storage/preferences.h"

namespace Vantel::Core::Insights {

namespace VantelInAppReviewConstants {

constexpr char SKey_InAppReviewEnabled[] = "Common.Marketing.InAppReview.Enabled";
constexpr char SKey_InAppReviewMinRuns[] = "Common.Marketing.InAppReview.MinimumRuns";
constexpr char SKey_InAppReviewMinRunTime[] = "Common.Marketing.InAppReview.MinimumRunTimeS";
constexpr char SKey_Google_InAppReviewMinRunTimeBetweenRateRequestsMonths[] =
    "Common.Marketing.InAppReview.Google.MinimumRunTimeBetweenRateRequestsMonths";

constexpr int MinRunsDefault = 0;
constexpr float MinTimeInAppDefault = 0;
constexpr int MinTimeBetweenRateReqeustsInAppDefaultMonths = 4;

}  // namespace VantelInAppReviewConstants

namespace {

using Quorrin::Configuration::Remote::IRemoteConfig;

constexpr int kMostSetupWaits = 3;

// In seconds.
constexpr float kTimeBetweenSetupAttempts = 30;
constexpr float kSettlingTime = 5;  // Pauses this soon after the start belong to the start.
// A month is 30 days, or 2,592,000 s. It is compared with seconds spent in sessions, not with the
// calendar, so the default of 4 needs 10,368,000 s of use.
constexpr float kMonth = 30 * 24 * 60 * 60;

}  // namespace

void VantelInAppReviewController::OnCreated() {
  Object()->KeepAcrossScenes();
  appMetrics.BeginSession();
  appMetrics.AwakeTime = Time::RealNow();
  if (const auto config = ServiceContainer::GetService<IRemoteConfig>()) {
    config->AddRemoteConfigUpdatedEvent({this, &VantelInAppReviewController::OnRemoteConfigReady});
  }
}

void VantelInAppReviewController::OnApplicationPause(bool paused) {
  // A pause 3 s after creation is ignored, and so is a resume; from 5 s on both count.
  if (Time::RealNow() < appMetrics.AwakeTime + kSettlingTime) return;
  paused ? appMetrics.EndSession() : appMetrics.BeginSession();
}

void VantelInAppReviewController::SetupData() {
  using namespace VantelInAppReviewConstants;
  isSetup = true;
  const auto config = ServiceContainer::GetService<IRemoteConfig>();
  properties.isEnabled = ValueOr(config, SKey_InAppReviewEnabled, true);
  // The limits keep their earlier values here, which does no harm because `CanShowInAppReview`
  // tests `isEnabled` before it reads them.
  if (!properties.isEnabled) return;
  properties.minLaunches = ValueOr(config, SKey_InAppReviewMinRuns, MinRunsDefault);
  properties.minTimeInApp = ValueOr(config, SKey_InAppReviewMinRunTime, MinTimeInAppDefault);
  properties.minTimeBetweenRateRequestsMonths = ValueOr(
      config, SKey_Google_InAppReviewMinRunTimeBetweenRateRequestsMonths, MinTimeBetweenRateReqeustsInAppDefaultMonths);
}

void VantelInAppReviewController::ShowInAppReview(Delegate<> callback) {
  if (Preferences::GetInt(PlayerPrefKeys::UserReviewedAppPrefString) == 1) return;
  StartTask(TryShowInAppReview(std::move(callback)));
}

Task VantelInAppReviewController::TryShowInAppReview(Delegate<> callback) {
  // A configuration that arrives during a wait is noticed only when its 30 s are over. Two
  // requests made together share the three waits: the first takes two of them and the second one,
  // so the second goes on after 30 s.
  while (!isSetup && waitForSetupAttemps < kMostSetupWaits) {
    ++waitForSetupAttemps;
    co_await Seconds(kTimeBetweenSetupAttempts);
  }
  if (!isSetup) SetupData();
  if (CanShowInAppReview()) {
    ShowNativeInAppReview();
    // This flag bars another dialog for the rest of the run, while the preference below makes
    // later runs observe the gap between requests.
    hasShownInAppReview = true;
    Preferences::SetInt(PlayerPrefKeys::InAppReviewShownAtLeastOncePrefString, 1);
    appMetrics.ResetTimeInAppSinceLastRateRequest();
  }
  callback();
}

bool VantelInAppReviewController::CanShowInAppReview() const {
  if (!isSetup || !properties.isEnabled || hasShownInAppReview) return false;
  // Each resume that opens a new session starts this count again, so the time must be spent in one
  // stretch.
  if (appMetrics.SessionDuration() < properties.minTimeInApp) return false;
  if (appMetrics.SessionCount() < properties.minLaunches) return false;
  // Without an earlier request there is no gap to keep, so the limits above are enough.
  if (Preferences::GetInt(PlayerPrefKeys::InAppReviewShownAtLeastOncePrefString) != 1) return true;
  return appMetrics.TimeSinceLastRateRequestSeconds() >= properties.minTimeBetweenRateRequestsMonths * kMonth;
}

void VantelInAppReviewController::ShowNativeInAppReview() {
  if (const auto dialogs = ServiceContainer::GetService<Quorrin::UI::IDialogService>()) {
    dialogs->ShowGoToStoreReviewDialog();
  }
}

}  // namespace Vantel::Core::Insights
