/*
 * Loops a rectangle between its starting place and the far end of its way, driven by a single
 * clock.
 */
#include "ui/widgets/drag_hint.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"

namespace Vantel::UI {
namespace {

constexpr float kRestingShare = 0.2f;  // of a round, at each end

}  // namespace

void DragHint::Describe(Schema<DragHint>& schema) {
  schema.NeedsRectangle();
  schema.Field("way", &DragHint::way);
  schema.Field("duration", &DragHint::duration);
}

void DragHint::Start() { origin = GetRectTransform()->AnchoredPosition(); }

void DragHint::Update() {
  time = time < duration ? time + Time::Delta() : 0;
  // With a duration of 2 seconds the rectangle rests for 0.4 s, slides for 1.2 s and rests for 0.4
  // s.
  const float share = InverseLerp(kRestingShare, 1 - kRestingShare, Progress(time, duration));
  GetRectTransform()->SetAnchoredPosition(origin + way * SmoothStep(0, 1, share));
}

}  // namespace Vantel::UI
