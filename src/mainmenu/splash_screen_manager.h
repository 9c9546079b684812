/*
 * Declares the component that links the splash view, the loading screen and the name of the scene
 * that follows.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorrin::UI {
class SplashScreen;
}

/// Leaves the splash for the first real scene, with no way back.
class SplashScreenManager final : public Component {
 public:
  static void Describe(Schema<SplashScreenManager>& schema);

  void ShowLoadingScreen() { loadingScreen->SetActive(true); }
  void HideLoadingScreen() { loadingScreen->SetActive(false); }
  static bool IsInternetAvailable();

 private:
  void OnCreated() override;
  // The loading screen stays hidden from here on until ShowLoadingScreen is called.
  void Start() override { HideLoadingScreen(); }
  void OnSplashComplete();

  Ref<Quorrin::UI::SplashScreen> splashScreenView;
  // Required, since it is used without a check as early as Start.
  Ref<SceneObject> loadingScreen;
  std::string nextScene;
};
