#pragma once

#include "platform/canvas/layout_group.h"
#include "platform/scene/component.h"

namespace Vantel::UI::Layout {

/// The base of layouts that keep clear of notches and system bars.
class SafeArea : public Component {
 public:
  enum class AffectedDimension { Horizontal, Vertical, All };

  static void Describe(Schema<SafeArea>& schema);

 protected:
  /// Called when the component is enabled and in every frame, in screen pixels.
  virtual void ApplySafeArea(const Rect& safeArea) {}

  void OnEnabled() override { Update(); }
  void Update() override;

  bool AffectsX() const { return dimension != AffectedDimension::Vertical; }
  bool AffectsY() const { return dimension != AffectedDimension::Horizontal; }
  /// What a safe area leaves out on each side of the screen, in whole pixels; 0 on an axis that is not affected.
  Padding InsetsOf(const Rect& safeArea) const;

  AffectedDimension dimension = AffectedDimension::All;
  Rect lastSafeArea;
};

/// Moves its rectangle's anchors to the edges of the safe area.
class SafeAreaBoundsSetter final : public SafeArea {
 private:
  void OnCreated() override { Update(); }
  void ApplySafeArea(const Rect& safeArea) override;
};

/// Adds the insets to the padding of its layout group.
class SafeAreaScrollPadding final : public SafeArea {
 private:
  void OnCreated() override;
  void ApplySafeArea(const Rect& safeArea) override;

  Ref<LayoutGroup> layout;
  Padding originalPadding;
};

}  // namespace Vantel::UI::Layout
