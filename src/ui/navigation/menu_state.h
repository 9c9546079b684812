#pragma once

namespace Vantel::UI::Common {

struct UIMenuStates {
  /// The panels of every scene. The numbers appear in analytics.
  enum class MenuState {
    Invalid = -1,
    ColorMenu = 0,
    ColorStickerMenu = 1,
    PlaysetMenu = 2,
    PlaysetStickerSelectMenu = 3,
    MainMenu = 4,
    MainPlaysetSelectMenu = 5,
    MainColoringPageSelectMenu = 6,
    SettingsMenuScreen = 10,
    TutorialScreen = 11,
    CreditsScreen = 12,
    ShareMenu = 13,
    Transitioning = 14,
  };
};

using MenuState = UIMenuStates::MenuState;

}  // namespace Vantel::UI::Common
