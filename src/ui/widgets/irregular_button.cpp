/*
 * Turns touches on a tutorial button into strokes of the painter. A press or the fill tool sets
 * isDrawing, and Update paints in each frame while it is set. A release or the end of the fill
 * clears it before a step is finished, and a click finishes the step without painting.
 */
#include "ui/widgets/irregular_button.h"

#include "core/tutorial/tutorial.h"
#include "platform/canvas/image.h"
#include "platform/scene/schema.h"

namespace {

constexpr float kSolidAlpha = 0.5f;
constexpr int kStrokesOfStep3 = 3;
constexpr double kFillSeconds = 0.05;

}  // namespace

void IrregularButton::Describe(Schema<IrregularButton>& schema) {
  schema.Field("paintingManager", &IrregularButton::paintingManager);
  schema.Field("hand", &IrregularButton::hand);
  schema.Field("drawDoneTime", &IrregularButton::drawDoneTime);
  schema.Method("OnDown", &IrregularButton::OnDown);
  schema.Method("OnUp", &IrregularButton::OnUp);
  schema.Method("OnClick", &IrregularButton::OnClick);
  schema.Method("OnFillTool", &IrregularButton::OnFillTool);
}

void IrregularButton::Start() { GetComponent<Image>()->alphaHitThreshold = kSolidAlpha; }

void IrregularButton::Update() {
  if (isDrawing) paintingManager->TutorialDrawUpdate();
}

void IrregularButton::BeginDrawing() {
  isDrawing = true;
  if (hand) hand->SetActive(false);
}

void IrregularButton::OnDown() {
  Log::Info("OnDown Tutorial");
  BeginDrawing();
}

void IrregularButton::OnUp() {
  using namespace Ozzet::Tutorial;
  Log::Info("OnUp Tutorial");
  isDrawing = false;
  // Outside Step_3 one release is enough. In Step_3 the first two releases only bring the hand
  // back, and the third finishes with no delay.
  if (!Tutorial::Get()->IsCurrentState(TutorialState::Step_3)) return FinishStep(drawDoneTime);
  if (hand) hand->SetActive(true);
  if (++step3Cpunter >= kStrokesOfStep3) FinishStep(0);
}

void IrregularButton::OnClick() {
  Log::Info("OnClick Tutorial");
  FinishStep(drawDoneTime);
}

Task IrregularButton::Fill() {
  Log::Info("OnFillTool");
  BeginDrawing();
  // Update goes on painting during this wait, so the fill acts like a press held for 0.05 seconds.
  co_await RealSeconds(kFillSeconds);
  Log::Info("OnUp Tutorial");
  isDrawing = false;
  FinishStep(drawDoneTime);
}
