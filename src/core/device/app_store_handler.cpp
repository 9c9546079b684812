#include "core/device/app_store_handler.h"

#include "core/services/service_container.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/scene/schema.h"

namespace Insights {

void AppStoreHandler::Describe(Schema<AppStoreHandler>& schema) {
  schema.Method("OnAppStoreClosed", &AppStoreHandler::OnAppStoreClosed);
}

void AppStoreHandler::OnOpenAppInStore(const std::string& appId) {
  Device::OpenAddress("market://details?id=" + Url::Escape(appId));
}

void AppStoreHandler::OnAppStoreClosed(const std::string& message) {
  Log::Info("DeepLinksHandler Info: AppStore closed");
}

void AppStoreHandlerFactory::ConstructService(const std::string& objectName) {
  ServiceContainer::AddService<IAppStoreHandler>(AppStoreHandler::Instance());
}

}  // namespace Insights
