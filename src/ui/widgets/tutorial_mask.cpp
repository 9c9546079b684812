/*
 * Places a hole over a control and sizes four masks to cover the rest. Start speaks the line or
 * hides the hand and then calls LayOut, which LateUpdate repeats when the screen size differs from
 * laidOutFor. LayOut moves the hole first, because the masks are measured from where it ends up.
 */
#include "ui/widgets/tutorial_mask.h"

#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_vo.h"
#include "core/tutorial/tutorial.h"
#include "platform/canvas/canvas.h"
#include "platform/graphics/screen.h"
#include "platform/scene/schema.h"

void TutorialMask::Describe(Schema<TutorialMask>& schema) {
  schema.Field("Hole", &TutorialMask::Hole);
  schema.Field("target", &TutorialMask::target);
  schema.Field("MaskArray", &TutorialMask::MaskArray);
  schema.Field("speaks", &TutorialMask::speaks);
  schema.Field("HandPanel", &TutorialMask::HandPanel);
  schema.Field("safeAreaAligned", &TutorialMask::safeAreaAligned);
  schema.Field("NewHandTutorial", &TutorialMask::NewHandTutorial);
}

void TutorialMask::Start() {
  // Start reads the flag once, so it has to be set before this runs.
  if (NewHandTutorial) {
    if (speaks) SpeakLine();
  } else if (HandPanel) {
    HandPanel->SetActive(false);
  }
  LayOut();
}

void TutorialMask::LateUpdate() {
  if (Screen::Size() != laidOutFor) LayOut();
}

void TutorialMask::LayOut() {
  laidOutFor = Screen::Size();
  if (!Hole) return;

  Canvas::LayOutAll();
  // Takes back the last shift before a new one is added; without this, a hole with no target would
  // creep further at every resize.
  Hole->SetAnchoredPosition(Hole->AnchoredPosition() - shift);
  if (target) Hole->SetPosition({target->WorldRect().Center(), Hole->Position().z});
  shift = ShiftIntoSafeArea();
  Hole->SetAnchoredPosition(Hole->AnchoredPosition() + shift);
  FitMasksAroundHole();
}

void TutorialMask::SpeakLine() const {
  using enum Ozzet::Tutorial::TutorialState;
  const auto step = Ozzet::Tutorial::Tutorial::Get()->GetTutorialState();
  if (step == Step_8) return;
  const int line = static_cast<int>(step) + (step < Step_8 ? 1 : 0);
  PlaySystemVO(step >= Step_1 && step <= Finish ? SystemVo::AudioVO::ozzet_tutorial() + std::to_string(line) : "");
}

Vec2 TutorialMask::ShiftIntoSafeArea() const {
  const Padding insets = InsetsOf(Screen::SafeArea());
  switch (safeAreaAligned) {
    case SafeAreaAligned::Horizontal_Left:
      return {insets.left, 0};
    case SafeAreaAligned::Horizontal_Right:
      return {-insets.right, 0};
    case SafeAreaAligned::Vertical_Up:
      return {0, insets.bottom};
    case SafeAreaAligned::Vertical_Down:
      return {0, insets.top};
    default:
      return {};
  }
}

void TutorialMask::FitMasksAroundHole() {
  const Rect whole = GetRectTransform()->LocalRect();
  const Vec2 corner = Vec2(Hole->LocalPosition()) + Hole->LocalRect().Min();
  const Rect hole = Rect::Between(corner, corner + Hole->Size());
  Log::Info("temp rect:(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", hole.Center().x, hole.Center().y, hole.width,
            hole.height);

  const auto resize = [&](size_t mask, int axis, float length) {
    Vec2 size = MaskArray.at(mask)->Size();
    // A hole that reaches past an edge gives a negative length, so that mask shrinks to 0.
    size[axis] = std::max(length, 0.0f);
    MaskArray[mask]->SetSize(size);
  };
  // Axis 1 is the height and axis 0 the width. With the upper edge at 500 and the top of the hole
  // at 120, this mask becomes 380 high.
  resize(0, 1, whole.Max().y - hole.Max().y);
  resize(1, 0, whole.Max().x - hole.Max().x);
  resize(2, 1, hole.y - whole.y);
  resize(3, 0, hole.x - whole.x);
}
