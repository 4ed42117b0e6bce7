#include "editor/help_blocks.h"

#include <algorithm>

#include "editor/help_screen.h"

namespace glimwork {

namespace {

// A panel is a run of texts in one column on consecutive rows.
std::vector<HelpBlock> BlocksOfTexts() {
  std::vector<HelpBlock> blocks;
  for (const HelpText& help : kHelpTexts) {
    const bool goesOn = !blocks.empty() && blocks.back().col == help.col &&
                        blocks.back().row + blocks.back().height() == help.row;
    if (!goesOn) blocks.push_back({help.row, help.col, {}});
    blocks.back().lines.emplace_back(help.text);
  }
  return blocks;
}

// The KEY column of a line of the first page: what follows its dots.
std::string_view KeyColumn(std::string_view line) {
  const std::size_t dots = line.rfind("... ");
  if (dots == std::string_view::npos) return {};
  std::string_view key = line.substr(dots + 4);
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  return key;
}

// A command reached also through a key with a code 0 and a scan code: a
// Ctrl-letter with it is that function key's second key.
bool IsSecondKey(const KeyCommand& command, std::span<const KeyCommand> keys) {
  if (command.key.size() != 1) return false;
  return std::any_of(keys.begin(), keys.end(), [&](const KeyCommand& other) {
    return other.run == command.run && other.key.size() == 2;
  });
}

// A panel in the first page's manner: a blank line, the title and KEY, a
// rule, and one line a key, its purpose filled with dots. The purposes are
// cut so that a panel is never wider than 39 columns.
HelpBlock Panel(int col, std::string_view title, const std::vector<const KeyCommand*>& keys) {
  constexpr std::size_t kWidest = 39;
  std::size_t keyWidth = 3, purposeWidth = title.size();
  for (const KeyCommand* key : keys) {
    keyWidth = std::max(keyWidth, std::string_view(key->name).size());
    purposeWidth = std::max(purposeWidth, std::string_view(key->purpose).size() + 3);
  }
  keyWidth = std::min(keyWidth, kWidest - 8);
  purposeWidth = std::min(purposeWidth, kWidest - 3 - keyWidth);
  const std::size_t width = purposeWidth + keyWidth + 3;
  auto line = [&](std::string_view left, char fill, std::string_view right) {
    std::string text = " " + std::string(left.substr(0, purposeWidth));
    text.resize(1 + purposeWidth, fill);
    text += " " + std::string(right.substr(0, keyWidth));
    text.resize(width, ' ');
    return text;
  };
  HelpBlock block{
      1,
      col,
      {std::string(width, ' '), line(title, ' ', "KEY"), " " + std::string(width - 2, '-') + " "}};
  for (const KeyCommand* key : keys) {
    std::string_view purpose = key->purpose;
    purpose = purpose.substr(0, purposeWidth - 3);
    block.lines.push_back(line(purpose, '.', key->name));
  }
  return block;
}

}  // namespace

const std::vector<HelpBlock>& FirstPageBlocks() {
  static const std::vector<HelpBlock> blocks = BlocksOfTexts();
  return blocks;
}

bool FirstPageNames(std::string_view keyName) {
  return std::any_of(std::begin(kHelpTexts), std::end(kHelpTexts),
                     [&](const HelpText& help) { return KeyColumn(help.text) == keyName; });
}

std::vector<HelpBlock> AddedPageBlocksFor(std::span<const KeyCommand> keys) {
  std::vector<const KeyCommand*> second, more;
  for (const KeyCommand& command : keys) {
    if (FirstPageNames(command.name)) continue;
    (IsSecondKey(command, keys) ? second : more).push_back(&command);
  }
  std::vector<HelpBlock> blocks;
  if (!second.empty()) blocks.push_back(Panel(1, "SECOND KEYS", second));
  if (!more.empty()) blocks.push_back(Panel(42, "MORE KEYS", more));
  return blocks;
}

const std::vector<HelpBlock>& AddedPageBlocks() {
  static const std::vector<HelpBlock> blocks = AddedPageBlocksFor(KeyCommands());
  return blocks;
}

}  // namespace glimwork
