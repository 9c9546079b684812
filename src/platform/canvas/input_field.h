#pragma once

#include <string>

#include "platform/canvas/control.h"

inline namespace Engine {

class Graphic;
class Text;

enum class InputContent { Any, Digits, Password };

/// One line of typed text. It has the keyboard from a press on it until a press elsewhere.
class InputField final : public Control, public ISelectHandler {
 public:
  static void Describe(Schema<InputField>& schema);
  InputField();

  const std::string& GetText() const { return text; }
  /// Puts the caret at the end. A change raises `onValueChanged`.
  void SetText(std::string value);
  bool IsFocused() const { return focused; }
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;

  // These two limit what is typed, not what is set.
  InputContent content = InputContent::Any;
  int maxLength = 0;  // in characters; 0 for no limit
  Event<const std::string&> onValueChanged;
  /// Return was pressed. The field keeps the keyboard.
  Event<const std::string&> onSubmit;

 private:
  void OnCreated() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisabled() override;
  void OnSelect() override;
  void OnDeselect() override;
  void Edit();
  bool Accepts(char32_t character) const;
  void Change(std::string value);
  void MoveCaret(size_t index);
  void Show();

  std::string text;
  Ref<Text> label;  // fills a parent that clips it, and slides there to keep the caret in view
  Ref<SceneObject> placeholder;
  Ref<Graphic> caret;  // a child of the label, anchored at its left
  size_t caretIndex = 0;
  double caretMoveTime = 0;
  bool focused = false;
};

}  // namespace Engine
