#pragma once

#include <set>
#include <string>

namespace Vantel::Data {
struct StickerData;
}

/// How many pages of each category the child has not opened yet. A category is counted once a run, and from then on
/// only counted down.
namespace Vantel::UI::MainMenu::NewPages {

/// The seasonal category, whose pages also belong to others.
inline constexpr char FestivalPack[] = "festival_pack";

/// Those that this version of the app ships with new pages, opened or not.
std::set<std::string> Categories();
int CountOf(const std::string& filter);
/// Takes the mark off a page, if it has one.
void MarkOpened(Data::StickerData& page);

}  // namespace Vantel::UI::MainMenu::NewPages
