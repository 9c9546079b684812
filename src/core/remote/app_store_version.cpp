#include "core/remote/app_store_version.h"

#include "core/services/service_container.h"
#include "platform/runtime/application.h"

namespace Quorrin::AppStoreVersion {

void AppStoreVersion::SetUpData() {
  const auto config = ServiceContainer::GetService<Configuration::Remote::IRemoteConfig>();
  properties.isEnabled = ValueOr(config, "Common.App.AppStoreVersion.Enabled", true);
  if (!properties.isEnabled) return;
  properties.minVersion = ValueOr(config, "Common.App.AppStoreVersion.MinVersion", Application::Version());
}

}  // namespace Quorrin::AppStoreVersion
