#pragma once

#include <string>
#include <vector>

#include "support/rig.h"

namespace glimwork::testing {

// A puzzle file whose page 1 holds the given solution and cipher lines.
inline std::string BookWithPageOne(const std::vector<std::string>& solutions,
                                   const std::vector<std::string>& ciphers = {}) {
  std::string text;
  for (int block = 0; block < 2; ++block) {
    const auto& lines = block == 0 ? solutions : ciphers;
    for (int i = 0; i < 150; ++i) {
      text += (i < static_cast<int>(lines.size()) ? lines[i] : std::string(34, ' ')) + "\r\n";
    }
  }
  return text;
}

// Every cell that differs between two screens, as (row, col) pairs.
inline std::vector<std::pair<int, int>> Differences(const PcScreen& a, const PcScreen& b) {
  std::vector<std::pair<int, int>> cells;
  for (int row = 1; row <= PcScreen::kRows; ++row) {
    for (int col = 1; col <= PcScreen::kMaxColumns; ++col) {
      if (!(a.at(row, col) == b.at(row, col))) cells.emplace_back(row, col);
    }
  }
  return cells;
}

// The rows that hold a differing cell.
inline std::vector<int> ChangedRows(const PcScreen& a, const PcScreen& b) {
  std::vector<int> rows;
  for (auto [row, col] : Differences(a, b)) {
    if (rows.empty() || rows.back() != row) rows.push_back(row);
  }
  return rows;
}

}  // namespace glimwork::testing
