#pragma once

inline namespace Engine {
class ScrollView;
}

namespace Vantel::UI::MainMenu {

/// Scrolls a sideways row to so many canvas units from its start, as far as it reaches.
void ScrollRowTo(ScrollView& row, float distance);

}  // namespace Vantel::UI::MainMenu
