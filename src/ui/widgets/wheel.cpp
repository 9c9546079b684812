/*
 * Runs a picker wheel that shows a list of choices on a fixed set of rows. SetData makes the rows,
 * and until then the other calls do nothing of note. UpdateContent follows the scrolling and uses
 * Shift to carry rows from one end to the other, and Brake glides the middle row to the centre.
 * _items stays in order from top to bottom, with _curSelection on its middle row. FiniteWheel's
 * ChoiceAt leaves places past the ends blank instead of wrapping.
 */
#include "ui/widgets/wheel.h"

#include "platform/audio/audio_source.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace {

constexpr float kSnapSpeed = 50;  // units a second

}  // namespace

void WheelItem::Describe(Schema<WheelItem>& schema) { schema.Field("ItemText", &WheelItem::ItemText); }

void WheelItem::Init(const std::string& text, int index) {
  ItemText->SetText(text);
  ItemIndex = index;
}

void EndlessWheel::Describe(Schema<EndlessWheel>& schema) {
  schema.Field("wheelItemTemplate", &EndlessWheel::wheelItemTemplate);
  schema.Field("content", &EndlessWheel::content);
  schema.Field("click", &EndlessWheel::click);
  schema.Field("snapTime", &EndlessWheel::snapTime);
  schema.Field("itemCount", &EndlessWheel::itemCount);
  schema.Method("UpdateContent", &EndlessWheel::UpdateContent);
  schema.Method("Brake", &EndlessWheel::Brake);
  schema.Method("CancelBrake", &EndlessWheel::CancelBrake);
  schema.Priority(-1);  // A picker fills its wheels when it is created.
}

void EndlessWheel::OnCreated() {
  // Only an odd count leaves as many rows above the middle one as below it; 4 becomes 5.
  if (itemCount % 2 == 0) Log::Warning("Warning: itemCount can not be even. Changing it to {}", ++itemCount);
}

void EndlessWheel::Init(std::vector<std::string> choices) { SetData(std::move(choices)); }

void EndlessWheel::SetData(std::vector<std::string> choices) {
  if (choices.empty()) throw std::invalid_argument("A wheel needs at least one choice.");
  itemData = std::move(choices);
  _curSelection = std::min<int>(_curSelection, itemData.size() - 1);

  // Makes only the rows still lacking: with Half() at 2, the first call runs from -2 to 2, and a
  // later one starts at 3 and makes none.
  for (int offset = static_cast<int>(_items.size()) - Half(); offset <= Half(); ++offset) {
    const Ref<SceneObject> row = Instantiate(wheelItemTemplate, content->Object());
    templateHeight = row->GetRectTransform()->Size().y;
    row->SetName(std::to_string(offset));
    row->GetRectTransform()->SetAnchoredPosition({0, -templateHeight * offset});
    _items.push_back(row->GetComponent<WheelItem>());
  }
  ShowAll();
}

void EndlessWheel::Select(int index) {
  if (_items.empty()) return;
  // The qualified call uses the wrapping version on a FiniteWheel too, so an index out of range
  // never selects a blank.
  _curSelection = EndlessWheel::ChoiceAt(index);
  ShowAll();
  ValueChange.Raise(_curSelection, CurrentValue());
}

void EndlessWheel::Select(const WheelItem& item) {
  _curSelection = item.ItemIndex;
  if (click && !click->IsPlaying()) click->Play();
  ValueChange.Raise(_curSelection, CurrentValue());
}

void EndlessWheel::UpdateContent() {
  // A fling can pass several rows in one frame.
  while (!_items.empty()) {
    // With rows 100 high and the content moved from 0 to 230, this gives 230, then 130, then 30,
    // so two rows are passed.
    const float offCentre = content->AnchoredPosition().y + Middle().GetRectTransform()->AnchoredPosition().y;
    if (std::abs(offCentre) <= templateHeight / 2 || !Shift(offCentre > 0 ? 1 : -1)) return;
  }
}

void EndlessWheel::Brake() {
  CancelBrake();
  if (!_items.empty()) braking = StartTask(Snap());
}

int EndlessWheel::ChoiceAt(int place) const {
  const int count = static_cast<int>(itemData.size());
  // The remainder of a negative number is not positive in C++, so the count is added: with 5
  // choices, -1 becomes 4.
  return (place % count + count) % count;
}

int FiniteWheel::ChoiceAt(int place) const {
  return place >= 0 && place < std::ssize(itemData) ? place : WheelItem::kBlank;
}

void EndlessWheel::Show(WheelItem& row, int place) const {
  const int choice = ChoiceAt(place);
  row.Init(choice == WheelItem::kBlank ? "" : itemData[choice], choice);
}

void EndlessWheel::ShowAll() const {
  for (int offset = -Half(); offset <= Half(); ++offset) Show(*_items[Half() + offset], _curSelection + offset);
}

bool EndlessWheel::Shift(int direction) {
  if (ChoiceAt(_curSelection + direction) == WheelItem::kBlank) return false;
  const Ref<WheelItem> row = direction > 0 ? _items.front() : _items.back();
  std::ranges::rotate(_items, direction > 0 ? _items.begin() + 1 : _items.end() - 1);
  RectTransform& rect = *row->GetRectTransform();
  // With 5 rows of 100, the top row at 200 goes to -300, just under the last one at -200.
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, direction * itemCount * templateHeight));
  // Counted from the old selection, so it must run before Select moves that on.
  Show(*row, _curSelection + direction * (Half() + 1));
  Select(Middle());
  return true;
}

Task EndlessWheel::Snap() {
  const Ref<ScrollView> view = GetComponent<ScrollView>();
  while (std::abs(view->velocity.y) >= kSnapSpeed) co_await NextFrame();
  view->StopMovement();

  const Vec2 from = content->AnchoredPosition();
  const Vec2 to = -Middle().GetRectTransform()->AnchoredPosition();
  for (float time = 0; time < snapTime; time += Time::Delta()) {
    content->SetAnchoredPosition(Lerp(from, to, time / snapTime));
    co_await NextFrame();
  }
  // The loop ends short of the full way, so the exact place is set here. A snapTime of 0 comes
  // straight to this line, without a division.
  content->SetAnchoredPosition(to);
  // Raises ValueChange even when the choice is the same as before.
  Select(Middle());
}
