#pragma once

#include "platform/canvas/canvas_component.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/event.h"

inline namespace Engine {

class AudioClip;

/// The base of all that a user works. It sinks in while it is held, springs back, and looks faded while it is not
/// interactable; its transform and colours are left alone. Without a graphic of its own, its whole rectangle is hit.
class Control : public CanvasComponent, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static void Describe(Schema<Control>& schema);
  /// Raised with the press sound of any control, for whoever knows how the app's effects are played.
  static Event<const Shared<AudioClip>&>& PressSounded();

  /// False too while a canvas group around it is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  bool IsHeld() const { return heldBy > 0; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Restyle(CanvasStyle& style) const override;
  bool IsHitAt(Vec2 point) const override;

  float pressDepth = 8;  // canvas units by which its ends move in; 0 for no movement
  float fadedAlpha = 0.45f;
  Shared<AudioClip> pressSound;

 protected:
  void OnDisabled() override;

 private:
  /// 1 while it is held, then swinging out to 0.
  float Sinking() const;

  bool interactable = true;
  int heldBy = 0;  // pointers
  std::optional<double> releaseTime;
};

}  // namespace Engine
