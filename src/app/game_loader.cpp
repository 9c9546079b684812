/*
 * Sets up the services that the scenes rely on, in one pass before the first of them loads. The
 * singleton's `OnInitialize` makes the event system, then the console, the log and the
 * configuration, and then `AppSetup` registers the rest in the `ServiceContainer`. The
 * configuration comes early because later steps read the deployment target, the console switch and
 * the store key from it. Services that need a regular update are handed to the `ServiceUpdater` as
 * well.
 */
#include "app/game_loader.h"

#include "content/data/data_service.h"
#include "content/data/first_run.h"
#include "content/data/manual_sticker_unlocker.h"
#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager.h"
#include "core/actions/action_management_service.h"
#include "core/audio/audio_management_service.h"
#include "core/configuration/configuration_service.h"
#include "core/console/file_system_log.h"
#include "core/device/app_store_handler.h"
#include "core/input/gesture_service.h"
#include "core/input/hardware_button_services.h"
#include "core/insights/in_app_review_controller.h"
#include "core/insights/vantel_insights.h"
#include "core/messaging/messaging_manager.h"
#include "core/services/service_container.h"
#include "core/services/service_updater.h"
#include "core/utils/core_extensions.h"
#include "partner/core/partner_module.h"
#include "partner/ui/kit/ozzet_services.h"
#include "partner/ui/screen_time/ozzet_rest.h"
#include "partner/ui/screen_time/ozzet_timer.h"
#include "platform/audio/audio.h"
#include "platform/canvas/event_system.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "ui/dialogs/dialog_service.h"
#include "ui/navigation/ui_manager_service.h"

using namespace Quorrin;
using Configuration::Local::ConfigurationService;
using Configuration::Local::IConfigurationService;

namespace {

constexpr int kFramesPerSecond = 60;

// A press on a control becomes a drag after this many pixels on a screen of this density.
constexpr float kDragPixels = 10;
constexpr float kDragDpi = 210;

void CreateMessagingChannels() {
  for (const char* name :
       {"CameraPositionInfo", "ColoringNavigationInfo", "SceneNavigationBroadcast", "MenuStateBroadcast",
        "PlaysetStickerMenuBroadcast", "MainColoringPageMenuBroadcast", "PlaysetNavigationBroadcast"}) {
    Messaging::MessagingManager::Instance()->CreateChannel(name);
  }
}

void CreateUIServices() {
  ServiceContainer::AddService<Inputs::IHardwareButtonService>(Ozzet::Inputs::OzzetHardwareButtonService::Instance());
  ServiceContainer::AddService<Vantel::UI::Common::UIManagerService>(Vantel::UI::Common::UIManagerService::Instance());
  ServiceContainer::AddService<UI::IDialogService>(Vantel::UI::Dialogs::DialogService::Instance());
}

/// The scene behind a partner window gets no gestures, and the one behind the rest screen is silent as well.
void YieldToPartnerWindows(Inputs::Services::InputService* touches) {
  // Other partner windows leave at the early return, so the sound plays on behind them. For the
  // rest screen the input that is already under way is cancelled too, not just new touches
  // refused.
  const auto cover = [touches] {
    touches->IgnoreNewTouches(true);
    if (!Ozzet::OzzetRest::Visible()) return;
    Input::Feed::CancelAll();
    Audio::SetMuted(true);
  };
  // Does not ask which window has closed, and so unmutes even when `cover` did not mute.
  const auto uncover = [touches] {
    touches->IgnoreNewTouches(false);
    Audio::SetMuted(false);
  };
  Ozzet::OzzetUINotification::Get()->SetNotification({touches, cover}, {touches, uncover});
}

// The updater and the window callbacks get bare pointers, so both objects must live as long as
// those are used. The container is handed the gestures, and the gestures are handed the touches.
void CreateGestureService() {
  using namespace Inputs;
  const auto touches = std::make_shared<Services::InputService>();
  const auto gestures =
      std::make_shared<Services::InputGestureService>(touches, std::make_unique<VantelInputGestureSettings>());
  Core::ServiceUpdater::Instance()->Add(touches.get());
  Core::ServiceUpdater::Instance()->Add(gestures.get());
  ServiceContainer::AddService<IInputGestureService>(gestures);
  YieldToPartnerWindows(touches.get());
}

void CreateActionManager() {
  const auto actions = std::make_shared<ActionManagement::ActionManagementService>();
  Core::ServiceUpdater::Instance()->Add(actions.get());
  ServiceContainer::AddService<ActionManagement::IActionManagementService>(actions);
}

void CreateAudioManagementService() {
  const auto audio = Vantel::Audio::AudioManagementService::Instance();
  // The mixer is set before the service is registered, so whoever finds it in the container finds
  // it with its mixer.
  audio->SetAudioMixer(Resources().Load<AudioMixer>(Vantel::Audio::kMainMixerPath));
  ServiceContainer::AddService<IAudioManagementService>(audio);
}

// Runs after `ConfigureKonsole`, which stands the console's template in the scene and makes the
// configuration. When the setting is absent the object is not touched, and stays as it was made.
void SetConsole() {
  const std::optional<std::string> wanted = ConfigurationService::Instance()->TryGetValue("App.DebugConsole");
  if (!wanted) {
    return Log::Info(
        "GameLoader::SetConsole - Could not find the App.DebugConsole parameter from the configuration, defaulting to "
        "'ON'.");
  }
  const bool show = CoreExtensions::ToBoolean(*wanted);
  Log::Info("GameLoader::SetConsole - Should {} the debug console", show ? "SHOW" : "HIDE");
  FindObject("DebugConsole")->SetActive(show);
}

void InitDataService() {
  ServiceContainer::AddService<Vantel::Data::IVantelDataService>(Vantel::Data::VantelDataService::Instance());
  const auto readyMade = Resources().Require<Vantel::Data::ManualStickerUnlocker>("Data/DefaultUnlocks");
  // Comes before the save below, so that it meets the user data as it was before this run's
  // ready-made unlocks went in.
  Vantel::Data::FinishTutorialOfUsedProfile(*readyMade);
  readyMade->SaveToUserData();
}

void CreateInsights() {
  // The insights are components, so they need an object of their own to sit on.
  const Ref<SceneObject> holder = SceneObject::Create("Insights");
  holder->AddComponent<Vantel::Core::Insights::VantelInsights>();
  const bool isInAStore = !ConfigurationService::Instance()->TryGetValue("Store.ProdAppKey").value_or("").empty();
  if (isInAStore) holder->AddComponent<Vantel::Core::Insights::VantelInAppReviewController>();
}

}  // namespace

