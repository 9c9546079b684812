#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/base/ref.h"
#include "platform/device/date_time.h"

namespace Vantel::Core::Insights {

using Attributes = std::map<std::string, std::string>;

/// Where usage events would go.
class IInsightsSink {
 public:
  virtual ~IInsightsSink() = default;

  virtual void SetInsightsProfile(const std::string& attributeName, std::int64_t attributeValue) = 0;
  virtual void SetInsightsCustomDimension(int customDimensionID, const std::string& value) = 0;
  virtual void SendInsightsEvent(const std::string& eventName, const Attributes& attributes,
                                 std::int64_t customerValueIncrease) = 0;
};

/// What the user does, as events. The app attaches no sink, so nothing leaves the device: only the counters that some
/// of these keep in the preferences last.
namespace VantelInsightsService {

void AttachSink(const Ref<IInsightsSink>& sink);

void MenuEntered(const std::string& menuEntered);
void IPSelected(const std::string& ipName);
void PlaysetSelected(const std::string& playsetName);
/// These two are about the help pages, which count from 0.
void TutorialShown();
void TutorialPageReached(int pageIndex);
void ParentCenterEntered();
void ParentCenterGateSuccess();
void CrossSellBannerEntered();
void CrossSellBannerClicked(const std::string& bannerName);
/// A partner account has logged in.
void Login(const std::string& channel, const std::string& kind);
void SplashScreenLoadingWindow(const std::string& wait);

/// Reports the counters, and the whole weeks, days and minutes that have passed since these local times.
void UpdateProfile(DateTime firstRunTime, DateTime sessionStartTime);

std::string BucketSessionNumber(int sessionNumber);
std::string BucketSessionTime(double totalMinutes);

}  // namespace VantelInsightsService

/// Adds one to a counter in the preferences, and gives its new value.
int IncrementCounter(const char* key);

// A local time in the preferences is the decimal text of 64 bits: the top one set, and UTC ticks in the low 62.
std::optional<DateTime> LoadTime(const char* key);
void StoreTime(const char* key, DateTime localTime);

}  // namespace Vantel::Core::Insights
