#pragma once

#include <vector>

#include "core/input/hardware_button.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

inline namespace Engine {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace Engine

// Companions that sit beside a control in a window's template.
namespace Ozzet {

/// Sets one of two animation triggers with its toggle. At creation it runs all of the toggle's listeners once.
class OzzetToggleAni final : public Component {
 public:
  static void Describe(Schema<OzzetToggleAni>& schema);

 private:
  void OnCreated() override;
  void onChange(bool isSelect);

  Ref<Animator> Ani;
  std::string On, Off;
};

/// Recolours and resizes labels with its toggle. One that starts off keeps the template's look until it is switched.
class OzzetToggleTextColor final : public Component {
 public:
  static void Describe(Schema<OzzetToggleTextColor>& schema);

 private:
  void OnCreated() override;
  void onSelect(bool isSelect);

  std::vector<Ref<Text>> TextContent;
  Color SelectColor{0, 1, 0, 1}, DeselectColor{0.5f, 0.5f, 0.5f, 1};
  int SelectSize = 65, DeselectSize = 50;
};

/// Lights the dots below the value of a whole-number slider, and the label of the chosen step.
class OzzetSlider final : public Component {
 public:
  static void Describe(Schema<OzzetSlider>& schema);

  Ref<Slider> PointSlider() const;
  void setColor(float value);

  std::vector<Ref<Image>> Point;
  std::vector<Ref<Text>> TextTime;

 private:
  void OnCreated() override;

  Color EnableColor, DisableColor;
};

/// Gives the label of its object, or else the image, one of two colours.
class OzzetInteractableObj final : public Component {
 public:
  static void Describe(Schema<OzzetInteractableObj>& schema);
  void Interactable(bool value);

 private:
  Color Enable, Disable;
};

/// Takes the back key while its window is shown, so that the screen behind does not answer it.
class OzzetBackKey final : public Component, public Quorrin::Inputs::IHardwareButtonListener {
 public:
  static void Describe(Schema<OzzetBackKey>& schema);
  void BackButton() override { onBack.Raise(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Quorrin::Inputs::IHardwareButtonService> buttons;
  Event<> onBack;
};

}  // namespace Ozzet
