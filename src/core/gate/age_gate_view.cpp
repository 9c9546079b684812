/*
 * Sets a short test from the scene's own objects and reports how it ended. `Show` fills the texts,
 * listens to the keys and draws one digit for each card. Taps go to `OnDigit`, which judges the
 * answers once there are as many as cards. Its verdict and `Cancel` both end in `Finish`, whose
 * `isFinishing` shuts out further input.
 */
#include "core/gate/age_gate_view.h"

#include "core/audio/audio_service_interface.h"
#include "core/utils/core_extensions.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"

namespace Insights {
namespace {

constexpr float kLastLook = 0.25f;  // seconds for which the completed cards stay

}  // namespace

void AgeGateView::Describe(Schema<AgeGateView>& schema) {
  schema.Field("title", &AgeGateView::title);
  schema.Field("instruction", &AgeGateView::instruction);
  schema.Field("finePrint", &AgeGateView::finePrint);
  schema.Field("keypad", &AgeGateView::keypad);
  schema.Field("cards", &AgeGateView::cards);
  schema.Field("answeredColor", &AgeGateView::answeredColor);
  schema.Method("Cancel", &AgeGateView::Cancel);
}

void AgeGateView::Show(const GateProperties& properties, OnAgeGateClosed callback) {
  onResult = std::move(callback);
  title->SetText(properties.TitleText);
  instruction->SetText(properties.InstructionText);
  finePrint->SetText(properties.FinePrintText);

  // A key's place gives its digit, from 1. Shuffling the whole list keeps the asked digits
  // distinct. If it then begins 4, 1, the first card asks for 4 and the fourth key is named
  // "Answer1".
  std::vector<int> digits;
  for (const Ref<SceneObject>& key : keypad->Children()) {
    const int digit = digits.emplace_back(key->SiblingIndex() + 1);
    key->GetComponent<Button>()->onClick.Add({this, [this, digit] { OnDigit(digit); }});
  }

  CoreExtensions::Shuffle(digits);
  for (const Ref<SceneObject>& card : cards->Children()) {
    const int digit = asked.emplace_back(digits.at(asked.size()));
    card->GetComponentInChildren<Text>()->SetKey(fmt::format("ParentGate/pg_digit_{}", digit));
    keypad->Child(digit - 1)->SetName(fmt::format("Answer{}", asked.size()));
  }
}

void AgeGateView::OnDigit(int digit) {
  if (isFinishing) return;
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  cards->Child(static_cast<int>(answered.size()))->GetComponent<Image>()->color = answeredColor;
  answered.push_back(digit);
  // Order counts: 4, 1 asked and 1, 4 tapped is a failure, and it is told only after the last
  // card.
  if (answered.size() == asked.size()) StartTask(Finish(answered == asked ? kGateSuccess : "failure", kLastLook));
}

void AgeGateView::Cancel() {
  if (isFinishing) return;
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  StartTask(Finish("cancel", 0));
}

// `result` is taken by value, since the coroutine still needs it after the wait.
Task AgeGateView::Finish(std::string result, float delay) {
  isFinishing = true;
  co_await RealSeconds(delay);
  onResult(result);
}

}  // namespace Insights
