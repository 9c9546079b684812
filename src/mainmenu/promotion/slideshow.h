#pragma once

#include <vector>

#include "platform/assets/resources.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Vantel::UI::MainMenu {

/// Fades from one picture to the next, round and round.
class Slideshow final : public Component {
 public:
  static void Describe(Schema<Slideshow>& schema);

  /// Skips to the next picture, unless a fade is running.
  void OnTap();

 private:
  void Start() override;
  void Update() override;
  void ShowNext();

  std::vector<Shared<Sprite>> sprites;
  Ref<Image> imageComponent;
  Ref<Image> fadeDownImageComponent;  // lies over it, with the picture that is leaving
  float imageDisplayDuration = 7;     // seconds
  float fadeSpeed = 1;                // fades a second

  size_t spriteIndex = 0;
  float imageDisplayTimer = 0;
};

}  // namespace Vantel::UI::MainMenu
