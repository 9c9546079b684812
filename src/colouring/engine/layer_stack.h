#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "colouring/engine/layer.h"
#include "platform/assets/resources.h"

inline namespace Engine {
class RenderTarget;
class Texture;
}  // namespace Engine

namespace Vantel::Painting {

/// The painting, as a base image and the layers that can still be undone. Between gestures the canvas shows those
/// layers over the base image. The masking target is made equal to the canvas when a layer that draws into it is
/// pushed, since most gestures and every undo leave it alone.
class LayerStack final {
 public:
  /// The oldest layers are baked into the base image while an undo would cost more than this.
  static constexpr int maxUndoCost = 12000;
  /// None is baked until there are this many.
  static constexpr size_t minUndos = 4;

  /// The side of the canvas is in pixels.
  explicit LayerStack(int side);

  void Load(const Shared<Texture>& startingPicture);

  /// Puts a new layer on top, and forgets what could be redone.
  void Push(std::unique_ptr<ILayer> layer);
  /// Draws what is new in the top layer.
  void DrawUpdates();
  /// Ends a gesture.
  void Settle();

  bool CanUndo() const { return !undoLayerList.empty(); }
  bool CanRedo() const { return !redoLayerStack.empty(); }
  // These do nothing when there is nothing to undo or redo.
  void Undo();
  void Redo();

  const Shared<RenderTarget> CanvasTexture;
  const Shared<RenderTarget> MaskingTexture;

 private:
  void UpdateUndoList();
  void Redraw(ILayer& layer, const Shared<RenderTarget>& target);

  Shared<RenderTarget> undoLimitTexture;  // the base image
  bool maskingIsCanvas = true;            // whether the masking target holds what the canvas holds
  std::deque<std::unique_ptr<ILayer>> undoLayerList;
  std::vector<std::unique_ptr<ILayer>> redoLayerStack;
};

}  // namespace Vantel::Painting
