/*
 * Follows the first pointer from where it went down and turns a page once it has moved more than a
 * twentieth of the screen's width, mainly sideways.
 */
#include "mainmenu/help/tutorial_menu_touch_slide.h"

#include "mainmenu/help/tutorial_menu_controller.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"

namespace Vantel::UI::MainMenu {
namespace {

constexpr float kSensitivity = 0.05f;  // of the screen's width

}  // namespace

void TutorialMenuTouchSlide::Update() {
  if (Engine::Input::Pointers().empty()) return;
  const Finger& finger = Engine::Input::Pointers().front();
  if (finger.phase == FingerPhase::Began) fingerBegin = finger.position;
  if (!fingerBegin) return;

  const Vec2 segment = finger.position - *fingerBegin;
  const bool slid = glm::length(segment) > kSensitivity * static_cast<float>(Screen::Width());
  // Clearing the start uses up the press, even for a vertical swipe; nothing more happens until
  // the next Began. On a width of 2000, a move of (-120, 30) passes the limit of 100 and goes to
  // the next page.
  if (slid || finger.IsLifted()) fingerBegin.reset();
  if (!slid || std::abs(segment.x) <= std::abs(segment.y)) return;

  const auto pages = GetComponent<TutorialMenuController>();
  Log::Info("TutorialMenuTouchSlide {}", segment.x > 0 ? "right" : "left");
  segment.x > 0 ? pages->PreviousScreen() : pages->NextScreen();
}

}  // namespace Vantel::UI::MainMenu
