#pragma once

#include <string>
#include <vector>

#include "platform/canvas/control.h"

inline namespace Engine {

class ScrollView;
class Text;
class Toggle;

/// Shows one of several texts, and on a tap unfolds the list of them. After a choice it is selected again.
class OptionList final : public Control, public IPointerClickHandler {
 public:
  static void Describe(Schema<OptionList>& schema);

  const std::vector<std::string>& Options() const { return options; }
  /// The index is kept as far as the new options reach, and no event is raised.
  void SetOptions(std::vector<std::string> texts);
  /// The index of the chosen option; 0 when there are none.
  int Value() const { return value; }
  /// Empty when there are no options.
  std::string ChosenText() const;
  /// Clamped. A change raises `onValueChanged`.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  void Open();
  void Close();
  void OnPointerClick(const PointerEvent& event) override;

  Event<int> onValueChanged;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void AddRow(int index);
  void Choose(int index);
  void PlaceSheet();

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> caption;
  Ref<SceneObject> popup;    // active while the list is open
  Ref<RectTransform> sheet;  // hangs below the control, or stands above it when there is no room
  Ref<ScrollView> list;
  Ref<Toggle> row;  // inactive, with a text inside; copied into the list for each option
  float maxSheetHeight = 480;
};

}  // namespace Engine
