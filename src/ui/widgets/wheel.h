#pragma once

#include <deque>

#include "platform/scene/event.h"
#include "platform/scene/rect_transform.h"

inline namespace Engine {
class AudioSource;
class ScrollView;
class Template;
class Text;
}  // namespace Engine

/// One row of a wheel.
class WheelItem final : public Component {
 public:
  static constexpr int kBlank = -1;

  static void Describe(Schema<WheelItem>& schema);
  void Init(const std::string& text, int index);

  Ref<Text> ItemText;
  int ItemIndex = kBlank;
};

/// A scroll view that turns through a list of texts without end, reusing a few rows. The middle row is the choice.
/// Its scroll view's events are bound to `UpdateContent`, `CancelBrake` and `Brake`.
class EndlessWheel : public Component {
 public:
  static void Describe(Schema<EndlessWheel>& schema);

  /// Makes the rows. There must be at least one choice.
  void Init(std::vector<std::string> choices);
  /// A selection beyond the new choices becomes the last.
  void SetData(std::vector<std::string> choices);
  /// Any index: it wraps. Raises `ValueChange`.
  void Select(int index);
  /// Takes a row that has come to the middle as the choice, with a click.
  void Select(const WheelItem& item);
  int SelectedItem() const { return _curSelection; }
  const std::string& CurrentValue() const { return itemData.at(_curSelection); }

  void UpdateContent();
  /// Lets it run out, then snaps the middle row to the centre.
  void Brake();
  void CancelBrake() { braking.Stop(); }

  /// With the index and its text, for every row that passes the centre and at the end of the snap.
  Event<int, const std::string&> ValueChange;

 protected:
  /// The choice to show at a place that may lie before the first or after the last.
  virtual int ChoiceAt(int place) const;
  void OnCreated() override;

  std::vector<std::string> itemData;

 private:
  int Half() const { return itemCount / 2; }
  WheelItem& Middle() const { return *_items[Half()]; }
  void Show(WheelItem& row, int place) const;
  void ShowAll() const;
  bool Shift(int direction);
  Task Snap();

  Shared<Template> wheelItemTemplate;
  Ref<RectTransform> content;
  Ref<AudioSource> click;
  float snapTime = 0.5f;  // seconds
  int itemCount = 5;      // odd

  float templateHeight = 0;
  std::deque<Ref<WheelItem>> _items;  // from the top
  int _curSelection = 0;
  TaskHandle braking;
};

/// A wheel that stops at its first and last choice, with blank rows beyond them.
class FiniteWheel final : public EndlessWheel {
 private:
  int ChoiceAt(int place) const override;
};
