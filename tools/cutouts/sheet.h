#pragma once

#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/graphics/picture.h"

namespace AssetCompiler {

/// One marked group of an SVG, drawn by itself. docs/assets.md describes the marks.
struct Piece {
  std::string id;        // empty for a whole file
  std::string parentId;  // of the nearest cut-out around it
  bool isTexture = false;
  Picture picture;
  Vec2 pivot;   // in fractions of the picture
  Vec4 border;  // left, bottom, right, top, in pixels
  float pixelsPerUnit = 0;
  Vec3 position;  // of the pivot, in units from the drawing's origin
};

struct Sheet {
  /// Throws, naming the group, when the file or a mark is wrong.
  static Sheet Draw(ByteView svgText);

  std::vector<Piece> pieces;  // in the order of the file
  bool wantsTemplate = false;
};

}  // namespace AssetCompiler
