/*
 * Sets up the painting scene and steps the guided tutorial. OnCreated builds the layer stack and
 * the view, and Init then needs that stack's masking target to make the page's layer factory.
 * Touch positions are converted to canvas space here, and undo and redo are held back while a
 * gesture runs. In the tutorial, each finished drawing swaps one mask for the next.
 */
#include "colouring/engine/painting_manager.h"

#include <cmath>

#include "colouring/screen/painting_ui_controller.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Painting {
namespace {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

// A touch that has moved this many pixels, on a screen of this density, is a stroke.
constexpr float kStrokePixels = 10;
constexpr float kReferenceDpi = 210;

// The child gets a look at the stroke of step 6 before the next mask covers it.
constexpr float kPauseBeforeStep7 = 0.5f;

}  // namespace

void PaintingManager::Describe(Schema<PaintingManager>& schema) {
  schema.Field("canvasRenderer", &PaintingManager::canvasRenderer);
  schema.Field("paintingCamera", &PaintingManager::paintingCamera);
  schema.Field("canvasController", &PaintingManager::canvasController);
}

void PaintingManager::OnCreated() {
  ServiceContainer::AddServiceForActiveSceneDuration<PaintingManager>(this);
  // The canvas is as high as the screen within 1024 to 2048 pixels: a height of 1536 is kept, and
  // 2560 becomes 2048.
  layers.emplace(std::clamp(Screen::Height(), PaintingConstants::minTextureSize, PaintingConstants::maxTextureSize));
  canvasRenderer->OwnMaterial()->SetMainTexture(layers->CanvasTexture);
  view.emplace(paintingCamera);

  const float dpi = Screen::Dpi();
  // At 420 dpi the threshold is 20 pixels. It never falls below 1, and a density that is not known
  // to be positive gives the plain 10.
  drawMovementPixelThreshold =
      dpi > 0 ? std::max(1.0f, std::floor(dpi / kReferenceDpi * kStrokePixels)) : kStrokePixels;
}

void PaintingManager::Start() {
  Input::SetMultiTouch(true);
  isTutorialing = !Tutorial::Get()->IsFinishedTutorial();
}

void PaintingManager::Init(const PaintingSceneInputData& paintingData) {
  // OnCreated must have run, as the layer stack is made there.
  layerFactory = LayerFactory::Create(paintingData.fillMaskTexture, layers->MaskingTexture);
  layers->Load(paintingData.userInputTexture);
  canvasRenderer->OwnMaterial()->SetTexture("_LineArt", paintingData.lineArtTexture);
  Log::Info("{}", paintingData.stickerID);
}

Vec2 PaintingManager::ScreenToCanvasCoordinates(Vec2 point) const {
  const Vec3 canvas = canvasRenderer->GetTransform()->Position();
  // The quad is one unit wide around its position, so the difference runs from -0.5 to 0.5 on the
  // page, and adding the centre makes it 0 to 1. Points beside the page fall outside that range.
  return Vec2(paintingCamera->ScreenToWorld({point, canvas.z}) - canvas) + kWholeCanvas.Center();
}

void PaintingManager::Undo() {
  // LayerStack::DrawUpdates draws whichever layer is on top, so the list must not change in the
  // middle of a gesture.
  if (!touchRoutine.IsRunning()) layers->Undo();
}

void PaintingManager::Redo() {
  if (!touchRoutine.IsRunning()) layers->Redo();
}

void PaintingManager::TutorialDrawUpdate() {
  const std::vector<Finger> all = touches.All();
  // Without a finger or a simulated one there is no gesture to begin.
  if (all.empty()) return;
  Log::Info("Tutorial DrawUpdate");
  BeginGesture(all.front());
}

Task PaintingManager::TutorialDrawDone(float seconds) {
  co_await RealSeconds(seconds);
  Log::Info("Tutorial Draw Done");

  using enum TutorialState;
  // Read after the wait, so it is the state at that moment that counts.
  const TutorialState state = Tutorial::Get()->GetTutorialState();
  // In Step_7 and outside Step_2 to Step_9, a finished drawing does not move the tutorial on.
  if (state < Step_2 || state > Step_9 || state == Step_7) co_return;

  const int step = static_cast<int>(state);
  canvasController->SetTutorialMaskActive(step, false);
  Tutorial::Get()->NextStep();
  if (state == Step_6) {
    // Started and not awaited, so this task ends without the extra pause.
    StartTask(ShowTutorialMaskLater(step + 1, kPauseBeforeStep7));
  } else {
    canvasController->SetTutorialMaskActive(step + 1, true);
  }
}

Task PaintingManager::ShowTutorialMaskLater(int step, float seconds) {
  co_await RealSeconds(seconds);
  // The tutorial may have moved on during the wait, and a mask for a step that is over must not
  // appear.
  if (Tutorial::Get()->IsCurrentState(TutorialState{step})) canvasController->SetTutorialMaskActive(step, true);
}

}  // namespace Vantel::Painting
