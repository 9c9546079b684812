#pragma once

#include <vector>

#include "build/problems.h"
#include "content/data/sticker_data.h"
#include "pages/page_drawing.h"

namespace AssetCompiler {

/// One entry of a `pages/<world>/catalogue.json`, with its drawing.
struct Page {
  /// Empty for a free page.
  std::string Package() const { return record.isFree ? "" : record.AssetBundleName(); }

  Path catalogueFile, drawingFile;
  PageDrawing drawing;
  Vantel::Data::StickerData record;
  bool isDefaultUnlock = false;
  bool hasPortrait = false;
  Json voice;  // by language
};

/// The pages under the sources, in the order of the categories and of their catalogues. Those that have a problem are
/// left out.
std::vector<Page> ReadPages(const Path& sources, Problems& problems);

}  // namespace AssetCompiler
