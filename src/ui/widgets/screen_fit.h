#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class Canvas;
}

/// Sorts a canvas above those of the default layer.
class FullScreenBackground final : public Component {
 public:
  static void Describe(Schema<FullScreenBackground>& schema);

 private:
  void Start() override;

  Ref<Canvas> thisCanvas;
};

/// Keeps its camera's view in proportion to the depth scale of its parent.
class SetOrthographicSize final : public Component {
 private:
  void Update() override;
};

/// Makes its object the main camera.
class SetCameraTag final : public Component {
 private:
  void OnCreated() override;
};
