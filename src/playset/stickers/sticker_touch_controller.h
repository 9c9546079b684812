#pragma once

#include <deque>
#include <optional>

#include "core/input/touch_info.h"
#include "platform/physics/physics.h"

namespace Vantel::Playset {

class StickerController;

/// The sticker book, as a sticker sees it.
class IStickerBook {
 public:
  /// Whether the book is open and its band, at the top of the screen, lies over the point.
  virtual bool IsOnBand(Vec2 screenPosition) const = 0;

 protected:
  ~IStickerBook() = default;
};

/// What a finger does to a sticker: it drags it along the ground and into slots, taps it, and throws it away with a
/// double tap. While the sticker slides to the ground it does none of these.
class StickerTouchController {
 public:
  using Touch = Ref<Quorrin::Inputs::TouchInfo>;

  explicit StickerTouchController(StickerController& sticker) : sticker(sticker) {}
  virtual ~StickerTouchController() = default;

  void Update();
  void OnPressed() { mouseDown = true; }
  /// Takes the touch, unless it lies on the sticker book.
  void OnDrag(const Touch& touch);
  void OnReleased();
  void OnTapped();

  /// Holds it with a finger that is down already, and brings it under that finger.
  void ForceStartTouch(const Touch& touch);
  /// Puts it down, if it is held.
  void EndTouch();
  /// Ends the hold without putting it down.
  void LetGo();
  bool IsDragging() const { return isDragging; }

  Ref<IStickerBook> stickerSelectMenu;

 protected:
  /// The sticker is carried this far above the finger, in pixels, where the child can see it.
  static inline const Vec2 touchOffset{0, 100};

  static std::optional<RaycastHit> CastFromScreen(Vec2 screenPosition, LayerMask layers);

  /// Follows the finger, while no slot is under it.
  virtual void UpdatePosition();
  /// Puts it down outside a slot.
  virtual void DragEndTouch();
  virtual void SetDraggingSticker(bool dragging);
  void MoveTo(const Vec3& position);

  StickerController& sticker;
  Touch latestTouchInfo;

 private:
  void UpdateFacing();

  bool mouseDown = false;
  bool isDragging = false;
  std::optional<double> clickTimer;  // of the last release without a drag
  std::deque<float> deltaXHistory;
};

}  // namespace Vantel::Playset
