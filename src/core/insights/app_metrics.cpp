/*
 * Counts sessions and sums their seconds in the preferences, adding the open session's length from
 * the clock whenever a total is read. `BeginSession` sets the mark that `EndSession` measures
 * from, so the two must alternate: a second end without a new begin would add the same seconds
 * again.
 */
#include "core/insights/app_metrics.h"

#include "core/insights/insights_service.h"
#include "core/services/player_pref_keys.h"
#include "platform/base/time.h"
#include "platform/storage/preferences.h"

namespace Vantel::Core::Insights {

using namespace PlayerPrefKeys;

void AppMetrics::BeginSession() {
  IncrementCounter(SessionCountPrefString);
  LastSuspendTime = Time::RealNow();
}

void AppMetrics::EndSession() const {
  for (const char* key : {SecondsInAppPrefString, SecondsInAppSinceLastRateRequestPrefString}) {
    Preferences::SetFloat(key, Preferences::GetFloat(key) + SessionDuration());
  }
}

int AppMetrics::SessionCount() const { return Preferences::GetInt(SessionCountPrefString); }

float AppMetrics::SessionDuration() const { return static_cast<float>(Time::RealNow() - LastSuspendTime); }

float AppMetrics::TimeInApp() const { return Preferences::GetFloat(SecondsInAppPrefString) + SessionDuration(); }

float AppMetrics::TimeSinceLastRateRequestSeconds() const {
  // The stored seconds grow even before a first request, so this flag, not the sum, tells whether
  // there is anything to count from.
  if (Preferences::GetInt(InAppReviewShownAtLeastOncePrefString) != 1) return 0;
  return Preferences::GetFloat(SecondsInAppSinceLastRateRequestPrefString) + SessionDuration();
}

void AppMetrics::ResetTimeInAppSinceLastRateRequest() const {
  Preferences::SetFloat(SecondsInAppSinceLastRateRequestPrefString, 0);
}

}  // namespace Vantel::Core::Insights
