/*
 * Edits one line of text from the keyboard and shows it through a label, a caret and an optional
 * placeholder. While the field is focused, Update turns the frame's typed characters and keys into
 * a new text and caret place, and LateUpdate then draws whatever the frame ended with. The caret
 * counts decoded characters, not bytes, and must stay within the text's length, because Edit and
 * Show insert at it.
 */
#include "platform/canvas/input_field.h"

#include "platform/base/time.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

constexpr char32_t kMask = U'\u2022';
constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  schema.Field("text", &InputField::text);
  schema.Field("content", &InputField::content);
  schema.Field("maxLength", &InputField::maxLength);
  schema.Field("label", &InputField::label);
  schema.Field("placeholder", &InputField::placeholder);
  schema.Field("caret", &InputField::caret);
  schema.Field("onValueChanged", &InputField::onValueChanged);
  schema.Field("onSubmit", &InputField::onSubmit);
}

InputField::InputField() { pressDepth = 0; }

void InputField::SetText(std::string value) {
  // The caret moves before the event goes out, so a handler that sets the text again has the last
  // word on its place.
  MoveCaret(DecodeUtf8(value).size());
  Change(std::move(value));
}

void InputField::Focus() { EventSystem::SetSelected(Object()); }

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const RectTransform& line = *label->GetRectTransform();
  const float x = line.InverseTransformPoint({event.position, 0}).x - line.LocalRect().x;
  const size_t length = DecodeUtf8(text).size();
  // Passes each character whose middle lies left of the press, so the caret lands at the nearer
  // edge. With edges at 0, 10 and 20, a press at 14 gives index 1 and one at 16 gives 2.
  size_t index = 0;
  while (index < length && (label->OffsetOf(index) + label->OffsetOf(index + 1)) / 2 < x) ++index;
  MoveCaret(index);
}

void InputField::OnCreated() {
  label->alignment = Alignment::Left;
  // The caret's place is measured along a single unscaled line from the left, and markup would
  // make typed tags vanish and upset the indices.
  label->wrap = label->shrink = label->markup = false;
  MoveCaret(DecodeUtf8(text).size());
  Show();
}

void InputField::Update() {
  if (!focused || !IsInteractable()) return;
  // While an input method composes, the keys are its own.
  if (!Input::ComposedText().empty() && Input::TypedText().empty()) return;
  Edit();
  // Handlers get a copy, which stays the same if one of them changes the field.
  if (Input::WasPressed(Key::Return)) onSubmit.Raise(std::string(text));
}

void InputField::LateUpdate() { Show(); }

void InputField::OnDisabled() {
  Control::OnDisabled();
  OnDeselect();
  if (EventSystem::Selected() == Object()) EventSystem::SetSelected(nullptr);
}

void InputField::OnSelect() {
  focused = true;
  Input::SetTyping(true);
}

void InputField::OnDeselect() {
  // Typing is switched off only by a field that had it on, so a second call, as from OnDisabled,
  // does nothing.
  if (std::exchange(focused, false)) Input::SetTyping(false);
}

void InputField::Edit() {
  std::u32string characters = DecodeUtf8(text);
  size_t index = caretIndex;
  for (const char32_t character : DecodeUtf8(Input::TypedText())) {
    // Checked anew for each character: with a limit of 5, typing "xyz" after "abcd" adds just the
    // x. A longer text that was set from code isn't cut.
    const bool full = maxLength > 0 && std::ssize(characters) >= maxLength;
    if (!full && Accepts(character)) characters.insert(index++, 1, character);
  }
  if (Input::WasPressed(Key::Backspace) && index > 0) characters.erase(--index, 1);
  if (Input::WasPressed(Key::Delete)) characters.erase(index, 1);
  if (Input::WasPressed(Key::Left) && index > 0) --index;
  if (Input::WasPressed(Key::Right) && index < characters.size()) ++index;
  if (Input::WasPressed(Key::Home)) index = 0;
  if (Input::WasPressed(Key::End)) index = characters.size();
  // Only a real move restarts the blink; otherwise the caret would stay lit in every frame.
  if (index != caretIndex) MoveCaret(index);
  Change(EncodeUtf8(characters));
}

bool InputField::Accepts(char32_t character) const {
  return content == InputContent::Digits ? character >= U'0' && character <= U'9' : character >= U' ';
}

void InputField::Change(std::string value) {
  if (std::exchange(text, value) != value) onValueChanged.Raise(value);
}

void InputField::MoveCaret(size_t index) {
  caretIndex = index;
  caretMoveTime = Time::RealNow();
}

void InputField::Show() {
  const std::u32string composed = focused ? DecodeUtf8(Input::ComposedText()) : U"";
  // The unfinished composition is shown at the caret but isn't part of the text yet. Masking comes
  // after it, one mark per character, so indices still match.
  std::u32string shown = DecodeUtf8(text).insert(caretIndex, composed);
  if (content == InputContent::Password) std::ranges::fill(shown, kMask);
  label->SetText(EncodeUtf8(shown));
  if (placeholder) placeholder->SetActive(shown.empty());

  const float caretX = label->OffsetOf(caretIndex + composed.size());
  caret->SetEnabled(focused && std::fmod(Time::RealNow() - caretMoveTime, kBlinkSeconds) < kBlinkSeconds / 2);
  caret->GetRectTransform()->SetAnchoredPosition({caretX, 0});

  // The label reaches out to the left by as much as it has slid.
  RectTransform& line = *label->GetRectTransform();
  // The label's size less its size delta is the parent's width, however far the label has slid.
  const float room = line.Size().x - line.SizeDelta().x - caret->GetRectTransform()->Size().x;
  const float overflow = focused ? std::max(0.0f, label->OffsetOf(shown.size()) - room) : 0;
  // Keeps the present slide unless the caret would leave the view. With room 100 and text 250
  // wide, a caret at 180 slides the line to 80; moving back to 120 leaves it there, and 60 brings
  // it to 60.
  const float slide = Clamp(Clamp(-line.OffsetMin().x, caretX - room, caretX), 0, overflow);
  line.SetOffsets({-slide, 0}, {});
}

}  // namespace Engine
