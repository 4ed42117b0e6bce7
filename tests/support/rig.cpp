/*
 * Wires the app to an in-memory or on-disk store, chosen once during construction, and runs it
 * against the scripted terminal. The free functions prepare book files and read back what a run
 * left, byte for byte.
 */
#include "support/rig.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/start_up.h"

namespace glimwork::testing {

namespace {
FileStore& ChooseStore(MemoryFileStore& memory, std::unique_ptr<PosixFileStore>& disk,
                       const std::string& directory, const std::string& home) {
  // An empty directory leaves `disk` null, so the app works on `memory`.
  if (directory.empty()) return memory;
  disk = std::make_unique<PosixFileStore>(directory, home);
  return *disk;
}
}  // namespace

Rig::Rig(bool narrowPossible, const std::string& directory, const std::string& home)
    : app(Platform{console, ChooseStore(files, disk, directory, home), printer, clock, random}) {
  if (!narrowPossible) terminal.size = {25, 80};
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // An empty file yields an empty string, not nullopt.
  content << in.rdbuf();
  return content.str();
}

void WriteWholeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool Rig::Run(const std::string& commandTail) {
  status = RunProgram(app, commandTail);
  // A program ended by a scripted signal gives false, since only an exhausted script sets this.
  return terminal.scriptRanOut();
}

std::string Line34(const std::string& text) {
  std::string line = text;
  // Longer text is cut to 34 characters.
  line.resize(34, ' ');
  return line;
}

std::vector<std::string> DirectoryEntries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string BlankBookFile() {
  std::string text;
  // 300 lines of 34 + 2 bytes: 10800 in all.
  for (int i = 0; i < 300; ++i) text += std::string(34, ' ') + "\r\n";
  return text;
}

}  // namespace glimwork::testing
