/*
 * Drives two things that do not depend on each other: the animator's bounce, switched by the two
 * public methods, and a cycle of icons that Update fades from frame to frame.
 */
#include "mainmenu/whats_new/bookshelf_button.h"

#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::MainMenu {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BookshelfButton::Describe(Schema<BookshelfButton>& schema) {
  schema.Field("animator", &BookshelfButton::animator);
  schema.Field("cyclingIcons", &BookshelfButton::cyclingIcons);
  schema.Field("transitionInterval", &BookshelfButton::transitionInterval);
  schema.Method("BookshelfUpdated", &BookshelfButton::BookshelfUpdated);
  schema.Method("OnClicked", &BookshelfButton::OnClicked);
}

void BookshelfButton::BookshelfUpdated() { animator->SetBool("Bounce", true); }
void BookshelfButton::OnClicked() { animator->SetBool("Bounce", false); }

void BookshelfButton::Start() {
  // Counting from now gives the first icon its full interval.
  lastTransitionTime = Time::Now();
  for (size_t icon = 1; icon < cyclingIcons.size(); ++icon) cyclingIcons[icon]->color.a = 0;
}

void BookshelfButton::Update() {
  if (Time::Now() > lastTransitionTime + transitionInterval) {
    lastTransitionTime = Time::Now();
    // With no icons the index falls back to 0 and the loops have nothing to do.
    if (++currentIconIndex >= cyclingIcons.size()) currentIconIndex = 0;
  }
  const float step = Time::Delta() / kFadeSeconds;
  for (size_t icon = 0; icon < cyclingIcons.size(); ++icon) {
    float& alpha = cyclingIcons[icon]->color.a;
    // The current icon gains what each other one loses, and clamping holds them at 1 and 0, so no
    // record of the previous icon is needed. A frame of 0.05 s changes the alpha by 0.1.
    alpha = Clamp01(alpha + (icon == currentIconIndex ? step : -step));
  }
}

}  // namespace Vantel::UI::MainMenu
