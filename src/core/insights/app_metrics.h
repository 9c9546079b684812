#pragma once

namespace Vantel::Core::Insights {

/// Sessions and time in the foreground, over all runs. Times are real seconds.
class AppMetrics final {
 public:
  /// Counts a session that begins now.
  void BeginSession();
  /// Adds the session's length to the stored totals.
  void EndSession() const;

  int SessionCount() const;
  float SessionDuration() const;
  float TimeInApp() const;
  /// 0 until a review has been asked for.
  float TimeSinceLastRateRequestSeconds() const;
  void ResetTimeInAppSinceLastRateRequest() const;

  double AwakeTime = 0;
  double LastSuspendTime = 0;  // when this session began
};

}  // namespace Vantel::Core::Insights
