#pragma once

#include "ui/widgets/safe_area.h"

/// Covers the screen but for one hole, over the control that the child is to use next. The first time it is shown it
/// speaks the step's line and lays itself out. Only a window that changes its size makes it lay itself out again.
class TutorialMask final : public Vantel::UI::Layout::SafeArea {
 public:
  enum class SafeAreaAligned { Horizontal_Left, Horizontal_Right, Vertical_Up, Vertical_Down, None };

  static void Describe(Schema<TutorialMask>& schema);
  void setNewHandFlag(bool flag) { NewHandTutorial = flag; }

  /// When clear, it stays silent and shows no hand.
  bool NewHandTutorial = true;

 private:
  void Start() override;
  void LateUpdate() override;
  void SpeakLine() const;
  void LayOut();
  Vec2 ShiftIntoSafeArea() const;
  void FitMasksAroundHole();

  Ref<RectTransform> Hole;
  Ref<RectTransform> target;                  // When set, the hole is centred on it.
  std::vector<Ref<RectTransform>> MaskArray;  // top, right, bottom, left, each anchored to its edge
  Ref<SceneObject> HandPanel;
  bool speaks = true;  // Clear it where the screen says the line itself.
  SafeAreaAligned safeAreaAligned = SafeAreaAligned::None;

  Int2 laidOutFor{0};  // the screen's size
  Vec2 shift{0};       // of the hole, into the safe area
};
