/*
 * Checks what the app's start-up leaves behind under three configurations: the normal one, one
 * with a store key, and an empty one. The fixtures change settings or resources in BeforeStart,
 * then the inherited SetUp runs the real start-up, and the tests look at persistent objects, the
 * log and the services.
 */
#include "content/packages/utility.h"
#include "core/device/app_store_handler.h"
#include "core/device/key_chain.h"
#include "core/insights/in_app_review_controller.h"
#include "core/services_fixture.h"
#include "partner/core/ozzet_data.h"
#include "platform/canvas/event_system.h"
#include "platform/device/device.h"
#include "platform/graphics/screen.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

namespace {

using Vantel::Core::Insights::VantelInAppReviewController;
using StartUp = ServicesTest;

class StartUpInAStore : public ServicesTest {
  void BeforeStart() override {
    // The key decides whether the review controller is made; the plain start-up has none.
    Settings::Set("Store.ProdAppKey", "com.example.vantel");
    Screen::SetDpi(200);
  }
};

class StartUpUnconfigured : public ServicesTest {
  // Replaces the configuration with an empty one, so each parameter falls back to its default.
  void BeforeStart() override { AddResource("Data/Config/AppConfig.xml", "<Configuration/>"); }
};

std::vector<std::string> PersistentNames() {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& root : Scenes::Persistent().Roots()) names.push_back(root->Name());
  return names;
}

TEST_F(StartUp, MakesItsServicesInOrderAndOnlyOnce) {
  const std::vector<std::string> names = PersistentNames();
  auto place = names.begin();
  for (const std::string service :
       {"GameLoader", "Event System", "Console View", "FileSystemLog", "ConfigurationService", "MessagingManager",
        "OzzetHardwareButtonService", "UIManagerService", "DialogService", "AgeGateHandler", "ServiceUpdater",
        "AudioManagementService", "VantelDataService", "AssetManager"}) {
    // Each search goes on from the previous match, so the services must appear in the listed order
    // while others may stand between them.
    place = std::find(place, names.end(), "(Singleton) " + service);
    ASSERT_NE(place, names.end()) << service;
  }

  // Three ways to start again: a direct call, a loader placed in a scene and a scene change. None
  // may add, remove or reorder a persistent object.
  GameLoader::InitializeGameLoader();
  Make(R"({"GameLoader": {}})");
  ChangeScene();
  EXPECT_EQ(PersistentNames(), names);
  EXPECT_FALSE(WasLogged("No service exists"));
}

TEST_F(StartUp, LogsItsStepsAndShipsWithoutConsoleOrReviewRequests) {
  ChangeScene();
  const std::string log = *Files::ReadText(Profile::Folder() / "Log.txt");
  // The parts of the pattern are joined in sequence, so this checks the order of the steps as well
  // as their presence.
  EXPECT_THAT(log,
              testing::ContainsRegex("^..:..:.. \\[INFO\\] -  \\*\\*\\* Vantel - Now:.*App.Deployment: production.*"
                                     "Audio Management OnInitialize.*"
                                     "Should HIDE the debug console.*Scene Changed from  to Before \n.*"
                                     "Scene Changed from Before to After \n"));
  EXPECT_EQ(logged.front(), "ConsoleView Initialized");
  EXPECT_FALSE(FindObject("DebugConsole"));
  EXPECT_FALSE(FindComponent<VantelInAppReviewController>());
  EXPECT_TRUE(Ozzet::OzzetData::IsRelease);
  EXPECT_EQ(KeyChainServiceHandler::GetKeyChainSession("any", "any"), "Kfhlpl-Avpg");
  EXPECT_THAT(log, testing::Not(testing::ContainsRegex("Kfhlpl|PassCode")));
}

TEST_F(StartUpUnconfigured, IsAStagingBuildWithItsConsoleShown) {
  // Without the parameter the console is shown, and the deployment falls back to staging, which
  // does not count as a release.
  EXPECT_TRUE(WasLogged("Could not find the App.DebugConsole parameter"));
  EXPECT_TRUE(FindObject("DebugConsole"));
  EXPECT_EQ(AssetBundles::Utility::DeploymentTarget, "staging");
  EXPECT_FALSE(Ozzet::OzzetData::IsRelease);
}

TEST_F(StartUpInAStore, CanAskForAReviewAndOpenItsPage) {
  EXPECT_TRUE(FindComponent<VantelInAppReviewController>());
  ServiceContainer::GetService<Insights::IAppStoreHandler>()->OnOpenAppInStore("com.example.vantel");
  // The page is opened for the id passed in the call.
  EXPECT_THAT(Device::OpenedAddresses(), ElementsAre("market://details?id=com.example.vantel"));
  EXPECT_EQ(EventSystem::Current()->dragThreshold, 9);
}

}  // namespace
