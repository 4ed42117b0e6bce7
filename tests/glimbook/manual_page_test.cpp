// The help of each command and man/glimbook.1 name the same options, so
// that neither drifts from the other unseen.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "glimbook/subcommand_table.h"
#include "glimbook_run.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

using Options = std::set<std::string>;

// The options ("-o", "--output") a piece of text names: a hyphen or two
// and a lower-case name, after a blank, a quote or the start.
Options OptionsIn(const std::string& text) {
  Options options;
  static const std::regex option(R"((^|[\s"(,])(--?[a-z][a-z-]*))");
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
    options.insert((*it)[2]);
  }
  return options;
}

// The options the help's "Options:" section lists: each at the start of
// one of its entries, before the gap that opens the description.
Options HelpOptions(const std::string& help) {
  Options options;
  std::istringstream lines(help);
  bool inOptions = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "Options:") {
      inOptions = true;
    } else if (inOptions && line.rfind("  -", 0) == 0) {
      const Options named = OptionsIn(line.substr(0, line.find("   ", 2)));
      options.insert(named.begin(), named.end());
    } else if (inOptions && !line.empty() && line[0] != ' ') {
      inOptions = false;
    }
  }
  return options;
}

// The manual page's source, its own escapes taken out: "\-" is a hyphen,
// the font changes are dropped.
std::string ManualPageSource() {
  std::ifstream file(GLIMWORK_SOURCE_DIR "/man/glimbook.1");
  std::stringstream text;
  text << file.rdbuf();
  std::string source = std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
  return std::regex_replace(source, std::regex(R"(\\f[A-Z])"), "");
}

// The options tagged under the command in the manual page's COMMANDS
// section: the tag lines (each after a .TP) from the command's own tag to
// the next command's.
Options ManualPageOptions(const std::string& source, const std::string& command) {
  std::set<std::string> commands;
  for (const auto& subcommand : glimbook::Subcommands())
    commands.insert(std::string(subcommand.name));
  Options options;
  std::istringstream lines(source);
  bool inCommands = false, inCommand = false, tagNext = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH", 0) == 0) {
      inCommands = line == ".SH COMMANDS";
      inCommand = false;
    } else if (line == ".TP") {
      tagNext = inCommands;
    } else if (tagNext) {
      tagNext = false;
      const std::string tag = line.rfind(".B ", 0) == 0 ? line.substr(3) : "";
      if (commands.count(tag)) {
        inCommand = tag == command;
      } else if (inCommand) {
        const Options named = OptionsIn(line);
        options.insert(named.begin(), named.end());
      }
    }
  }
  return options;
}

TEST(GlimbookManualPage, NamesEveryOptionOfEachCommandsHelpAndNoOther) {
  const std::string source = ManualPageSource();
  ASSERT_NE(source.find(".SH COMMANDS"), std::string::npos) << "man/glimbook.1 not read";
  TempDir dir;
  for (const auto& subcommand : glimbook::Subcommands()) {
    const std::string name(subcommand.name);
    SCOPED_TRACE(name);
    const GlimbookRun run = RunGlimbookIn(dir.path(), {name, "--help"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, subcommand.help);
    EXPECT_EQ(HelpOptions(run.out), ManualPageOptions(source, name));
  }
}

// The readers above find what they are meant to: pdf's options, and the
// manual page's two options on one tag.
TEST(GlimbookManualPage, ReadersFindTheOptionsOfAKnownCommand) {
  const std::string source = ManualPageSource();
  EXPECT_EQ(ManualPageOptions(source, "add"),
            (Options{"--skip", "--only-clear", "--difficulty", "--clues", "--words", "--model"}));
  const Options pdf = {"-o",      "--output",     "--paper", "--pages",  "--title",     "--clues",
                       "--words", "--difficulty", "--grid",  "--groups", "--no-answers"};
  EXPECT_EQ(ManualPageOptions(source, "pdf"), pdf);
  EXPECT_EQ(HelpOptions(std::string(glimbook::FindSubcommand("pdf")->help)), pdf);
  EXPECT_EQ(HelpOptions(std::string(glimbook::FindSubcommand("list")->help)), Options{});
}

}  // namespace
}  // namespace glimwork::testing
