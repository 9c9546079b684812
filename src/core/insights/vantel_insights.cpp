/*
 * Supplies the two times that the usage profile is measured from. Creation loads the first-run
 * time, or stores the present one, and then hooks the scene change that sends the profile; each
 * resume updates the session count and restarts the session time.
 */
#include "core/insights/vantel_insights.h"

#include "core/insights/insights_service.h"
#include "core/services/player_pref_keys.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace Vantel::Core::Insights {
namespace {

constexpr char kFirstRunKey[] = "Vantel.Insights.FirstRunKey";

}  // namespace

void VantelInsights::OnCreated() {
  Object()->KeepAcrossScenes();
  sessionStartTime = DateTime::Now();
  const std::optional<DateTime> stored = LoadTime(kFirstRunKey);
  firstRunTime = stored.value_or(sessionStartTime);
  // Written only when nothing could be loaded, so later runs keep the original moment.
  if (!stored) StoreTime(kFirstRunKey, firstRunTime);

  Scenes::ActiveChanged().Add({this, [this](const std::string&, const std::string&) {
                                 // Reads the members when the scene changes, so a resume in
                                 // between is reflected.
                                 VantelInsightsService::UpdateProfile(firstRunTime, sessionStartTime);
                               }});
}

void VantelInsights::OnApplicationPause(bool paused) {
  if (paused) return;
  const int sessions = IncrementCounter(PlayerPrefKeys::NumPlayerSessions);
  Preferences::SetString(PlayerPrefKeys::NumPlayerSessionsBucketed,
                         VantelInsightsService::BucketSessionNumber(sessions));
  sessionStartTime = DateTime::Now();
}

}  // namespace Vantel::Core::Insights
