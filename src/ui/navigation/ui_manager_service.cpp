/*
 * Moves the app between scenes by name and keeps a stack of the scenes that were left. Show pushes
 * the active scene and BackButton pops it; both end in GoTo, which loads at once or starts the
 * cross-fade. While transitionActive is set the back button is ignored. The cover is shared by the
 * cross-fade and by callers who hold it up through wait or stickLoadingView.
 */
#include "ui/navigation/ui_manager_service.h"

#include "content/data/playset_save_manager.h"
#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "platform/canvas/button.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Vantel::UI::Common {

const UITransition UITransition::DefaultQuick{UITransitionType::Quick, 0};
const UITransition UITransition::DefaultCrossFade{UITransitionType::CrossFade, 0.25f};

void UIManagerService::Describe(Schema<UIManagerService>& schema) {
  schema.Method("BackButton", &UIManagerService::BackButton);
}

void UIManagerService::OnInitialize() {
  transitionImage =
      Instantiate(Resources().Require<Template>("Prefabs/BackButtonUI"), Object())->FindChild("TransitionPanel");
  transitionImage->SetActive(false);
  skipBtn = Instantiate(Resources().Require<Template>("Prefabs/SkipButtonUI"), Object());
  skipBtn->GetComponentInChildren<Button>()->onClick.Add({this, &UIManagerService::SkipButton});
  HideSkipButton();
}

// A quick load has no task that could end the transition, so the scene change itself clears
// transitionActive.
void UIManagerService::Start() { Scenes::ActiveChanged().Add({this, &UIManagerService::OnSceneChanged}); }

void UIManagerService::Show(const std::string& targetName, const UITransition& transition) {
  if (!SceneExists(targetName)) {
    Log::Error("The Scene [{}] does not exist", targetName);
    for (const std::string& name : scenesInBuild) Log::Error("- {}", name);
    return;
  }
  transitionActive = true;
  // The entry names the scene being left, with the transition that left it, so the way back looks
  // like the way out. Going from SCN_MainMenu to SCN_Painting stores SCN_MainMenu.
  transitions.push_back({Scenes::Active().Name(), transition});
  GoTo(targetName, transition);
  if (const auto audio = ServiceContainer::GetService<Audio::IAudioManagementService>()) audio->StopSystemVO();
}

void UIManagerService::BackButton() {
  if (transitionActive) return;
  Data::PlaysetSaveManager::Instance()->EndPlayset();
  if (!transitions.empty()) {
    // Moved out first, because pop_back destroys the element. GoTo pushes nothing, so each step
    // back shortens the stack.
    const Transition last = std::move(transitions.back());
    transitions.pop_back();
    GoTo(last.target, last.transition);
  } else if (Scenes::Active().Name().find(kMainMenuScene) != std::string::npos) {
    Log::Info("Exit App!");
    Application::Quit();
  } else {
    Show(kMainMenuScene, UITransition::DefaultCrossFade);
  }
}

bool UIManagerService::SceneExists(std::string_view sceneName) {
  if (scenesInBuild.empty()) {
    scenesInBuild = Scenes::Names();
    // The first name is the app's first scene, which Show therefore refuses. An empty list is
    // asked for again at the next call.
    if (!scenesInBuild.empty()) scenesInBuild.erase(scenesInBuild.begin());
  }
  return std::ranges::find(scenesInBuild, sceneName) != scenesInBuild.end();
}

void UIManagerService::ShowTransitionImage(bool show) {
  wait = show;
  transitionImage->SetActive(show);
}

void UIManagerService::ShowLoadingView() {
  Log::Info("ShowLoadingView::true");
  transitionImage->SetActive(true);
  stickLoadingView = true;
}

void UIManagerService::DismissLoadingView() {
  // During a transition the cover is left to CrossFade, which reads the cleared flag when it
  // finishes.
  if (!transitionActive) transitionImage->SetActive(false);
  stickLoadingView = false;
}

void UIManagerService::GoTo(const std::string& sceneName, const UITransition& transition) {
  if (transition.type == UITransitionType::CrossFade) {
    StartTask(CrossFade(sceneName));
  } else {
    Scenes::Load(sceneName);
  }
}

// The name is taken by value because the task outlives its caller: BackButton passes a string from
// a local that is gone before the load ends.
Task UIManagerService::CrossFade(std::string sceneName) {
  transitionActive = true;
  transitionImage->SetActive(true);
  const Future<bool> load = Scenes::LoadInBackground(sceneName);
  co_await load;
  AssetLibrary::UnloadUnused();

  co_await NextFrame();
  Log::Info("ShowLoadingView::false");
  // A new scene that has called ShowTransitionImage or ShowLoadingView by now keeps the cover.
  if (!wait && !stickLoadingView) transitionImage->SetActive(false);
  // Cleared before the event, so that a listener's call of BackButton is not ignored.
  transitionActive = false;
  transitionComplete.Trigger();
}

}  // namespace Vantel::UI::Common
