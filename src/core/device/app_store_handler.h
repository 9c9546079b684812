#pragma once

#include <string>

#include "core/services/singleton.h"

namespace Insights {

class IAppStoreHandler {
 public:
  virtual ~IAppStoreHandler() = default;
  /// Opens an app's page in the device's store.
  virtual void OnOpenAppInStore(const std::string& appId) = 0;
};

class AppStoreHandler final : public Quorrin::Core::Singleton<AppStoreHandler>, public IAppStoreHandler {
 public:
  static void Describe(Schema<AppStoreHandler>& schema);

  void OnOpenAppInStore(const std::string& appId) override;
  /// For a store that reports its closing as a message to this object.
  void OnAppStoreClosed(const std::string& message);
};

namespace AppStoreHandlerFactory {

/// Registers the handler as `IAppStoreHandler`. Its object is named like any singleton's, whatever is passed.
void ConstructService(const std::string& objectName);

}  // namespace AppStoreHandlerFactory

}  // namespace Insights
