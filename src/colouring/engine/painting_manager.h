#pragma once

#include <optional>
#include <set>
#include <string>

#include "colouring/engine/canvas_touches.h"
#include "colouring/engine/canvas_view.h"
#include "colouring/engine/layer_factory.h"
#include "colouring/engine/layer_stack.h"
#include "platform/scene/component.h"
#include "ui/widgets/irregular_button.h"

inline namespace Engine {
class Renderer;
}

namespace Vantel::Painting {

namespace UI {
class PaintingUIController;
}

/// The page to colour.
struct PaintingSceneInputData {
  std::string stickerID;
  Shared<Texture> userInputTexture;  // the starting picture
  Shared<Texture> lineArtTexture;
  Shared<Texture> baseArtTexture;  // the page in its own colours
  Shared<Texture> fillMaskTexture;
};

/// The painting engine, a service for as long as its scene lasts. It turns touches on the page into layers, one gesture
/// at a time. During the guided tutorial it paints only when told to.
class PaintingManager final : public Component, public ITutorialPainter {
 public:
  enum class GestureType { TwoFingerDrag, OneFingerDrag, OneFingerQuickDrag };

  /// A stroke ends when its layer costs this much, even if the finger stays down.
  static constexpr int maxBrushCost = 6500;

  static void Describe(Schema<PaintingManager>& schema);

  /// Nothing can be painted before this.
  void Init(const PaintingSceneInputData& paintingData);

  const Shared<RenderTarget>& CanvasTexture() const { return layers->CanvasTexture; }
  CanvasView& View() { return *view; }
  Vec2 ScreenToCanvasCoordinates(Vec2 point) const;

  bool CanUndo() const { return layers->CanUndo(); }
  bool CanRedo() const { return layers->CanRedo(); }
  // These do nothing during a gesture.
  void Undo();
  void Redo();

  void TutorialDrawUpdate() override;
  Task TutorialDrawDone(float seconds) override;

  ToolSettings tool;

 private:
  /// The first moments of a gesture, which decide what it is.
  struct Opening {
    GestureType gestureType = GestureType::OneFingerDrag;
    Finger touch;  // as it was last seen
    Finger secondTouch;
    std::vector<PointData> touchPosBuffer;
  };

  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void BeginGesture(const Finger& touch);
  Task DoGesture(Finger initialTouch);
  Task Decide(Opening* opening);
  Task Stroke(Opening opening);
  Task Pinch(Finger first, Finger second);
  void EndGesture();
  PointData PointOf(const Finger& touch) const { return {ScreenToCanvasCoordinates(touch.position), touch.pressure}; }

  Task ShowTutorialMaskLater(int step, float seconds);

  Ref<Renderer> canvasRenderer;  // a quad of one unit
  Ref<Camera> paintingCamera;
  Ref<UI::PaintingUIController> canvasController;

  std::optional<LayerStack> layers;
  std::optional<CanvasView> view;
  std::unique_ptr<LayerFactory> layerFactory;
  CanvasTouches touches;
  TaskHandle touchRoutine;
  float drawMovementPixelThreshold = 0;
  std::set<std::string> BrushRecords;  // the tools used so far
  bool isTutorialing = false;
};

}  // namespace Vantel::Painting
