#pragma once

#include "build/plan.h"
#include "pages/catalogue.h"

namespace AssetCompiler {

/// Plans the sticker manifest, the order and unlock lists and the default unlocks of these pages, and the playset
/// manifest of `playsets.json`.
void PlanRecords(Plan& plan, const std::vector<Page>& pages);

// A page that starts unlocked has two more pictures, which stand in for the child's own.
inline std::string ReadyTilePath(const Vantel::Data::StickerData& record) {
  return record.GetEmbeddedItemPath("Textures", "tex", "ready_512");
}
inline std::string ReadyColorsPath(const Vantel::Data::StickerData& record) {
  return record.GetEmbeddedItemPath("Textures", "tex", "ready_color");
}

}  // namespace AssetCompiler
