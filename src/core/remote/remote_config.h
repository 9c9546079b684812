#pragma once

#include <vector>

#include "core/events/event_slot.h"
#include "core/remote/remote_config_interface.h"
#include "core/remote/remote_file.h"
#include "platform/scene/component.h"

namespace Quorrin::Configuration::Remote {

/// Serves the `ConfigVar` elements of an XML file: first from its copy in the profile, then from the server when the
/// file has changed there. It asks once, when it is created, and lives through scene loads.
class RemoteConfig : public Component, public IRemoteConfig {
 public:
  void AddRemoteConfigUpdatedEvent(UpdatedHandler handler) override;
  void RemoveRemoteConfigUpdatedEvent(const UpdatedHandler& handler) override { updated.RemoveListener(handler); }

  /// A line for each value.
  std::string ToString() const;

 protected:
  RemoteConfig(const char* baseAddressSetting, const char* fileName, const char* eTagKey);

  void OnCreated() override;
  Task ReadCopy();
  bool IsReady() const { return isReady; }
  const FilePath& CopyPath() const { return file.path; }

 private:
  using Values = std::vector<std::pair<std::string, ConfigValue>>;

  static Values ReadValues(const std::string& document);

  const ConfigValue* Find(std::string_view key) const override;
  Task Fetch();
  bool TryParseRemoteConfig(const std::string& remoteConfigData);
  void PrintInfo(const std::vector<std::string>& args) const;
  void AddTemporaryValue(const std::vector<std::string>& args);

  const char* baseAddressSetting;
  const char* fileName;
  RemoteFile file;
  Values configVars;
  bool isReady = false;
  EventSlot<Ref<IRemoteConfig>> updated;
};

/// The app's own.
class S3RemoteConfig : public RemoteConfig {
 public:
  S3RemoteConfig() : RemoteConfig("RemoteConfig.BaseAddress", "app.remoteconfig.xml", "Quorrin.RemoteConfigETag") {}
};

/// The partner's.
class OzzetRemoteConfig final : public RemoteConfig {
 public:
  OzzetRemoteConfig()
      : RemoteConfig("OzzetRemoteConfig.BaseAddress", "ozzet.remoteconfig.xml", "Ozzet.RemoteConfigETag") {}
};

/// For trying values out: it reads the copy in the profile again whenever that is edited.
class S3RemoteConfigEditor final : public S3RemoteConfig {
 public:
  static constexpr char sampleRemoteConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<AppRemoteConfig>
  <ConfigVars>
    <ConfigVar Name="Sample" Value="1" OverrideIfUserSet="True" />
  </ConfigVars>
</AppRemoteConfig>)";

 private:
  void OnCreated() override;
  Task Watch();
};

// Each makes its one service at the first call, and registers it nowhere.
namespace RemoteConfigFactory {
Ref<IRemoteConfig> Create();
}
namespace OzzetRemoteConfigFactory {
Ref<OzzetRemoteConfig> Create();
}

}  // namespace Quorrin::Configuration::Remote
