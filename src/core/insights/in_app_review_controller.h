#pragma once

#include "core/insights/app_metrics.h"
#include "core/remote/remote_config_interface.h"
#include "platform/scene/component.h"

namespace Vantel::Core::Insights {

/// When a review may be asked for.
struct VantelInAppReviewProperties {
  bool isEnabled = false;
  int minLaunches = 0;
  float minTimeInApp = 0;  // seconds of the present session
  int minTimeBetweenRateRequestsMonths = 0;
};

/// Asks for a store review at most once a run, and never again once the user has answered. Start-up makes one only for
/// an app that is in a store, so `FindComponent` may find none.
class VantelInAppReviewController final : public Component {
 public:
  /// Shows the dialog if the time is right, after waiting up to 90 s for a remote configuration. The callback runs when
  /// that is settled either way, but never for a user who has answered before.
  void ShowInAppReview(Delegate<> callback = {});

 private:
  void OnCreated() override;
  void OnApplicationPause(bool paused) override;
  void OnRemoteConfigReady(const Ref<Quorrin::Configuration::Remote::IRemoteConfig>& remoteConfig) { SetupData(); }

  void SetupData();
  Task TryShowInAppReview(Delegate<> callback);
  bool CanShowInAppReview() const;
  void ShowNativeInAppReview();

  static inline int waitForSetupAttemps = 0;  // by all requests of the run together

  bool isSetup = false;
  bool hasShownInAppReview = false;
  VantelInAppReviewProperties properties;
  AppMetrics appMetrics;
};

}  // namespace Vantel::Core::Insights
