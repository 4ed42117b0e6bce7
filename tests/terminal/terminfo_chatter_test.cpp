// A damaged terminfo entry that the terminal library still loads: what the
// library says of it stays off standard error, and the program runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::WriteWholeFile;

// The system's compiled entry for `type`, or nothing.
std::optional<std::string> CompiledEntry(const std::string& type) {
  for (const char* root : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    if (auto entry = ReadWholeFile(std::string(root) + "/" + type[0] + "/" + type)) return entry;
  }
  return std::nullopt;
}

std::uint16_t Short(const std::string& entry, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(entry[at]) |
                                    static_cast<unsigned char>(entry[at + 1]) << 8);
}

// The entry with its first absent string (offset -1) pointing before the
// string table: the library warns "corrupt data found in convert_strings"
// and loads the rest.
std::optional<std::string> Damaged(std::string entry) {
  if (entry.size() < 12) return std::nullopt;
  const bool wideNumbers = Short(entry, 0) == 01036;
  std::size_t at = 12 + Short(entry, 2) + Short(entry, 4);
  at += at % 2;
  at += Short(entry, 6) * (wideNumbers ? 4 : 2);
  const std::size_t strings = Short(entry, 8);
  for (std::size_t i = 0; i < strings && at + 2 * i + 1 < entry.size(); ++i) {
    if (Short(entry, at + 2 * i) == 0xFFFF) {
      entry[at + 2 * i + 1] = static_cast<char>(0xD8);
      return entry;
    }
  }
  return std::nullopt;
}

TEST(DamagedTerminfo, LeavesNoLibraryMessageOnStandardError) {
  const auto entry = CompiledEntry("xterm-256color");
  if (!entry) GTEST_SKIP() << "no compiled xterm-256color entry here";
  const auto damaged = Damaged(*entry);
  ASSERT_TRUE(damaged);
  ::glimwork::testing::TempDir dir;
  std::filesystem::create_directories(dir / "terminfo/x");
  WriteWholeFile(dir / "terminfo/x/xterm-damaged", *damaged);
  SessionOptions options = ProgramOptions(dir.path(), {"story"});
  options.env["TERM"] = "xterm-damaged";
  options.env["TERMINFO"] = dir / "terminfo";
  const std::string errPath = dir.path() + ".err";
  options.stderrPath = errPath;
  PtySession session(options);
  ASSERT_TRUE(PassTitleIfShown(session)) << session.Text();
  ASSERT_TRUE(session.Send("\x1b"));
  const auto exit = session.WaitForExit();
  const std::string err = ReadWholeFile(errPath).value_or("");
  std::filesystem::remove(errPath);
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0);
  EXPECT_EQ(err, "");
  ExpectTerminalRestored(session);
}

}  // namespace
}  // namespace glimwork::terminal_test
