#pragma once

#include "platform/scene/component.h"

/// The painting engine, as the tutorial drives it.
class ITutorialPainter {
 public:
  /// Paints from the current touch.
  virtual void TutorialDrawUpdate() = 0;
  /// Ends the stroke after so many seconds, and moves the tutorial on.
  virtual Task TutorialDrawDone(float seconds) = 0;

 protected:
  ~ITutorialPainter() = default;
};

/// The button in the hole of a colouring step. It takes touches only where its picture is solid. A scene binds press
/// and release, or click, or the fill handler: two of these would skip a step.
class IrregularButton final : public Component {
 public:
  static void Describe(Schema<IrregularButton>& schema);

  void OnDown();
  void OnUp();
  void OnClick();
  void OnFillTool() { StartTask(Fill()); }

 private:
  void Start() override;
  void Update() override;
  void BeginDrawing();
  void FinishStep(float seconds) { StartTask(paintingManager->TutorialDrawDone(seconds)); }
  Task Fill();

  Ref<ITutorialPainter> paintingManager;
  Ref<SceneObject> hand;
  float drawDoneTime = 0.05f;  // seconds
  bool isDrawing = false;
  int step3Cpunter = 0;
};
