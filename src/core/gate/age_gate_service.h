#pragma once

#include <string>

#include "platform/base/delegate.h"

namespace Insights {

struct GateProperties {
  std::string TitleText;
  std::string InstructionText;
  std::string FinePrintText;
};

/// The result of a gate that was passed. Compare without regard to case; any other text means failed or left.
constexpr char kGateSuccess[] = "success";

using OnAgeGateClosed = Delegate<const std::string&>;

/// The parental gate: a challenge that a child who cannot read does not pass.
class IAgeGateService {
 public:
  virtual ~IAgeGateService() = default;

  /// Every gate reads its texts afresh in the current language, whatever was set.
  virtual const GateProperties& Properties() const = 0;
  virtual void SetProperties(GateProperties properties) = 0;
  /// Takes all input until the gate closes, and gives the result in a later frame. False when one is open already.
  virtual bool ShowAgeGate(OnAgeGateClosed onGateClosed) = 0;
};

}  // namespace Insights
