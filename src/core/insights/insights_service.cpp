/*
 * Turns user actions into named events for one attached sink, and keeps some running counts in the
 * preferences. The functions that count write the preference before they send, so the event
 * carries the new value, and they count even when no sink is attached. `UpdateProfile` reports the
 * lasting figures instead of a single action. The helpers for counters and stored times lie
 * outside the inner namespace, for other code to use as well.
 */
#include "core/insights/insights_service.h"

#include <limits>

#include "core/services/player_pref_keys.h"
#include "platform/base/strings.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"

namespace Vantel::Core::Insights {
namespace {

using namespace PlayerPrefKeys;

// The smallest 64-bit value is the sign bit alone, so a stored local time reads as a negative
// number.
constexpr std::int64_t kLocalTimeBit = std::numeric_limits<std::int64_t>::min();
// Clears the top two bits, which leaves the bare ticks.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

constexpr int kDebugDimensionID = 16;
constexpr int kLanguageDimensionID = 18;

#ifdef NDEBUG
constexpr bool kIsDevelopmentBuild = false;
#else
constexpr bool kIsDevelopmentBuild = true;
#endif

// Empty until `AttachSink` is called, so every use has to test it first. Attaching another sink
// replaces this one.
Ref<IInsightsSink> attachedSink;

void Send(const std::string& eventName, const Attributes& attributes = {}) {
  if (attachedSink) attachedSink->SendInsightsEvent(eventName, attributes, 0);
}

std::string CounterText(const char* key) { return std::to_string(Preferences::GetInt(key)); }

template <class Unit>
std::int64_t Since(DateTime moment) {
  // The cast drops the fraction: 13 days and 23 hours count as 13 days, and as 1 week. A moment
  // later than now gives zero or a negative count.
  return std::chrono::duration_cast<Unit>(DateTime::Now() - moment).count();
}

}  // namespace

int IncrementCounter(const char* key) {
  const int count = Preferences::GetInt(key) + 1;
  Preferences::SetInt(key, count);
  return count;
}

std::optional<DateTime> LoadTime(const char* key) {
  // Text that does not parse as a number counts as no stored time.
  const std::optional<std::int64_t> bits = ParseNumber<std::int64_t>(Preferences::GetString(key));
  if (!bits) return std::nullopt;
  const DateTime time = DateTime::FromTicks(*bits & kTickBits);
  // Ticks are held in UTC, so a flagged value is turned back to local time; one without the flag
  // is returned as read.
  return *bits & kLocalTimeBit ? time.ToLocal() : time;
}

void StoreTime(const char* key, DateTime localTime) {
  // With 5 ticks the text is "-9223372036854775803", and the mask in `LoadTime` brings back the 5.
  Preferences::SetString(key, std::to_string(localTime.ToUtc().Ticks() | kLocalTimeBit));
}

namespace VantelInsightsService {

void AttachSink(const Ref<IInsightsSink>& sink) { attachedSink = sink; }

void MenuEntered(const std::string& menuEntered) { Send("messaging.menu_entered", {{"menu_entered", menuEntered}}); }

void IPSelected(const std::string& ipName) { Send("insights.ip_selected", {{"ip_selected_name", ipName}}); }

void PlaysetSelected(const std::string& playsetName) {
  Send("insights.playset_selected", {{"playset_selected_name", playsetName}});
}

void TutorialShown() {
  IncrementCounter(NumTutorialSeen);
  Send("insights.tutorial_shown", {{"number_of_tutorial_window_seen", CounterText(NumTutorialSeen)}});
}

void TutorialPageReached(int pageIndex) {
  const int page = pageIndex + 1;
  // Keeps the furthest page ever reached: indices 0, 2 and 1 in turn store 1, 3 and 3. The event
  // below reports this maximum, not the page just opened.
  if (page > Preferences::GetInt(NumTutorialPageReached)) Preferences::SetInt(NumTutorialPageReached, page);
  Send("insights.tutorial_page_reached", {{"number_of_tutorial_window_seen", CounterText(NumTutorialSeen)},
                                          {"tutorial_page_reached", CounterText(NumTutorialPageReached)}});
}

void ParentCenterEntered() {
  IncrementCounter(NumParentCenterEntered);
  Send("insights.parent_center_entered");
}

void ParentCenterGateSuccess() { Send("progress.parent_center_entered"); }

void CrossSellBannerEntered() {
  IncrementCounter(NumMoreAppsClicked);
  Send("insights.cross_sell_banner_entered", {{"number_more_apps_clicked", CounterText(NumMoreAppsClicked)}});
}

void CrossSellBannerClicked(const std::string& bannerName) {
  Send("insights.cross_sell_banner_clicked", {{"advert_name", bannerName}});
}

void Login(const std::string& channel, const std::string& kind) {
  Send("Login", {{"Channel", channel}, {"Kind", kind}});
}

void SplashScreenLoadingWindow(const std::string& wait) {
  Send("splash.screen.loading.windows.show", {{"wait", wait}});
}

void UpdateProfile(DateTime firstRunTime, DateTime sessionStartTime) {
  if (!attachedSink) return;
  IInsightsSink& sink = *attachedSink;
  sink.SetInsightsProfile("NumberOfSessions", Preferences::GetInt(NumPlayerSessions));
  sink.SetInsightsProfile("WeeksSinceInstall", Since<std::chrono::weeks>(firstRunTime));
  sink.SetInsightsProfile("DaysSinceInstall", Since<std::chrono::days>(firstRunTime));
  sink.SetInsightsProfile("NumberOfTimesParentCenterEntered", Preferences::GetInt(NumParentCenterEntered));
  sink.SetInsightsProfile("MinutesSinceSessionStart", Since<std::chrono::minutes>(sessionStartTime));
  // A default `DateTime` stands for no message yet, and the attribute is then left out rather than
  // sent with a huge number of days.
  const DateTime lastMessage = LoadTime("Vantel.Insights.LastInAppMessage").value_or(DateTime());
  if (lastMessage != DateTime()) {
    sink.SetInsightsProfile("DaysSinceLastInAppMessage", Since<std::chrono::days>(lastMessage));
  }
  sink.SetInsightsCustomDimension(kDebugDimensionID, kIsDevelopmentBuild ? "Debug" : "Release");
  // Turns a code such as "en-US" into "EN_US".
  sink.SetInsightsCustomDimension(kLanguageDimensionID, ToUpper(ReplaceAll(Localisation::CurrentCode(), "-", "_")));
}

std::string BucketSessionNumber(int sessionNumber) {
  constexpr std::pair<int, const char*> kBuckets[] = {{1, "0-1"}, {3, "2-3"},   {5, "4-5"},
                                                      {7, "6-7"}, {10, "8-10"}, {20, "11-20"}};
  // The upper bounds must stay in ascending order, since the first that fits wins: 4 is above 1
  // and 3 but within 5, which gives "4-5". Zero and negative numbers fall into "0-1", and 21
  // passes them all.
  for (const auto& [highest, name] : kBuckets) {
    if (sessionNumber <= highest) return name;
  }
  return "20+";
}

std::string BucketSessionTime(double totalMinutes) {
  // Each bound belongs to the range above it: 2 minutes give "2-10_minutes", and 10 give
  // ">10_minutes".
  if (totalMinutes < 1) return "<1_minutes";
  if (totalMinutes < 2) return "1-2_minutes";
  return totalMinutes < 10 ? "2-10_minutes" : ">10_minutes";
}

}  // namespace VantelInsightsService
}  // namespace Vantel::Core::Insights
