#pragma once

#include "platform/scene/component.h"

inline namespace Engine {

/// While at least one is enabled, pointers reach the handlers on canvases, each event once. Switching the last one off
/// ends the presses in progress without a click.
class EventSystem final : public Component {
 public:
  static void Describe(Schema<EventSystem>& schema);

  /// The enabled one that has been so the longest, or none.
  static Ref<EventSystem> Current();
  /// Whether the finger was over something of a canvas when this frame began, before any handler ran. It holds in the
  /// frames in which the finger presses and lifts too.
  static bool IsPointerOverCanvas(int pointerId);
  /// The control that was pressed last, unless a later press was on something else.
  static Ref<SceneObject> Selected();
  static void SetSelected(const Ref<SceneObject>& object);
  /// The canvas-events step of a frame.
  static void Dispatch();

  /// How many screen pixels a press moves before it is a drag.
  int dragThreshold = 10;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
