#pragma once

#include "platform/graphics/picture.h"

namespace Vantel::Data {

/// A sticker is cut from its page with a rim of white paper around the figure. Its face shows the painting a little
/// beyond the figure's outline and white further out, whatever colour the page around the figure was given.
/// The silhouette is the page's figure, at any size: what has at least half alpha belongs to it. An empty one leaves
/// the painting as it is.
Picture StickerFace(Picture painting, const Picture& silhouette);

}  // namespace Vantel::Data
