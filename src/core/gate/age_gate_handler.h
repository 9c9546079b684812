#pragma once

#include "core/gate/age_gate_service.h"
#include "core/input/hardware_button.h"
#include "core/services/singleton.h"

namespace Insights {

class AgeGateView;

/// Start-up registers this service, so that the gate can switch the app's own event system off while it is open.
class IEventSystemOwner {
 public:
  virtual ~IEventSystemOwner() = default;
  virtual Ref<SceneObject> GetEventSystem() const = 0;
};

/// Shows the gate above everything else, through any change of scene, and takes the back button meanwhile.
class AgeGateHandler final : public Quorrin::Core::Singleton<AgeGateHandler>,
                             public IAgeGateService,
                             public Quorrin::Inputs::IHardwareButtonListener {
 public:
  const GateProperties& Properties() const override { return _properties; }
  void SetProperties(GateProperties properties) override { _properties = std::move(properties); }
  bool ShowAgeGate(OnAgeGateClosed onGateClosed) override;
  void BackButton() override;

 private:
  void OnInitialize() override { UpdateText(); }
  void UpdateText();
  void OnGateClosed(const std::string& msg);

  Ref<AgeGateView> openGate;
  OnAgeGateClosed _closeDelegate;
  GateProperties _properties;
};

namespace AgeGateHandlerFactory {

/// Registers the handler as `IAgeGateService`. Its object is named like any singleton's, whatever is passed.
void ConstructService(const std::string& objectName);

}  // namespace AgeGateHandlerFactory

}  // namespace Insights
