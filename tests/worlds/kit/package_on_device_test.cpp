/*
 * Checks that a PackageOnDevice component makes a missing package available with the network
 * switched off, and that a second one for the same package starts no download.
 */
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/scene/template.h"

namespace Vantel::Playset {
namespace {

constexpr char kPackage[] = "playset_lunavale_winter_wonderland";
constexpr char kEffect[] =
    "IPs/lunavale_winter_wonderland/Pack1/Playsets/lunavale_winter_wonderland/Prefabs/FX/fx_poof";

class PackageOnDeviceTest : public AppTest {};

TEST_F(PackageOnDeviceTest, APackageThatTheDeviceLacksComesFromTheAppsOwnFolderAlsoOffline) {
  Play("device network None");
  Start("TEST_Empty");
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  // The package must be missing here, or the wait below would succeed at once and prove nothing.
  ASSERT_FALSE(assets->IsAssetBundleAvailable(kPackage));

  Make(R"({"PackageOnDevice": {"package": "playset_lunavale_winter_wonderland"}})");
  ASSERT_TRUE(PassUntil([&] { return assets->IsAssetBundleAvailable(kPackage); }, 2));
  // Being listed as available is not enough: a template must also load out of the package.
  EXPECT_TRUE(assets->GetResource<Template>(kPackage, kEffect));
  // Once it is there, another asks for nothing.
  Make(R"({"PackageOnDevice": {"package": "playset_lunavale_winter_wonderland"}})");
  EXPECT_FALSE(assets->IsAssetBundleDownloadActiveOrPending(kPackage));
}

}  // namespace
}  // namespace Vantel::Playset
