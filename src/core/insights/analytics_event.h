/*
 * Carries a named set of text values to whatever implements the service; `Add` gives back the same
 * event, so calls can be chained before `Send` takes it.
 */
#pragma once

#include <map>
#include <string>

namespace Quorrin::Analytics {

struct AnalyticsEvent {
  explicit AnalyticsEvent(std::string name) : Name(std::move(name)) {}

  /// Replaces an earlier value of the key.
  AnalyticsEvent& Add(const std::string& key, std::string value) {
    Values[key] = std::move(value);
    return *this;
  }

  std::string Name;
  std::map<std::string, std::string> Values;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void Send(const AnalyticsEvent& item) = 0;
};

}  // namespace Quorrin::Analytics
