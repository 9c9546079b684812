/*
 * Waits for the splash view to report that it is complete, then loads the next scene and sends the
 * login log. The wait begins on creation and ends with the first report.
 */
#include "mainmenu/splash_screen_manager.h"

#include "core/splash/splash_screen.h"
#include "partner/net/ozzet_server.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

void SplashScreenManager::Describe(Schema<SplashScreenManager>& schema) {
  schema.Field("splashScreenView", &SplashScreenManager::splashScreenView);
  schema.Field("loadingScreen", &SplashScreenManager::loadingScreen);
  schema.Field("nextScene", &SplashScreenManager::nextScene);
}

bool SplashScreenManager::IsInternetAvailable() { return Device::GetReachability() != Reachability::None; }

void SplashScreenManager::OnCreated() {
  splashScreenView->Complete().AddListener({this, &SplashScreenManager::OnSplashComplete});
}

void SplashScreenManager::OnSplashComplete() {
  // Must name the same object and method as when it was added. Taken off first, so that a second
  // report cannot load the scene again.
  splashScreenView->Complete().RemoveListener({this, &SplashScreenManager::OnSplashComplete});
  Scenes::Load(nextScene);
  Ozzet::OzzetServer::Get()->SendLog(Ozzet::LogSave::LOGIN);
}
