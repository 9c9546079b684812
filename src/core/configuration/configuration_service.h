#pragma once

#include <string>
#include <vector>

#include "core/configuration/data_store.h"
#include "core/services/singleton.h"

namespace Quorrin::Configuration::Local {

/// What this build is. It does not change while the app runs, and all of it is logged, so it holds no secret.
class IConfigurationService : public Collections::IReadOnlyDataStore {
 public:
  virtual std::string BundleId() const = 0;
  virtual std::string AppStore() const = 0;
  virtual std::string Version() const = 0;
  virtual std::string BuildNumber() const = 0;
  /// "production", or "staging", which is also what an empty value stands for.
  virtual std::string DeploymentTarget() const = 0;
};

/// Reads the resource "Data/Config/AppConfig". A deployment setting with the name of one of its keys overrides that
/// key.
class ConfigurationService final : public Core::Singleton<ConfigurationService>, public IConfigurationService {
 public:
  std::string BundleId() const override { return store.Item("App.BundleId"); }
  std::string AppStore() const override { return store.Item("App.AppStore"); }
  std::string Version() const override { return store.Item("App.Version"); }
  std::string BuildNumber() const override { return store.Item("App.BuildNumber"); }
  std::string DeploymentTarget() const override;

  const Collections::DataItems& Items() const override { return store.Items(); }
  std::optional<std::string> TryGetValue(std::string_view key) const override { return store.TryGetValue(key); }

 private:
  void OnInitialize() override;
  void PrettyPrintAbout(const std::vector<std::string>& args) const;

  Collections::DataStore store;
};

}  // namespace Quorrin::Configuration::Local
