// Every command whose work is done before its output is written tells a
// failed write of that output, with status 2, whatever its own status: to a
// reader that went away (a pipe closed early) and to a full disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/puzzle_file.h"
#include "editor_made_book.h"
#include "glimbook_run.h"
#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

// Each OutputCase runs one command with a standard output that cannot be written, and the test
// expects its exact error text and status 2. A closed pipe is set up by a small Python runner,
// whose printed return code replaces its own status. The full disk is /dev/full, which can be
// opened but fails each write for lack of space. For add, the test also reads the book back, since
// the save comes before the output that fails.
enum class Sink { ClosedPipe, FullDisk };

struct OutputCase {
  const char* name;
  std::vector<std::string> arguments;
  Sink sink;
  std::string err;
};

void PrintTo(const OutputCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs glimbook with a pipe as standard output whose reading end was closed
// before it started, so that its first write finds no reader. The status is
// what the Python runner prints (negative for a death by signal).
GlimbookRun RunIntoClosedPipe(const std::string& directory,
                              const std::vector<std::string>& arguments) {
  // Only standard output goes to the pipe; standard error is inherited and so arrives in the run's
  // err. Python's subprocess gives the child the default SIGPIPE action back, so a program that
  // did nothing about the signal would die of it and -13 would be printed.
  std::vector<std::string> command = {"python3", "-c",
                                      "import os, subprocess, sys\n"
                                      "r, w = os.pipe()\n"
                                      "os.close(r)\n"
                                      "print(subprocess.run(sys.argv[1:], stdout=w).returncode)\n",
                                      kGlimbook};
  command.insert(command.end(), arguments.begin(), arguments.end());
  GlimbookRun run = RunCommandIn(directory, command);
  // The program's own output went to the pipe, so out holds just the runner's number: "2\n"
  // becomes 2. If nothing was printed, stoi throws and the test fails.
  run.status = std::stoi(run.out);
  return run;
}

// The suite takes its cases from the list at the end of the file.
class GlimbookOutputFailure : public ::testing::TestWithParam<OutputCase> {};

TEST_P(GlimbookOutputFailure, IsToldWithStatusTwo) {
  const OutputCase& c = GetParam();
  TempDir dir;
  // Page 1 has a cipher and page 2 has none, so a check of the whole book meets a page it cannot
  // pass as sound, while --pages 1 keeps to the good one.
  MakeBookWithEditor(dir.path(), {{{"WELL-KNOWN"}}, {{"NOT ENCIPHERED"}, false}});
  WriteWholeFile(dir / "words", "well\nknown\n");
  WriteWholeFile(dir / "q.txt", "A stitch in time saves nine.\n");
  std::vector<std::string> command = {kGlimbook};
  command.insert(command.end(), c.arguments.begin(), c.arguments.end());
  // RunIntoClosedPipe puts the program's name in front itself and so takes the bare arguments;
  // RunCommandIn needs the full command.
  const GlimbookRun run = c.sink == Sink::ClosedPipe
                              ? RunIntoClosedPipe(dir.path(), c.arguments)
                              : RunCommandIn(dir.path(), command, "", {}, "/dev/full");
  // The whole of standard error is compared, so a second message would fail the case too.
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, 2);
  // front() needs at least one argument, which every case below has.
  if (c.arguments.front() == "add") {
    PuzzleBook saved;
    ReadPuzzleFile(ReadWholeFile(dir / "STORY.DAT").value_or(""), saved);
    EXPECT_EQ(saved.SolutionLines[3][1], Line34("A STITCH IN TIME SAVES NINE."))
        << "the book was saved all the same";
  }
}

// These are the system's texts for ENOSPC and EPIPE, which end each expected message. As
// std::string they can be joined to the literals with +.
const std::string kFull = "No space left on device\n";
const std::string kPipe = "Broken pipe\n";

// The names become part of the test names, so they must be unique and hold only letters and
// digits. Help and version are here as well: the general ones report as "glimbook:", a command's
// help under that command's name.
INSTANTIATE_TEST_SUITE_P(
    Commands, GlimbookOutputFailure,
    ::testing::Values(
        OutputCase{"AddIntoAClosedPipe",
                   {"add", "STORY", "q.txt"},
                   Sink::ClosedPipe,
                   "glimbook add: 'STORY.DAT' was saved, but the list of filled pages could not be "
                   "written: " +
                       kPipe},
        OutputCase{"AddOntoAFullDisk",
                   {"add", "STORY", "q.txt"},
                   Sink::FullDisk,
                   "glimbook add: 'STORY.DAT' was saved, but the list of filled pages could not be "
                   "written: " +
                       kFull},
        OutputCase{"CheckOfASoundPage",
                   {"check", "STORY", "--pages", "1", "--words", "words"},
                   Sink::FullDisk,
                   "glimbook check: cannot write to standard output: " + kFull},
        OutputCase{"CheckOfAPageWithoutCipher",
                   {"check", "STORY", "--words", "words"},
                   Sink::FullDisk,
                   "glimbook check: cannot write to standard output: " + kFull},
        OutputCase{"CheckAsJsonIntoAClosedPipe",
                   {"check", "STORY", "--words", "words", "--format", "json"},
                   Sink::ClosedPipe,
                   "glimbook check: cannot write to standard output: " + kPipe},
        OutputCase{"ListOntoAFullDisk",
                   {"list", "STORY"},
                   Sink::FullDisk,
                   "glimbook list: cannot write to standard output: " + kFull},
        OutputCase{"TextIntoAClosedPipe",
                   {"text", "STORY", "--pages", "1"},
                   Sink::ClosedPipe,
                   "glimbook text: cannot write to standard output: " + kPipe},
        OutputCase{"PdfOntoAFullDisk",
                   {"pdf", "STORY", "--pages", "1", "-o", "-"},
                   Sink::FullDisk,
                   "glimbook pdf: cannot write the PDF to standard output: " + kFull},
        OutputCase{"HelpIntoAClosedPipe",
                   {"--help"},
                   Sink::ClosedPipe,
                   "glimbook: cannot write to standard output: " + kPipe},
        OutputCase{"CommandHelpOntoAFullDisk",
                   {"list", "--help"},
                   Sink::FullDisk,
                   "glimbook list: cannot write to standard output: " + kFull},
        OutputCase{"VersionOntoAFullDisk",
                   {"--version"},
                   Sink::FullDisk,
                   "glimbook: cannot write to standard output: " + kFull}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

}  // namespace
}  // namespace glimwork::testing
