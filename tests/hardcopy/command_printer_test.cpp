/*
 * Sends hardcopies to shell commands and checks how the way a command ends is told to the user.
 * Where PrintFixture is used, typed keys start the hardcopies, the bytes pass through a printer
 * made from a setting that begins with "|", and the notice is read from the screens recorded at
 * each wait for a key. Other tests work without the editor: they call the printer directly, turn
 * wait statuses into words, or choose a printer from a setting and the devices present.
 */
#include "hardcopy/command_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include "editor/printer_notice.h"
#include "hardcopy/print_fixture.h"
#include "hardcopy/printer_choice.h"

namespace glimwork::testing {
namespace {

class CommandPrinterTest : public ::testing::Test {
 protected:
  // A command may end before it has read everything. Writing to it then raises SIGPIPE, which
  // would kill the whole test program; when ignored, the write fails with an error instead.
  void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }
  TempDir dir;
};

// Keeps the shell from splitting or expanding the path. It holds only for paths without a single
// quote of their own.
std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

TEST_F(CommandPrinterTest, EachHardcopyIsPipedToTheCommandByteForByte) {
  const std::string out = dir / "out.prn";
  WriteWholeFile(out, "before\n");
  // Each hardcopy runs the command anew, so the command must append: with a single > the second
  // run would wipe out the first, and the line "before" as well.
  const std::unique_ptr<Printer> printer = PrinterNamed("|cat >> " + Quoted(out), nullptr);
  EXPECT_EQ(printer->Name(), "|cat >> " + Quoted(out));
  PrintFixture bench(printer.get());
  for (const int key : {scan::CtrlF4, scan::ShiftF3}) bench.TypeKey(key);
  bench.Run();
  EXPECT_FALSE(bench.app.flags.PrinterFailed);
  EXPECT_EQ(ReadWholeFile(out),
            "before\n" + ExpectedNormal(kBothNormal) + ExpectedDoubleWide(kCipherOnlyDouble));
  EXPECT_EQ(bench.rig.printer.opens, 2) << "one command for each hardcopy";
}

// A command that fails is told with its status once it has ended, whether
// it read the whole hardcopy, stopped reading at once, or was killed.
TEST_F(CommandPrinterTest, ACommandThatFailsIsToldWithItsStatusOnTheFrame) {
  // The notice names the command where there is room. "|exit 4: exit status 4" has 22 characters,
  // but the first and last cases would need 38 and say "Printing failed" instead. $$ is the
  // shell's own process number, so that shell kills itself, and 127 is the shell's status for a
  // command it cannot find.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"|cat >/dev/null; exit 3", "Printing failed: exit status 3"},
      {"|exit 4", "|exit 4: exit status 4"},
      {"|kill -TERM $$", "|kill -TERM $$: killed by SIGTERM"},
      {"|no-such-command-here", "Printing failed: exit status 127"},
  };
  for (const auto& [setting, notice] : cases) {
    SCOPED_TRACE(setting);
    const std::unique_ptr<Printer> printer = PrinterNamed(setting, nullptr);
    PrintFixture bench(printer.get());
    bench.TypeKey(scan::CtrlF2);
    bench.rig.terminal.Type("z");  // read by the notice, and dropped
    bench.rig.terminal.Type("q");
    bench.Run();
    EXPECT_EQ(bench.rig.printer.received, ExpectedNormal(kSolutionOnlyNormal))
        << "the command's own verdict tells what it did with the bytes";
    const std::vector<PcScreen>& waits = bench.rig.terminal.screensAtWait();
    // Three keys are typed and a fourth wait follows them. Wait 1 shows the notice, and wait 2
    // shows the usual status back in place after the z.
    ASSERT_EQ(waits.size(), 4u);
    EXPECT_EQ(bench.TopEdge(waits[1]).substr(0, notice.size()), notice);
    EXPECT_EQ(bench.StatusPlace(waits[2]), "STORY" + std::string(21, ' '));
    // The q goes in at the front and the line is cut to 34 characters; the z has left no trace in
    // it.
    EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
              ("Q" + SampleSolutions()[0]).substr(0, 34));
  }
}

