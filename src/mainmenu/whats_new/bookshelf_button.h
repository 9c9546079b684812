#pragma once

#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Vantel::UI::MainMenu {

/// A button whose icons fade into each other in turn, and which bounces from an update until it is clicked.
class BookshelfButton final : public Component {
 public:
  static void Describe(Schema<BookshelfButton>& schema);

  void BookshelfUpdated();
  void OnClicked();

 private:
  void Start() override;
  void Update() override;

  Ref<Animator> animator;
  std::vector<Ref<Image>> cyclingIcons;
  float transitionInterval = 3;  // seconds

  size_t currentIconIndex = 0;
  double lastTransitionTime = 0;
};

}  // namespace Vantel::UI::MainMenu
