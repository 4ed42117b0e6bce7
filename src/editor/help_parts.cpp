#include "editor/help_parts.h"

#include <algorithm>

#include "console/pc_screen.h"
#include "console/window_view.h"

namespace glimwork {

namespace {

constexpr int kTallRows = PcScreen::kRows - 1;  // a window of 24 rows leaves out the first

// Blocks laid out side by side, each column its own run of blocks.
using Columns = std::vector<std::vector<const HelpBlock*>>;

// The column a block stands in: its own on the 80-column page, the same
// less 40 for a block of the page's right half in 40 columns.
int ColumnOnScreen(const HelpBlock& block, bool wide) {
  return wide || block.col <= 40 ? block.col : block.col - 40;
}

// Parts that show the columns' blocks in order, each part taking from each
// column as many blocks as fit above the footer: a block stands one blank
// row below the one before it, or right below it (its own blank first line
// keeps them apart) when only that fits.
std::vector<HelpPart> Stack(const Columns& columns, bool wide, int footerRow) {
  const int lastRow = footerRow - 1;
  std::vector<std::size_t> next(columns.size(), 0);
  std::vector<HelpPart> parts;
  for (;;) {
    HelpPart part{{}, footerRow, {}, 22};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      int end = 0;  // the last row taken in this column
      while (next[c] < columns[c].size()) {
        const HelpBlock& block = *columns[c][next[c]];
        int row = end == 0 ? 1 : end + 2;
        if (row + block.height() - 1 > lastRow && end != 0) row = end + 1;
        // The first block of a column stands even where it is cut.
        if (row + block.height() - 1 > lastRow && end != 0) break;
        part.blocks.push_back({&block, row, ColumnOnScreen(block, wide)});
        end = row + block.height() - 1;
        ++next[c];
      }
    }
    if (part.blocks.empty()) return parts;
    parts.push_back(std::move(part));
  }
}

Columns FirstPageColumns() {
  Columns columns(2);
  for (const HelpBlock& block : FirstPageBlocks()) columns[block.col > 40].push_back(&block);
  return columns;
}

Columns AddedPageColumns(bool wide) {
  Columns columns(wide ? 2 : 1);
  for (const HelpBlock& block : AddedPageBlocks()) {
    columns[wide && block.col > 40].push_back(&block);
  }
  return columns;
}

// Each part names the keys that reach the others; the first half of a
// tall window keeps the footer it always had.
void NameTheOtherParts(std::vector<HelpPart>& parts, bool keepFirstHalfFooter) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool first = i == 0, last = i + 1 == parts.size();
    parts[i].otherPartsKeys = first && keepFirstHalfFooter ? "PgDn = other half"
                              : first && last              ? ""
                              : first                      ? "PgDn = more"
                              : last                       ? "PgUp = back"
                                                           : "PgUp/PgDn = more";
  }
}

}  // namespace

std::vector<HelpPart> HelpPartsFor(bool wide, int rows) {
  const bool tall = rows >= kTallRows;
  const int footerRow = tall ? PcScreen::kRows : std::max(rows, kLeastRows);
  std::vector<HelpPart> parts;
  auto append = [&](std::vector<HelpPart> more) {
    parts.insert(parts.end(), more.begin(), more.end());
  };
  if (wide && tall) {
    // The whole page, with its prompt where it always stood.
    HelpPart page{{}, PcScreen::kRows, "", 19};
    for (const HelpBlock& block : FirstPageBlocks()) {
      page.blocks.push_back({&block, block.row, block.col});
    }
    parts.push_back(std::move(page));
  } else if (wide) {
    append(Stack(FirstPageColumns(), wide, footerRow));
  } else {
    for (const auto& half : FirstPageColumns()) append(Stack({half}, wide, footerRow));
  }
  append(Stack(AddedPageColumns(wide), wide, footerRow));
  NameTheOtherParts(parts, !wide && tall);
  if (wide && tall) parts.front().otherPartsKeys = {};  // the page says only "Press Spacebar"
  return parts;
}

}  // namespace glimwork
