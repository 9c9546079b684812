/*
 * Draws gestures onto the canvas and takes them back by replaying layers over a base image. Push,
 * DrawUpdates and Settle follow a gesture in that order, while Undo and Redo move layers between
 * two lists. Each change to the canvas or the masking target clears maskingIsCanvas, so that the
 * next layer that needs the mask gets a fresh copy.
 */
#include "colouring/engine/layer_stack.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/texture.h"

namespace Vantel::Painting {
namespace {

void DrawInto(const Shared<RenderTarget>& target, ILayer& layer, void (ILayer::*operation)(Painter&)) {
  Painter painter(target);
  (layer.*operation)(painter);
}

}  // namespace

LayerStack::LayerStack(int side)
    : CanvasTexture(RenderTarget::Create(side, side)),
      MaskingTexture(RenderTarget::Create(side, side)),
      undoLimitTexture(RenderTarget::Create(side, side)) {
  MaskingTexture->filter = TextureFilter::Nearest;
}

void LayerStack::Load(const Shared<Texture>& startingPicture) {
  // All three start equal, which is what the initial maskingIsCanvas claims.
  for (const auto& target : {CanvasTexture, undoLimitTexture, MaskingTexture}) Painter::Copy(startingPicture, target);
}

void LayerStack::Push(std::unique_ptr<ILayer> layer) {
  // Copied before the layer draws anything, so the mask holds what lies beneath it. The flag is
  // left alone for a layer that does not use the mask.
  if (layer->UsesMaskingTarget() && !std::exchange(maskingIsCanvas, true)) Painter::Copy(CanvasTexture, MaskingTexture);
  undoLayerList.push_back(std::move(layer));
  redoLayerStack.clear();
}

void LayerStack::DrawUpdates() {
  ILayer& layer = *undoLayerList.back();
  // The mask comes first, because the layer's canvas pass relies on it.
  if (layer.UsesMaskingTarget()) DrawInto(MaskingTexture, layer, &ILayer::PredrawLayerUpdates);
  DrawInto(CanvasTexture, layer, &ILayer::DrawLayerUpdates);
  maskingIsCanvas = false;
}

void LayerStack::Settle() { UpdateUndoList(); }

void LayerStack::Undo() {
  if (!CanUndo()) return;
  redoLayerStack.push_back(std::move(undoLayerList.back()));
  undoLayerList.pop_back();

  // Paint cannot be subtracted, so the canvas goes back to the base image and the remaining layers
  // are drawn again, oldest first.
  Painter::Copy(undoLimitTexture, CanvasTexture);
  for (const auto& layer : undoLayerList) Redraw(*layer, CanvasTexture);
  maskingIsCanvas = false;
}

void LayerStack::Redo() {
  if (!CanRedo()) return;
  undoLayerList.push_back(std::move(redoLayerStack.back()));
  redoLayerStack.pop_back();

  // The canvas already shows every layer below, so drawing this one is enough.
  Redraw(*undoLayerList.back(), CanvasTexture);
  maskingIsCanvas = false;
}

void LayerStack::UpdateUndoList() {
  int total = 0;
  for (const auto& layer : undoLayerList) total += layer->GetRedrawCost();
  if (total < maxUndoCost || undoLayerList.size() < minUndos) return;

  Log::Info("+++++++++++++++ UPDATE UNDO ++++++++++++++++");
  // Five layers of 4000 cost 20000: two are baked, leaving three that cost 12000. Four layers may
  // shrink to three, but no further.
  while (total > maxUndoCost && undoLayerList.size() >= minUndos) {
    total -= undoLayerList.front()->GetRedrawCost();
    // Oldest first, since the base image lies under all the layers that remain.
    Redraw(*undoLayerList.front(), undoLimitTexture);
    undoLayerList.pop_front();
  }
}

void LayerStack::Redraw(ILayer& layer, const Shared<RenderTarget>& target) {
  if (layer.UsesMaskingTarget()) {
    // The target may be the base image, so the mask is taken from it and not from the canvas.
    Painter::Copy(target, MaskingTexture);
    DrawInto(MaskingTexture, layer, &ILayer::PredrawLayer);
    maskingIsCanvas = false;
  }
  DrawInto(target, layer, &ILayer::RedrawLayer);
}

}  // namespace Vantel::Painting
