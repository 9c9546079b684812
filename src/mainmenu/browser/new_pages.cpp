/*
 * Keeps the number of unopened new pages per category in one map for the whole process. CountOf
 * fills an entry when it is first asked for, and MarkOpened lowers it as pages lose their mark;
 * Categories reads the embedded manifest instead.
 */
#include "mainmenu/browser/new_pages.h"

#include "content/data/data_service_interface.h"
#include "content/data/manifests.h"
#include "core/services/service_container.h"
#include "platform/base/log.h"

namespace Vantel::UI::MainMenu::NewPages {
namespace {

std::map<std::string, int> NewlyStickerCountDic;

// The part before the first dot: "cats.page_3" gives "cats". An id without a dot is returned
// whole.
std::string CategoryOf(const Data::StickerData& page) { return page.stickerID.substr(0, page.stickerID.find('.')); }

Data::StickerList PagesOf(const std::string& filter) {
  return ServiceContainer::GetService<Data::IVantelDataService>()->GetStickerDataForFilter(filter);
}

}  // namespace

std::set<std::string> Categories() {
  std::set<std::string> categories;
  for (const auto& page : Data::StickerManifest::LoadEmbedded().stickers) {
    if (page->isColoringPageNewlyUnlocked) categories.insert(CategoryOf(*page));
  }
  return categories;
}

int CountOf(const std::string& filter) {
  const auto [entry, uncounted] = NewlyStickerCountDic.try_emplace(filter, 0);
  // A stored zero counts as counted, so an empty category is not gone through again.
  if (uncounted) {
    for (const auto& page : PagesOf(filter)) entry->second += page->isColoringPageNewlyUnlocked;
  }
  return entry->second;
}

void MarkOpened(Data::StickerData& page) {
  if (!std::exchange(page.isColoringPageNewlyUnlocked, false)) return;
  const auto own = NewlyStickerCountDic.find(CategoryOf(page));
  if (own == NewlyStickerCountDic.end() || own->second <= 0) return;
  --own->second;

  const auto festival = NewlyStickerCountDic.find(FestivalPack);
  const auto isThePage = [&](const auto& other) { return other->stickerID == page.stickerID; };
  // A page shared with the festival lowers both entries, say 3 to 2 and 5 to 4. The comparison
  // with own keeps a festival page from being subtracted twice.
  if (festival != NewlyStickerCountDic.end() && festival != own &&
      std::ranges::any_of(PagesOf(FestivalPack), isThePage)) {
    --festival->second;
  }
  Log::Info("NewlyStickerCountDic change value - Key:{}; New Count: {}", own->first, own->second);
}

}  // namespace Vantel::UI::MainMenu::NewPages
