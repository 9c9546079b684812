#include "core/gate/age_gate_handler.h"

#include "core/gate/age_gate_view.h"
#include "core/services/service_container.h"
#include "platform/scene/template.h"
#include "platform/storage/localisation.h"

namespace Insights {
namespace {

using Quorrin::Inputs::IHardwareButtonService;

void SetAppInputActive(bool active) {
  const Ref<IEventSystemOwner> owner = ServiceContainer::GetService<IEventSystemOwner>();
  const Ref<SceneObject> eventSystem = owner ? owner->GetEventSystem() : nullptr;
  eventSystem ? eventSystem->SetActive(active) : Log::Info("EventSystem NULL");
}

}  // namespace

void AgeGateHandler::UpdateText() {
  _properties = {Localisation::Translate("ParentGate/pg_title"), Localisation::Translate("ParentGate/pg_description"),
                 Localisation::Translate("ParentGate/pg_safe_information")};
}

bool AgeGateHandler::ShowAgeGate(OnAgeGateClosed onGateClosed) {
  if (openGate) return false;
  UpdateText();
  openGate = Instantiate(Resources().Require<Template>("Templates/AgeGate"), Object())->GetComponent<AgeGateView>();
  openGate->Show(_properties, {this, &AgeGateHandler::OnGateClosed});
  _closeDelegate = std::move(onGateClosed);

  if (const auto buttons = ServiceContainer::GetService<IHardwareButtonService>()) buttons->PushListener(this);
  SetAppInputActive(false);
  return true;
}

void AgeGateHandler::BackButton() {
  if (openGate) openGate->Cancel();
}

void AgeGateHandler::OnGateClosed(const std::string& msg) {
  // A dialog may have opened meanwhile, or an unload have emptied the stack, so the top listener may be another.
  if (const auto buttons = ServiceContainer::GetService<IHardwareButtonService>()) buttons->RemoveListener(this);
  Guarded([&] { std::exchange(_closeDelegate, {})(msg); });
  SetAppInputActive(true);
  Destroy(std::exchange(openGate, nullptr)->Object());
}

void AgeGateHandlerFactory::ConstructService(const std::string& objectName) {
  ServiceContainer::AddService<IAgeGateService>(AgeGateHandler::Instance());
}

}  // namespace Insights
