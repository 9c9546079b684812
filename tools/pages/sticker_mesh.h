#pragma once

#include "platform/graphics/mesh.h"
#include "platform/graphics/picture.h"

namespace AssetCompiler {

/// A thin closed slab in the shape of a page's figure with a rim around it, `size` units on its longer side and with
/// its pivot at the bottom centre. Sub-mesh 0 is the rim and the edge, 1 the back, and 2 the painted face, which looks
/// towards -z. Texture coordinates are those of the whole page.
MeshData StickerMesh(const Picture& silhouette, float size = 1);

}  // namespace AssetCompiler
