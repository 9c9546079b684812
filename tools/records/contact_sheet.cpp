/*
 * Draws the pages in parallel onto one shared white sheet, where each has two cells of its own so
 * that the drawings don't touch the same pixels.
 */
#include "records/contact_sheet.h"

#include "build/runner.h"
#include "pages/catalogue.h"

namespace AssetCompiler {

void WriteContactSheet(const Path& sources, const Path& file, Problems& problems) {
  constexpr int kCell = 256;
  constexpr int kPagesInRow = 5;

  const std::vector<Page> pages = ReadPages(sources, problems);
  if (pages.empty()) Refuse("there are no pages");
  // Rounds up: 11 pages give (11 + 4) / 5 = 3 rows.
  const int rows = (int(pages.size()) + kPagesInRow - 1) / kPagesInRow;
  Picture sheet(kPagesInRow * 2 * kCell, rows * kCell, kPaper);
  InParallel(pages.size(), [&](std::size_t index) {
    const Page& page = pages[index];
    // Rows count from the bottom, so the first page goes in the top row. With 3 rows, index 7
    // lands at (4, 1) * 256 = (1024, 256).
    const Int2 corner = Int2(index % kPagesInRow * 2, rows - 1 - index / kPagesInRow) * kCell;
    problems.Guard(page.drawingFile, [&] {
      sheet.Paste(page.drawing.Colored(kCell), corner);
      sheet.Paste(page.drawing.Blank(kCell), corner + Int2(kCell, 0));
    });
  });
  WriteFile(file, sheet.EncodePng());
}

}  // namespace AssetCompiler
