#pragma once

#include <optional>
#include <string>

#include "platform/assets/resources.h"
#include "platform/graphics/picture.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Texture;
}

namespace Vantel::Painting {

/// Writes a painting's files once the main camera has drawn its next frame, and then removes itself.
class PaintingSaveUtility final : public Component {
 public:
  /// The callback is told whether the painting was written and its sticker unlocked. Throws when there is no main
  /// camera.
  static void Save(Shared<Texture> userDrawing, Shared<Texture> lineArt, std::string stickerId,
                   Delegate<bool> onSaveCallback);

  /// Writes the colours alone, the composites with the line art, and the preview at once, as one painting that is all
  /// old or all new, and unlocks the sticker. False, with the old painting whole, when any of that fails.
  static bool WriteImages(const Shared<Texture>& userDrawing, const Shared<Texture>& lineArt,
                          const std::string& stickerId);

  /// Flips what lies under the mask's leftmost shape about that shape's middle, so that it reads right on a sticker
  /// that has turned round. None, with a logged error, when the sizes differ.
  static std::optional<Picture> MirrorTexture(const Picture& input, const Picture& mirrorMask);

 private:
  void OnRendered();

  std::string stickerId;
  Shared<Texture> userDrawing;
  Shared<Texture> lineArt;
  Delegate<bool> onSaveCallback;
};

}  // namespace Vantel::Painting