void GameLoader::InitializeGameLoader() { Instance(); }

void GameLoader::OnInitialize() {
  // The flag is static, so it holds for the class and not for one instance. It is set only after
  // `AppSetup` returns, so a setup that throws does not count as done.
  if (SceneInitialized) return;
  evSystem = Instantiate(Resources().Require<Template>("Templates/EventSystem"));
  evSystem->SetName("(Singleton) Event System");
  // The event system is made only once, so it has to outlive the scene in which it was made.
  // `AppSetup` also needs it, to set the drag threshold.
  evSystem->KeepAcrossScenes();
  ServiceContainer::AddService<Insights::IEventSystemOwner>(this);

  ConfigureKonsole();
  AppSetup();
  SceneInitialized = true;
  // `StartApp` loads its scene after this, so the change to the first scene is logged too.
  Scenes::ActiveChanged().Add({this, &GameLoader::OnActiveSceneChanged});
}

// The two instances are asked for only so that they exist from here on. Their results are not
// needed.
void GameLoader::ConfigureKonsole() {
  Instantiate(Resources().Require<Template>("Templates/ConsoleUI"));
  Logs::FileSystemLog::Instance();
  ConfigurationService::Instance();
}

void GameLoader::AppSetup() {
  Application::SetTargetFrameRate(kFramesPerSecond);
  CreateMessagingChannels();
  ServiceContainer::AddService<IConfigurationService>(ConfigurationService::Instance());
  // Has to be set before the asset manager is constructed and the version database is fetched,
  // further down.
  AssetBundles::Utility::DeploymentTarget = ConfigurationService::Instance()->DeploymentTarget();
  Ozzet::StartPartnerModule(ConfigurationService::Instance()->DeploymentTarget());
  CreateUIServices();
  Insights::AgeGateHandlerFactory::ConstructService("AgeGateHandler");
  CreateGestureService();
  CreateActionManager();
  CreateAudioManagementService();
  SetConsole();
  InitDataService();
  // Scales the threshold with the screen's density: 420 dpi gives 420 / 210 * 10 = 20 pixels, and
  // 96 dpi gives 4.57, cut to 4. Below 21 dpi, or when the density is reported as 0, the floor of
  // one pixel applies.
  evSystem->GetComponent<EventSystem>()->dragThreshold =
      std::max(1, static_cast<int>(Screen::Dpi() / kDragDpi * kDragPixels));
  AssetBundles::AssetManagerFactory::ConstructService("AssetManager");
  // Only started here, not awaited, so the setup goes on and later code cannot count on the
  // database being there yet.
  StartTask(AssetBundles::AssetBundleManager::Instance()->AcquireAssetBundleVersionDB());

  Insights::AppStoreHandlerFactory::ConstructService("AppStoreHandler");
  CreateInsights();
  Ozzet::OzzetTimer::RestoreStoredSettings();
}

void GameLoader::OnActiveSceneChanged(const std::string& previous, const std::string& next) {
  Log::Info("GAME LOADER - Active Scene Changed from {} to {} ", previous, next);
}
