#pragma once

#include "platform/device/date_time.h"
#include "platform/scene/component.h"

namespace Vantel::Core::Insights {

/// Remembers the first run, counts the times the app is resumed, and refreshes the profile at every change of scene.
class VantelInsights final : public Component {
 private:
  void OnCreated() override;
  void OnApplicationPause(bool paused) override;

  DateTime firstRunTime;
  DateTime sessionStartTime;
};

}  // namespace Vantel::Core::Insights
