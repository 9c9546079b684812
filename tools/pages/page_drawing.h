#pragma once

#include "platform/base/bytes.h"
#include "platform/graphics/picture.h"

namespace AssetCompiler {

inline constexpr int kPageSize = 1024;
inline constexpr int kTileSize = 512;
inline constexpr Pixel kPaper{255, 255, 255, 255};

/// A colouring page's SVG, and the pictures that come from it. Each is square and shows the whole page.
class PageDrawing final {
 public:
  /// Throws when the text is no SVG of the size of a page.
  explicit PageDrawing(Bytes svgText);

  /// The page as it was drawn, on white.
  Picture Colored(int size) const;
  /// The figure as it was drawn, on nothing.
  Picture Portrait(int size) const;
  /// The page as a child first sees it: ink on white.
  Picture Blank(int size) const;
  /// The ink alone, on nothing.
  Picture LineArt() const;
  /// The colours alone, on white, meeting under the lines.
  Picture Colors() const;
  /// White throughout; its alpha is the figure.
  Picture Silhouette(int size) const;
  /// Every filled shape in a flat colour of its own, on white, without ink or anti-aliasing.
  Picture Shapes() const;
  /// White where a shape has the class "unmirrored", else black.
  Picture MirrorMask() const;

  bool HasMirrorMask() const;

 private:
  Bytes text;
};

}  // namespace AssetCompiler
