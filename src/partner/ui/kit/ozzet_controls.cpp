/*
 * Makes the look of a control follow its state, and routes the back key. The two toggle companions
 * and the slider one subscribe to their control's change event at creation, and redraw from the
 * value that the event carries. They also deal with the starting state there, before any change
 * has come. OzzetInteractableObj waits for calls instead, and OzzetBackKey acts when it is enabled
 * and disabled.
 */
#include "partner/ui/kit/ozzet_controls.h"

#include "core/services/service_container.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

// The font sizes of a slider's labels.
constexpr float kChosenStepSize = 40, kOtherStepSize = 36;

}  // namespace

void OzzetToggleAni::Describe(Schema<OzzetToggleAni>& schema) {
  schema.Field("Ani", &OzzetToggleAni::Ani);
  schema.Field("On", &OzzetToggleAni::On);
  schema.Field("Off", &OzzetToggleAni::Off);
}

void OzzetToggleAni::OnCreated() {
  const Ref<Toggle> toggle = GetComponent<Toggle>();
  toggle->onValueChanged.Add({this, &OzzetToggleAni::onChange});
  // Raised on the event instead of calling onChange, so listeners that were added earlier hear the
  // starting value too. A handler on such a toggle must therefore bear a call without a change.
  toggle->onValueChanged.Raise(toggle->IsOn());
}

void OzzetToggleAni::onChange(bool isSelect) { Ani->SetTrigger(isSelect ? On : Off); }

void OzzetToggleTextColor::Describe(Schema<OzzetToggleTextColor>& schema) {
  schema.Field("TextContent", &OzzetToggleTextColor::TextContent);
  schema.Field("SelectColor", &OzzetToggleTextColor::SelectColor);
  schema.Field("DeselectColor", &OzzetToggleTextColor::DeselectColor);
  schema.Field("SelectSize", &OzzetToggleTextColor::SelectSize);
  schema.Field("DeselectSize", &OzzetToggleTextColor::DeselectSize);
}

void OzzetToggleTextColor::OnCreated() {
  const Ref<Toggle> toggle = GetComponent<Toggle>();
  // Without a toggle on the same object, the labels keep the look they have.
  if (!toggle) return;
  toggle->onValueChanged.Add({this, &OzzetToggleTextColor::onSelect});
  if (toggle->IsOn()) onSelect(true);
}

void OzzetToggleTextColor::onSelect(bool isSelect) {
  for (const Ref<Text>& label : TextContent) {
    label->color = isSelect ? SelectColor : DeselectColor;
    label->fontSize = static_cast<float>(isSelect ? SelectSize : DeselectSize);
  }
}

void OzzetSlider::Describe(Schema<OzzetSlider>& schema) {
  schema.Field("Point", &OzzetSlider::Point);
  schema.Field("TextTime", &OzzetSlider::TextTime);
  schema.Field("EnableColor", &OzzetSlider::EnableColor);
  schema.Field("DisableColor", &OzzetSlider::DisableColor);
}

// Looks the component up at each call. The result is empty when the object has no slider, which
// OnCreated checks for.
Ref<Slider> OzzetSlider::PointSlider() const { return GetComponent<Slider>(); }

void OzzetSlider::OnCreated() {
  const Ref<Slider> slider = PointSlider();
  // setColor matches the value against step numbers, so a slider that can rest between two steps
  // gets no listener and its dots and labels stay untouched.
  if (!slider || !slider->wholeNumbers) return;
  slider->onValueChanged.Add({this, &OzzetSlider::setColor});
  setColor(slider->Value());
}

// With the value 2 and four dots, dots 0 and 1 get EnableColor and dots 2 and 3 DisableColor,
// while label 2 alone is enlarged to 40. The value 0 lights no dot but still marks label 0. Dots
// and labels are counted separately, so the two lists may differ in length.
void OzzetSlider::setColor(float value) {
  for (size_t step = 0; step < Point.size(); ++step) {
    Point[step]->color = static_cast<float>(step) < value ? EnableColor : DisableColor;
  }
  for (size_t step = 0; step < TextTime.size(); ++step) {
    // Exact comparison of floats works here because small whole numbers have an exact float form.
    const bool chosen = static_cast<float>(step) == value;
    TextTime[step]->color = chosen ? EnableColor : DisableColor;
    TextTime[step]->fontSize = chosen ? kChosenStepSize : kOtherStepSize;
  }
}

void OzzetInteractableObj::Describe(Schema<OzzetInteractableObj>& schema) {
  schema.Field("Enable", &OzzetInteractableObj::Enable);
  schema.Field("Disable", &OzzetInteractableObj::Disable);
  schema.Method("Interactable", &OzzetInteractableObj::Interactable);
}

void OzzetInteractableObj::Interactable(bool value) {
  Ref<Graphic> graphic = GetComponent<Text>();
  if (!graphic) graphic = GetComponent<Image>();
  // An object with neither a text nor an image is left alone.
  if (graphic) graphic->color = value ? Enable : Disable;
}

void OzzetBackKey::Describe(Schema<OzzetBackKey>& schema) { schema.Field("onBack", &OzzetBackKey::onBack); }

void OzzetBackKey::OnEnabled() {
  // The service is kept in a member, so that OnDisabled removes this listener from the same one it
  // was pushed to. When there is no service, both hooks do nothing.
  buttons = ServiceContainer::GetService<Quorrin::Inputs::IHardwareButtonService>();
  if (buttons) buttons->PushOverlay(this);
}

void OzzetBackKey::OnDisabled() {
  if (buttons) buttons->RemoveListener(this);
}

}  // namespace Ozzet
