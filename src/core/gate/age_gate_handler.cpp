#include "core/gate/age_gate_handler.h"

#include "core/gate/age_gate_view.h"
#include "core/services/service_container.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/storage/localisation.h"

namespace Insights {
namespace {

void SetAppInputActive(bool active) {
  const Ref<IEventSystemOwner> owner = ServiceContainer::GetService<IEventSystemOwner>();
  const Ref<SceneObject> eventSystem = owner ? owner->GetEventSystem() : nullptr;
  eventSystem ? eventSystem->SetActive(active) : Log::Info("EventSystem NULL");
}

}  // namespace

void AgeGateHandler::OnInitialize() {
  UpdateText();
  // An unload empties the stack, so that a later pop would take another listener's place.
  Scenes::Unloaded().Add({this, [this](const std::string&) { backButtons = nullptr; }});
}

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

  backButtons = ServiceContainer::GetService<Quorrin::Inputs::IHardwareButtonService>();
  if (backButtons) backButtons->PushListener(this);
  SetAppInputActive(false);
  return true;
}

void AgeGateHandler::BackButton() {
  if (openGate) openGate->Cancel();
}

void AgeGateHandler::OnGateClosed(const std::string& msg) {
  if (backButtons) Guarded([this] { std::exchange(backButtons, nullptr)->PopListener(this); });
  Guarded([&] { std::exchange(_closeDelegate, {})(msg); });
  SetAppInputActive(true);
  Destroy(std::exchange(openGate, nullptr)->Object());
}

void AgeGateHandlerFactory::ConstructService(const std::string& objectName) {
  ServiceContainer::AddService<IAgeGateService>(AgeGateHandler::Instance());
}

}  // namespace Insights
