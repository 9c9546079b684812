/*
 * Starts the download of one content package when the component is created. A failure is logged
 * and nothing more, so this component does not try again by itself.
 */
#include "worlds/kit/package_on_device.h"

#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset {

void PackageOnDevice::Describe(Schema<PackageOnDevice>& schema) { schema.Field("package", &PackageOnDevice::package); }

void PackageOnDevice::OnCreated() {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  // An empty name asks for nothing, and a package that is here or already on its way is not
  // requested a second time.
  if (!assets || package.empty() || assets->IsAssetBundleAvailable(package) ||
      assets->IsAssetBundleDownloadActiveOrPending(package)) {
    return;
  }
  // Straight to the queue, without the questions before a download that a child's tap on a portal asks.
  Log::Info("Fetching the package {}", package);
  AssetBundles::AssetBundleManager::Instance()->DownloadAssetBundle(package, {}, {this, &PackageOnDevice::OnFailed},
                                                                    false);
}

void PackageOnDevice::OnFailed(const std::string& failed, const std::string& error) {
  Log::Warning("The package {} could not be fetched: {}", failed, error);
}

}  // namespace Vantel::Playset
