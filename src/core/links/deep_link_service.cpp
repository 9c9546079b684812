#include "core/links/deep_link_service.h"

#include "core/dialogs/dialog_service_interface.h"
#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/device/deep_links.h"
#include "platform/scene/scenes.h"

namespace {

constexpr char kParameterKey[] = "key";
constexpr int kSplashSceneCount = 2;

}  // namespace

void DeeplinkDispatcher::Dispatch(const std::string& url) {
  sgurl = OzzetURLParameters(url);
  switch (convertParameter(sgurl.GetValue(kParameterKey))) {
    case DeepLinkParameter::WhatsNew:
      return whatsNewProcess();
  }
}

void DeeplinkDispatcher::whatsNewProcess() {
  Log::Info("Deeplink what's new.");
  openWhatsNew.Trigger();
}

void DeeplinkDispatcher::CheckDeepLinkCallback() {
  DeepLinks::ReleaseOpeningLink();
  std::exchange(DeeplinkCallback, {})();
}

bool DeeplinkDispatcher::checkSceneInSplash() {
  const std::optional<int> index = Vantel::Utils::ActiveSceneBuildIndex();
  return index && *index < kSplashSceneCount;
}

Task DeeplinkDispatcher::loadSceneAsync(std::string sceneName) {
  const Future<bool> load = Scenes::LoadInBackground(sceneName);
  co_await load;
}

void DeeplinkDispatcher::showDialog(const std::string& message) {
  ServiceContainer::GetService<Quorrin::UI::IDialogService>()->ShowError(message);
}

Ref<DeeplinkDispatcher> DeepLinkService::Dispatcher() {
  if (!dispatcher) dispatcher = SceneObject::Create("DeeplinkDispatcher", Object())->AddComponent<DeeplinkDispatcher>();
  return dispatcher;
}

void DeepLinkService::OnInitialize() {
  Log::Info("Deeplink: Add DeepLinkService. 建立DeepLink事件");
  Dispatcher();
  DeepLinks::Listen({this, &DeepLinkService::Instance_LinkActivated});
}

void DeepLinkService::Instance_LinkActivated(const std::string& address) {
  Log::Info("DeepLinkService get URL: {}", address);
  Dispatcher()->Dispatch(address);
}
