#include "app/game_loader.h"

#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager.h"
#include "core/audio/audio_management_service.h"
#include "core/configuration/configuration_service.h"
#include "core/console/file_system_log.h"
#include "core/input/hardware_button_services.h"
#include "core/messaging/messaging_manager.h"
#include "core/services/service_container.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"

using namespace Quorrin;
using Configuration::Local::ConfigurationService;
using Configuration::Local::IConfigurationService;

namespace {

constexpr int kFramesPerSecond = 60;

void CreateMessagingChannels() {
  for (const char* name :
       {"CameraPositionInfo", "ColoringNavigationInfo", "SceneNavigationBroadcast", "MenuStateBroadcast",
        "PlaysetStickerMenuBroadcast", "MainColoringPageMenuBroadcast", "PlaysetNavigationBroadcast"}) {
    Messaging::MessagingManager::Instance()->CreateChannel(name);
  }
}

void CreateUIServices() {
  ServiceContainer::AddService<Inputs::IHardwareButtonService>(Ozzet::Inputs::OzzetHardwareButtonService::Instance());
}

void CreateAudioService() {
  const auto audio = Vantel::Audio::AudioManagementService::Instance();
  audio->SetAudioMixer(Resources().Load<AudioMixer>(Vantel::Audio::kMainMixerPath));
  ServiceContainer::AddService<IAudioManagementService>(audio);
}

}  // namespace

void GameLoader::InitializeGameLoader() { Instance(); }

void GameLoader::OnInitialize() {
  if (SceneInitialized) return;
  ConfigureKonsole();
  AppSetup();
  SceneInitialized = true;
  Scenes::ActiveChanged().Add({this, &GameLoader::OnActiveSceneChanged});
}

void GameLoader::ConfigureKonsole() {
  Logs::FileSystemLog::Instance();
  ConfigurationService::Instance();
}

void GameLoader::AppSetup() {
  Application::SetTargetFrameRate(kFramesPerSecond);
  CreateMessagingChannels();
  ServiceContainer::AddService<IConfigurationService>(ConfigurationService::Instance());
  AssetBundles::Utility::DeploymentTarget = ConfigurationService::Instance()->DeploymentTarget();
  CreateUIServices();
  CreateAudioService();

  AssetBundles::AssetManagerFactory::ConstructService("AssetManager");
  StartTask(AssetBundles::AssetBundleManager::Instance()->AcquireAssetBundleVersionDB());
}

void GameLoader::OnActiveSceneChanged(const std::string& previous, const std::string& next) {
  Log::Info("GAME LOADER - Active Scene Changed from {} to {} ", previous, next);
}
