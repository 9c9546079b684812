/*
 * Asks for three random digits in words and checks the presses against them one by one. Each press
 * goes from OnNumber to a short task, which waits for the next press, deals a new question or
 * closes the screen and carries out what the lock was opened for. Unlock has to store the kind and
 * the action before the screen shows, because that task reads them at the end.
 */
#include "partner/ui/screen_time/ui_parental_lock.h"

#include <numeric>

#include "partner/ui/centre/ui_user_center.h"
#include "partner/ui/kit/ozzet_services.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/screen_time/ozzet_rest.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

constexpr int kDigits = 10, kAskedDigits = 3;
constexpr float kCheckDelay = 0.2f, kPreloadDelay = 0.4f;
constexpr int kZeroText = 2120, kAndText = 2113;
constexpr Color colorNumberNormal{1, 1, 1, 1}, colorNumberSelect{174 / 255.0f, 238 / 255.0f, 1, 1};

}  // namespace

void UIParentalLockComponent::Describe(Schema<UIParentalLockComponent>& schema) {
  schema.Field("TextQuestion", &UIParentalLockComponent::TextQuestion);
  schema.Field("ButtonBack", &UIParentalLockComponent::ButtonBack);
  schema.Field("ButtonNumbers", &UIParentalLockComponent::ButtonNumbers);
}

void UIParentalLock::Describe(Schema<UIParentalLock>& schema) {
  schema.Method("OnClose", &UIParentalLock::OnClose);
  schema.Method("DoBack", &UIParentalLock::DoBack);
}

void UIParentalLock::OpenParentCentre() {
  OzzetRest::SetVisible(false);
  UIUserCenter::SetVisible(true);
}

void UIParentalLock::Unlock(EParentalLockKind kind, Delegate<> correctAction) {
  mKind = kind;
  mCorrectAction = std::move(correctAction);
  SetVisible(true);
}

// The counterpart of OnShow: the notification is touched only when no rest screen is up, so both
// sides leave it alone during a rest.
void UIParentalLock::OnClose() {
  Close();
  if (!OzzetRest::Visible()) OzzetUINotification::Get()->HideUINotification();
}

void UIParentalLock::InitComponent() {
  mComponent = GetComponent<UIParentalLockComponent>();
  SetCallback(mComponent->ButtonBack, {this, &UIParentalLock::OnClose});
  for (int digit = 0; digit < kDigits; ++digit) {
    // The lookup with at() throws when the scene lists fewer than ten buttons; later lookups by
    // digit are unchecked and rely on that. The digit is captured by value, since the handler runs
    // long after the loop.
    SetCallback(mComponent->ButtonNumbers.at(digit), {this, [this, digit] { OnNumber(digit); }});
  }
  randomLock();
}

void UIParentalLock::OnShow() {
  if (!OzzetRest::Visible()) OzzetUINotification::Get()->ShowUINotification();
  StartTask(PreloadParentCentre());
}

Task UIParentalLock::PreloadParentCentre() {
  co_await Seconds(kPreloadDelay);
  OzzetResourceMgr::Get()->LoadUI(UIUserCenter::Name());
}

void UIParentalLock::randomLock() {
  numIndex = 0;
  std::iota(randomNumbers.begin(), randomNumbers.end(), 0);
  // Swapping inside the filled array keeps each digit present exactly once, so the three that are
  // asked differ. They must, because a pressed button stays disabled until the next question.
  for (int& digit : randomNumbers) std::swap(digit, randomNumbers[Random().Range(0, kDigits)]);

  for (int place = 0; place < kDigits; ++place) {
    const Ref<Button>& button = mComponent->ButtonNumbers[randomNumbers[place]];
    button->SetInteractable(true);
    SetButtonColor(button, colorNumberNormal);
    button->Object()->SetName(place < kAskedDigits ? fmt::format("Answer{}", place + 1) : "OtherDigit");
  }
  // The texts for the ten digits must have consecutive ids in digit order: digit 4 is text 2124.
  const auto word = [&](int place) { return OzzetTextConst::S(kZeroText + randomNumbers[place]); };
  mComponent->TextQuestion->SetText(
      fmt::format("{0}, {1} {3} {2}", word(0), word(1), word(2), OzzetTextConst::S(kAndText)));
}

void UIParentalLock::OnNumber(int index) {
  selectedIndex = index;
  mComponent->ButtonNumbers[index]->SetInteractable(false);
  SetButtonColor(mComponent->ButtonNumbers[index], colorNumberSelect);
  StartTask(waitCheckResult());
}

Task UIParentalLock::waitCheckResult() {
  co_await Seconds(kCheckDelay);
  // With 4, 0, 7 asked, pressing 4 makes numIndex 1, 0 makes it 2, and 7 makes it 3, which ends
  // the question. A wrong digit at any place starts again from 0 with all buttons enabled.
  if (randomNumbers[numIndex] != selectedIndex) {
    randomLock();
  } else if (++numIndex == kAskedDigits) {
    Close();
    mKind == EParentalLockKind::Default ? OpenParentCentre() : mCorrectAction();
  }
}

void ParentCentreButton::Describe(Schema<ParentCentreButton>& schema) {
  schema.Method("Open", &ParentCentreButton::Open);
}

}  // namespace Ozzet
