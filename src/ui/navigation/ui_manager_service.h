#pragma once

#include "core/services/singleton.h"

namespace Vantel::UI::Common {

inline constexpr char kMainMenuScene[] = "SCN_MainMenu";
inline constexpr char kPaintingScene[] = "SCN_Painting";
inline constexpr char kPlaysetScene[] = "SCN_Playset";

enum class UITransitionType {
  Quick,      // loads at once
  CrossFade,  // covers the screen, and loads in the background
};

struct UITransition {
  static const UITransition DefaultQuick;
  static const UITransition DefaultCrossFade;

  UITransitionType type;
  float transitionTime;  // Seconds. The cover does not fade, so nothing reads it.
};

/// Changes scenes, and remembers the way back. What the next scene must know is queued as broadcasts beforehand.
class UIManagerService final : public Quorrin::Core::Singleton<UIManagerService> {
 public:
  static void Describe(Schema<UIManagerService>& schema);

  /// An unknown scene is logged, and nothing else happens.
  void Show(const std::string& targetName, const UITransition& transition);
  /// Closes the open playset's save and goes back one scene; at the end of the way, to the main menu or out of the app.
  void BackButton();
  /// The app's first scene cannot be returned to.
  bool SceneExists(std::string_view sceneName);

  /// Holds the cover up, past the end of a scene change, or takes it down.
  void ShowTransitionImage(bool show);
  void ShowLoadingView();
  void DismissLoadingView();

  void ShowSkipButton() { skipBtn->SetActive(true); }
  void HideSkipButton() { skipBtn->SetActive(false); }
  void SkipButton() { skipButtonPressed.Trigger(); }

  /// Raised one frame after a cross-fade has loaded its scene.
  IEventRegister<>& TransitionComplete() { return transitionComplete; }
  IEventRegister<>& SkipButtonPressed() { return skipButtonPressed; }

 private:
  struct Transition {
    std::string target;  // the scene that was left
    UITransition transition;
  };

  void OnInitialize() override;
  void Start() override;
  void OnSceneChanged(const std::string& previous, const std::string& next) { transitionActive = false; }
  void GoTo(const std::string& sceneName, const UITransition& transition);
  Task CrossFade(std::string sceneName);

  std::vector<Transition> transitions;
  std::vector<std::string> scenesInBuild;
  bool transitionActive = false;
  bool stickLoadingView = false;
  bool wait = false;
  Ref<SceneObject> transitionImage;
  Ref<SceneObject> skipBtn;
  EventSlot<> transitionComplete, skipButtonPressed;
};

}  // namespace Vantel::UI::Common
