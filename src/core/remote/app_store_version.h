#pragma once

#include <string>

#include "core/remote/remote_config_interface.h"
#include "core/services/singleton.h"

namespace Quorrin::AppStoreVersion {

class IAppStoreVersionService {
 public:
  virtual ~IAppStoreVersionService() = default;
  /// Whether the installed app is older than the remote configuration allows.
  virtual bool NeedsUpdate() const = 0;
};

struct AppStoreVersionProperties {
  bool isEnabled = false;
  std::string minVersion;
};

/// The platform's store. This one never asks for an update.
struct AppStoreVersionWrapper {
  static bool NeedsUpdate(const std::string& version) { return false; }
};

class AppStoreVersion final : public Core::Singleton<AppStoreVersion>, public IAppStoreVersionService {
 public:
  /// A handler for the remote configuration's updates. It reads the service that is registered.
  void OnRemoteConfigReady(const Ref<Configuration::Remote::IRemoteConfig>& remoteConfigSvc) { SetUpData(); }

  const AppStoreVersionProperties& Properties() const { return properties; }
  bool NeedsUpdate() const override { return AppStoreVersionWrapper::NeedsUpdate(properties.minVersion); }

 private:
  void SetUpData();

  AppStoreVersionProperties properties;
};

}  // namespace Quorrin::AppStoreVersion