TEST_F(CommandPrinterTest, ACommandThatDoesNotEndInTimeIsADeviceTimeout) {
  // With exec, sleep takes the place of the shell and is itself the process that does not end. The
  // deadline of 50 ms is worded as 1 s in the cause.
  CommandPrinter printer("exec sleep 30", nullptr, std::chrono::milliseconds(50));
  ASSERT_EQ(printer.Open(), std::nullopt);
  EXPECT_EQ(printer.WriteByte('*'), std::nullopt);
  const std::optional<Failure> verdict = printer.Close();
  // value_or turns a missing verdict into a plain mismatch instead of a read from an empty
  // optional.
  EXPECT_EQ(PrinterErrorMessage(verdict.value_or(Failure{}).error), "Device timeout");
  EXPECT_EQ(verdict.value_or(Failure{}).cause, "still running after 1 s");
  EXPECT_EQ(printer.Close(), std::nullopt) << "told once";
}

TEST_F(CommandPrinterTest, AnEmptyCommandIsAPrinterNotReady) {
  // A setting with only a blank after the bar still gives a printer; the failure comes when a
  // hardcopy is started, before any byte is taken.
  const std::unique_ptr<Printer> printer = PrinterNamed("| ", nullptr);
  PrintFixture bench(printer.get());
  bench.TypeKey(scan::CtrlF2);
  bench.rig.terminal.Type("z");
  bench.Run();
  EXPECT_TRUE(bench.app.flags.PrinterFailed);
  EXPECT_EQ(bench.rig.printer.received, "");
  const std::vector<PcScreen>& waits = bench.rig.terminal.screensAtWait();
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_EQ(bench.TopEdge(waits[1]).substr(0, 23), "| : no command after | ");
}

// These are raw wait statuses as Linux lays them out: the exit status sits in the second byte, so
// 1 << 8 is exit 1, and a signal number alone in the low bits means death by that signal.
TEST(CommandVerdict, WordsEachWayACommandEnds) {
  EXPECT_EQ(CommandVerdict(0), std::nullopt);
  EXPECT_EQ(CommandVerdict(1 << 8), (Failure{EIO, "exit status 1"}));
  EXPECT_EQ(CommandVerdict(255 << 8), (Failure{EIO, "exit status 255"}));
  EXPECT_EQ(CommandVerdict(SIGKILL), (Failure{EIO, "killed by SIGKILL"}));
}

// Numbers are compared as numbers: lp9 wins over lp10, though as text "lp10" would sort first.
// Names without a number after lp do not count, and with no candidate the device is chosen even
// though it is absent.
TEST(DefaultPrinterDevice, IsTheDeviceElseTheLowestNumberedUsbPrinter) {
  struct Case {
    bool deviceThere;
    std::vector<std::string> usb;  // names in the USB directory; "-": no directory
    std::string chosen;            // "device", or a name in the USB directory
  };
  const std::vector<Case> cases = {
      {true, {"lp0"}, "device"},       {false, {"lp2", "lp10", "lp1", "lpx", "hiddev0"}, "lp1"},
      {false, {"lp10", "lp9"}, "lp9"}, {false, {"hiddev0", "lp"}, "device"},
      {false, {}, "device"},           {false, {"-"}, "device"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string device = dir / "lp0";
    const std::string usb = dir / "usb";
    if (c.deviceThere) WriteWholeFile(device, "");
    // An empty list still makes the directory, so an empty directory and a missing one are
    // separate cases.
    if (c.usb != std::vector<std::string>{"-"}) {
      ASSERT_EQ(mkdir(usb.c_str(), 0700), 0);
      for (const std::string& name : c.usb) WriteWholeFile(usb + "/" + name, "");
    }
    EXPECT_EQ(DefaultPrinterDevice(device, usb),
              c.chosen == "device" ? device : usb + "/" + c.chosen)
        << ::testing::PrintToString(c.usb);
  }
}

// Nothing exists under these paths, and only names are asked for. An empty setting counts the same
// as none at all.
TEST(ChoosePrinter, TakesTheSettingElseTheDefaultDevice) {
  TempDir dir;
  const std::string device = dir / "lp0";
  EXPECT_EQ(ChoosePrinter("|lp -o raw", device, dir / "usb", nullptr)->Name(), "|lp -o raw");
  EXPECT_EQ(ChoosePrinter("/dev/usb/lp3", device, dir / "usb", nullptr)->Name(), "/dev/usb/lp3");
  EXPECT_EQ(ChoosePrinter("", device, dir / "usb", nullptr)->Name(), device);
  EXPECT_EQ(ChoosePrinter(nullptr, device, dir / "usb", nullptr)->Name(), device);
}

}  // namespace
}  // namespace glimwork::testing
