/*
 * Runs the break screen as a countdown of one tick a second towards a fixed end. SetRestTime
 * stores the end and the kind of break and starts the ticks, and onCountdown shortens the
 * remainder. Running out and passing the parental gate both finish in doUnlock, which hands
 * control back to OzzetTimer.
 */
#include "partner/ui/screen_time/ozzet_rest.h"

#include "partner/ui/kit/ozzet_services.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/screen_time/ozzet_timer.h"
#include "partner/ui/screen_time/ui_parental_lock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

using namespace std::chrono;

// Must equal the name registered in Describe, because the repeated call is made by name.
constexpr std::string_view COUNTDOWNFUNC = "onCountdown";
constexpr TimeSpan ONE_SEC = 1s;
constexpr int kCloseRestText = 1113, kCloseSleepText = 1115;

}  // namespace

void OzzetRestComponent::Describe(Schema<OzzetRestComponent>& schema) {
  using Self = OzzetRestComponent;
  schema.Field("TextCountDown", &Self::TextCountDown);
  schema.Field("TextUnlock", &Self::TextUnlock);
  schema.Field("ButtonUserCenter", &Self::ButtonUserCenter);
  schema.Field("ButtonUnlock", &Self::ButtonUnlock);
  schema.Field("ImageRestTW", &Self::ImageRestTW);
  schema.Field("ImageRestEN", &Self::ImageRestEN);
  schema.Field("restScenery", &Self::restScenery);
  schema.Field("nightScenery", &Self::nightScenery);
}

void OzzetRest::Describe(Schema<OzzetRest>& schema) { schema.Method("onCountdown", &OzzetRest::onCountdown); }

// The kind is stored first, because doUnlock and OnShow both choose by it. An end that has already
// passed goes straight to doUnlock.
void OzzetRest::SetRestTime(DateTime endTime, bool isRest) {
  mIsRest = isRest;
  end = endTime;
  mRemainTime = end - DateTime::Now();
  if (mRemainTime <= 0s) return doUnlock();

  SetVisible(true);
  updateCountdownText();
  // Without this, a second countdown would take off two seconds each second. The new one ticks
  // without delay and takes off a second at once, so it reaches zero about a second before the
  // end.
  CancelInvoke(COUNTDOWNFUNC);
  InvokeRepeating(COUNTDOWNFUNC, 0, TotalSeconds(ONE_SEC));
}

void OzzetRest::InitComponent() {
  mComponent = GetComponent<OzzetRestComponent>();
  SetCallback(mComponent->ButtonUserCenter, {this, &OzzetRest::OnUserCenter});
  SetCallback(mComponent->ButtonUnlock, {this, &OzzetRest::OnUnlock});
}

void OzzetRest::OnShow() {
  OzzetUINotification::Get()->ShowUINotification();
  mComponent->TextUnlock->SetText(OzzetTextConst::S(mIsRest ? kCloseRestText : kCloseSleepText));
  const bool english = OzzetTextConst::Language() == EOzzetLanguage::EN;
  mComponent->ImageRestEN->SetActive(english);
  mComponent->ImageRestTW->SetActive(!english);
  for (const Ref<SceneObject>& part : mComponent->restScenery) part->SetActive(mIsRest);
  for (const Ref<SceneObject>& part : mComponent->nightScenery) part->SetActive(!mIsRest);
}

void OzzetRest::OnHide() {
  CancelInvoke(COUNTDOWNFUNC);
  OzzetWindow::OnHide();
}

void OzzetRest::OnUserCenter() {
  if (const Ref<UIParentalLock> gate = UIParentalLock::Get()) {
    gate->Unlock(EParentalLockKind::CloseRestUI, &UIParentalLock::OpenParentCentre);
  }
}

void OzzetRest::OnUnlock() {
  if (const Ref<UIParentalLock> gate = UIParentalLock::Get()) {
    gate->Unlock(EParentalLockKind::CloseRestUI, {this, &OzzetRest::doUnlock});
  }
}

// With 100 s left, a sleep of 60 s gives min(99, 39) = 39. If the clock is set back an hour, the
// first term still gives 99, so the break does not grow.
void OzzetRest::onCountdown() {
  // The clock on the wall goes on while the device sleeps.
  mRemainTime = std::min(mRemainTime - ONE_SEC, end - DateTime::Now());
  if (mRemainTime <= 0s) return doUnlock();
  updateCountdownText();
}

// Both callers have checked that the remainder is positive. 185 s reads "03:05", and 3725 s reads
// "01:02:05".
void OzzetRest::updateCountdownText() {
  const hh_mm_ss left(mRemainTime);
  const std::string hoursPart = left.hours() > 0h ? fmt::format("{:02}:", left.hours().count()) : "";
  mComponent->TextCountDown->SetText(
      fmt::format("{}{:02}:{:02}", hoursPart, left.minutes().count(), left.seconds().count()));
}

// Closing comes before the report, because OzzetTimer may show this same screen again at once for
// another break. After the gate the remainder is still positive, which tells the timer that the
// night was cut short.
void OzzetRest::doUnlock() {
  Close();
  OzzetUINotification::Get()->HideUINotification();
  if (mIsRest) return OzzetTimer::Get()->OnRestOver();
  OzzetTimer::Get()->OnNightOver(/*ranOut=*/mRemainTime <= 0s);
}

}  // namespace Ozzet
