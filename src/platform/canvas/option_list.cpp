/*
 * Lets the user pick one of several texts from a popup list. Open copies a template row for each
 * option, lays the popup out, then sizes the sheet and scrolls to the current choice. A row's
 * toggle leads to Choose, which closes the list, sets the value and selects the control again.
 * Close removes the copies, so the rows exist only while the list is open.
 */
#include "platform/canvas/option_list.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/graphics/screen.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

inline namespace Engine {

void OptionList::Describe(Schema<OptionList>& schema) {
  schema.Field("options", &OptionList::options);
  schema.Field("value", &OptionList::value);
  schema.Field("caption", &OptionList::caption);
  schema.Field("popup", &OptionList::popup);
  schema.Field("sheet", &OptionList::sheet);
  schema.Field("list", &OptionList::list);
  schema.Field("row", &OptionList::row);
  schema.Field("maxSheetHeight", &OptionList::maxSheetHeight);
  schema.Field("onValueChanged", &OptionList::onValueChanged);
  schema.Method("Close", &OptionList::Close);
}

void OptionList::SetOptions(std::vector<std::string> texts) {
  // Open rows carry indices into the old options, so they go first.
  Close();
  options = std::move(texts);
  SetValueWithoutNotify(value);
}

std::string OptionList::ChosenText() const { return value < std::ssize(options) ? options[value] : ""; }

void OptionList::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged.Raise(value);
}

void OptionList::SetValueWithoutNotify(int index) {
  // The upper limit is applied first. With no options it is -1, and the outer max brings the value
  // back to 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  caption->SetText(ChosenText());
}

void OptionList::Open() {
  // Opening twice would add every row a second time.
  if (options.empty() || popup->IsActive()) return;
  for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
  popup->SetActive(true);
  // PlaceSheet reads the sizes of the new rows' content, which must be laid out by then.
  Canvas::LayOut(*popup);
  PlaceSheet();
  // Position 1 is the top of the list. With five options and value 1 this gives 1 - 1/4 = 0.75.
  list->SetNormalizedPosition(1 - InverseLerp(0, static_cast<float>(options.size() - 1), static_cast<float>(value)), 1);
}

void OptionList::Close() {
  popup->SetActive(false);
  for (const Ref<SceneObject>& child : list->content->Object()->Children()) {
    if (child == row->Object()) continue;
    // Layout groups skip inactive children, so the row takes no more room from here on.
    child->SetActive(false);
    Destroy(child);
  }
}

void OptionList::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) Open();
}

void OptionList::OnCreated() { SetValueWithoutNotify(value); }

void OptionList::OnDisabled() {
  Control::OnDisabled();
  Close();
}

void OptionList::AddRow(int index) {
  const Ref<SceneObject> copy = Instantiate(row->Object(), list->content->Object());
  copy->SetName(options[index]);
  copy->GetComponentInChildren<Text>()->SetText(options[index]);
  const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
  // Set before the handler is added; marking the current row would otherwise choose it.
  toggle->SetOn(index == value);
  // The toggle's new state is ignored: a tap on the row that is already on closes the list as
  // well.
  toggle->onValueChanged.Add({this, [this, index](bool) { Choose(index); }});
  copy->SetActive(true);
}

void OptionList::Choose(int index) {
  // Closed before the value changes, so handlers of the event find no open list.
  Close();
  SetValue(index);
  EventSystem::SetSelected(Object());
}

void OptionList::PlaceSheet() {
  const Rect control = Frame().WorldRect();
  const float scale = Frame().WorldScale().y;
  const float roomBelow = control.y / scale;
  const float roomAbove = (Screen::Area().height - control.Max().y) / scale;
  // What the sheet needs around the list, added to the content's height below.
  const float edges = sheet->Size().y - list->GetRectTransform()->Size().y;
  const float height = std::min({list->content->Size().y + edges, maxSheetHeight, std::max(roomBelow, roomAbove)});
  // Below is preferred if the height fits. With 300 below, 400 above and 620 wanted, the height is
  // 400 and the sheet goes above; with 220 wanted it stays below.
  const float side = height <= roomBelow ? 0 : 1;
  sheet->SetAnchors({0, side}, {1, side});
  // The sheet's pivot is on the edge that touches the control: its top when below, its bottom when
  // above.
  sheet->SetPivot({0.5f, 1 - side});
  sheet->SetAnchoredPosition({});
  sheet->SetSizeDelta({0, height});
}

}  // namespace Engine
