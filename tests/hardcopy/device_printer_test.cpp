/*
 * Drives DevicePrinter against plain files, FIFOs and /dev/full in place of a printer, some tests
 * calling it directly and others starting hardcopies by keys in PrintFixture. Helpers bring about
 * the harder conditions: a change of printer part way down the page, a FIFO without room, and a
 * stop asked for during the work. File contents and byte counts show how much got out, and the
 * screens recorded at each wait show what the user was told. A FIFO needs its reader opened before
 * the printer, or the printer cannot be opened.
 */
#include "hardcopy/device_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "editor/printer_notice.h"
#include "hardcopy/print_fixture.h"

namespace glimwork::testing {
namespace {

// Sends the first bytes of every hardcopy to one printer and the rest to
// another, as a printer whose paper runs out part way down the page.
class PaperRunsOut : public Printer {
 public:
  // Both printers are held by reference and must outlive this one. switchAt counts the bytes that
  // go to the first of them.
  PaperRunsOut(Printer& before, Printer& after, std::size_t switchAt)
      : before_(before), after_(after), switchAt_(switchAt) {}

  std::optional<Failure> Open() override {
    // Each hardcopy starts its count afresh, and so begins on the first printer again.
    sent_ = 0;
    return before_.Open();
  }
  std::optional<Failure> WriteByte(unsigned char byte) override {
    // The second printer is opened only when its first byte is due, so a failure to open it is
    // reported as the failure of that byte. With switchAt 400, bytes 0 to 399 go to the first
    // printer and byte 400 is the first for the second.
    if (sent_ == switchAt_) {
      if (std::optional<Failure> failure = after_.Open()) return failure;
    }
    std::optional<Failure> failure = (sent_ < switchAt_ ? before_ : after_).WriteByte(byte);
    // Only bytes that were taken count, so a refused byte does not move the position.
    if (!failure) ++sent_;
    return failure;
  }
  std::optional<Failure> Close() override {
    // The first printer's verdict is dropped; the caller hears only the second one's.
    before_.Close();
    return after_.Close();
  }
  std::string Name() const override { return after_.Name(); }

 private:
  Printer& before_;
  Printer& after_;
  std::size_t switchAt_;
  std::size_t sent_ = 0;
};

// What the frame would tell of a printer's failure; empty for none.
std::string Message(const std::optional<Failure>& failure) {
  if (!failure) return "";
  // A stop travels as a Failure too, so it is told apart before the error number is put into
  // words.
  return IsPrintingStopped(*failure) ? kPrintingStopped : PrinterErrorMessage(failure->error);
}

// What a FIFO's reader has been sent so far.
std::string Drain(int reader) {
  std::string bytes;
  char buffer[4096];
  // The reader must be non-blocking: with the FIFO empty and its writer still open, read then
  // returns -1 and ends the loop, where a blocking one would wait for more.
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

class DevicePrinterTest : public ::testing::Test {
 protected:
  // As the program does: a reader that goes away is an error, not the end.
  void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }

  // The name is fixed, so a test can call this once; a second mkfifo at the same path would fail.
  std::string MakeFifo() {
    std::string path = dir / "lp";
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
  }

  TempDir dir;
};

TEST_F(DevicePrinterTest, APlainFileStandingInForThePrinterGetsEveryHardcopyByteForByte) {
  const std::string path = dir / "lp";
  // The file has to be there first, as the printer does not create one.
  WriteWholeFile(path, "");
  DevicePrinter printer(path);
  PrintFixture bench(&printer);
  for (const int key :
       {scan::CtrlF2, scan::CtrlF3, scan::CtrlF4, scan::ShiftF2, scan::ShiftF3, scan::ShiftF4}) {
    bench.TypeKey(key);
  }
  bench.Run();
  EXPECT_FALSE(bench.app.flags.PrinterFailed);
  // One printer serves all six hardcopies, and they must stand one after another in the file:
  // opening it again may neither empty it nor write over what is there.
  EXPECT_EQ(ReadWholeFile(path),
            ExpectedNormal(kSolutionOnlyNormal) + ExpectedNormal(kCipherOnlyNormal) +
                ExpectedNormal(kBothNormal) + ExpectedDoubleWide(kSolutionOnlyDouble) +
                ExpectedDoubleWide(kCipherOnlyDouble) + ExpectedDoubleWide(kBothDouble));
}

// No printer at the path, a FIFO that nobody reads, a device that refuses
// the very first byte: the first line fails, the printer is named on the
// frame with the system's words for the cause until a key, which is
// dropped, and editing goes on.
TEST_F(DevicePrinterTest, APrinterThatFailsOnTheFirstLineIsNamedWithItsCause) {
  const std::string fifo = MakeFifo();
  const std::string missing = dir / "no-such-printer";
  // The first two fail on opening: a FIFO opened for writing without blocking gives "No such
  // device or address" while nobody reads it. /dev/full opens well and refuses the first byte, so
  // in all three cases no byte is received.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {missing, "No such file or directory"},  // a long name gives way to the cause
      {fifo, "No such device or address"},
      {"/dev/full", "/dev/full: No space left on device"},
  };
  for (const auto& [path, notice] : cases) {
    SCOPED_TRACE(path);
    DevicePrinter printer(path);
    PrintFixture bench(&printer);
    bench.TypeKey(scan::ShiftF4);
    bench.rig.terminal.Type("z");  // read by the notice, and dropped
    bench.rig.terminal.Type("a");
    bench.Run();
    EXPECT_TRUE(bench.app.flags.PrinterFailed);
    EXPECT_EQ(bench.rig.printer.received.size(), 0u);
    const std::vector<PcScreen>& waits = bench.rig.terminal.screensAtWait();
    ASSERT_EQ(waits.size(), 4u);
    EXPECT_EQ(bench.TopEdge(waits[1]).substr(0, notice.size()), notice);
    EXPECT_EQ(bench.StatusPlace(waits[2]), "STORY" + std::string(21, ' '));
    EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
              ("A" + SampleSolutions()[0]).substr(0, 34));
  }
  // Besides the notice, the failed attempt must leave no file behind at the missing path.
  EXPECT_FALSE(ReadWholeFile(missing)) << "a printer is never created";
}

TEST_F(DevicePrinterTest, TheDevicesAnswersAreToldInTheirOwnWords) {
  DevicePrinter missing(dir / "no-such-printer");
  const std::optional<Failure> notOpened = missing.Open();
  EXPECT_EQ(Message(notOpened), "Device unavailable");
  EXPECT_EQ(notOpened.value_or(Failure{}).cause, "No such file or directory");
  EXPECT_EQ(missing.Name(), dir / "no-such-printer");

  // A FIFO without a reader gives another system error than a missing file, yet both are worded as
  // unavailable.
  DevicePrinter unread(MakeFifo());
  EXPECT_EQ(Message(unread.Open()), "Device unavailable");

  DevicePrinter full("/dev/full");
  ASSERT_EQ(full.Open(), std::nullopt);
  const std::optional<Failure> notTaken = full.WriteByte('*');
  EXPECT_EQ(Message(notTaken), "Out of paper");
  EXPECT_EQ(notTaken.value_or(Failure{}).cause, "No space left on device");
  full.Close();
  // After Close a write is refused with an error of its own; it does not open the device again.
  EXPECT_EQ(Message(full.WriteByte('*')), "Device I/O error") << "closed";
}

TEST_F(DevicePrinterTest, PaperRunningOutDownThePageIsToldOnTheFrameAndTheBookKept) {
  const std::string path = dir / "lp";
  WriteWholeFile(path, "");
  DevicePrinter paper(path);
  DevicePrinter noPaper("/dev/full");
  // The first 400 bytes reach the file, and the next one meets /dev/full.
  PaperRunsOut printer(paper, noPaper, 400);
  PrintFixture bench(&printer);
  bench.TypeKey(scan::CtrlF2);
  bench.rig.terminal.Type("z");
  bench.rig.terminal.Type("q");
  bench.Run();
  EXPECT_EQ(ReadWholeFile(path), ExpectedNormal(kSolutionOnlyNormal).substr(0, 400));
  EXPECT_EQ(bench.rig.printer.writesAfterFailure, 0u);
  ASSERT_EQ(bench.rig.terminal.waitingReads(), 4);
  // The two blanks at the end show that nothing follows the message: part way down the page the
  // frame gives neither the printer's name nor the system's cause, as it does for a failure on the
  // first line.
  EXPECT_EQ(bench.TopEdge(bench.rig.terminal.screensAtWait()[1]).substr(0, 14), "Out of paper  ");
  EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
            ("Q" + SampleSolutions()[0]).substr(0, 34));
}

TEST_F(DevicePrinterTest, AReaderThatGoesAwayMidPageIsAnIOErrorAndTheProgramGoesOn) {
  const std::string fifo = MakeFifo();
  // O_NONBLOCK lets this open return before there is a writer, and lets Drain stop once the FIFO
  // is empty.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DevicePrinter printer(fifo);
  PrintFixture bench(&printer);
  std::string read;
  // Byte numbers start at 0, so before byte 500 exactly 500 bytes have been written. They must be
  // read before the close, because what is left in a FIFO is lost once both ends are closed.
  bench.rig.printer.beforeByte = [&](std::size_t byteNumber) {
    if (byteNumber != 500) return;
    read = Drain(reader);
    close(reader);
  };
  bench.TypeKey(scan::ShiftF2);
  bench.rig.terminal.Type("z");
  bench.rig.terminal.Type("q");
  bench.Run();
  EXPECT_EQ(read, ExpectedDoubleWide(kSolutionOnlyDouble).substr(0, 500));
  EXPECT_EQ(bench.rig.printer.received.size(), 500u);
  EXPECT_EQ(bench.rig.printer.writesAfterFailure, 0u);
  // The flag is set when the first line fails, as in the test above with the missing printer, but
  // not for a failure this far down.
  EXPECT_FALSE(bench.app.flags.PrinterFailed);
  ASSERT_EQ(bench.rig.terminal.waitingReads(), 4);
  EXPECT_EQ(bench.TopEdge(bench.rig.terminal.screensAtWait()[1]).substr(0, 18),
            "Device I/O error  ");
  EXPECT_EQ(bench.app.book.SolutionLines[kSamplePage][1],
            ("Q" + SampleSolutions()[0]).substr(0, 34));
}

// A FIFO filled to the brim stands for a printer that is not ready.
class FullFifo {
 public:
  explicit FullFifo(const std::string& path) {
    // The reader comes first, since opening the write end without blocking fails when there is
    // none.
    reader_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    filler_ = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    const std::string block(4096, 'x');
    // Linux writes a block of up to 4096 bytes to a pipe whole or not at all, so this loop can end
    // with a little room left. The loop of single bytes after it uses that up.
    while (write(filler_, block.data(), block.size()) > 0) {
    }
    while (write(filler_, block.data(), 1) > 0) {
    }
  }
  ~FullFifo() {
    close(filler_);
    close(reader_);
  }
  int reader() const { return reader_; }

 private:
  // Held open for the life of the object: without a reader, a write would fail at once instead of
  // waiting for room.
  int reader_ = -1;
  int filler_ = -1;
};

TEST_F(DevicePrinterTest, AByteNotTakenBeforeTheDeadlineIsADeviceTimeout) {
  const std::string fifo = MakeFifo();
  FullFifo full(fifo);
  DevicePrinter printer(fifo, std::chrono::milliseconds(50));
  // A full FIFO can still be opened; only the write has to wait.
  ASSERT_EQ(printer.Open(), std::nullopt);
  const std::optional<Failure> notTaken = printer.WriteByte('*');
  EXPECT_EQ(Message(notTaken), "Device timeout");
  EXPECT_EQ(notTaken.value_or(Failure{}).cause, "no answer in 1 s");
}

TEST_F(DevicePrinterTest, AByteWaitsForRoomWithinTheDeadline) {
  const std::string fifo = MakeFifo();
  FullFifo full(fifo);
  DevicePrinter printer(fifo);
  ASSERT_EQ(printer.Open(), std::nullopt);
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Room for two of the blocks that filled the FIFO, far more than the single waiting byte
    // needs.
    char buffer[8192];
    (void)!read(full.reader(), buffer, sizeof buffer);
  });
  EXPECT_EQ(printer.WriteByte('*'), std::nullopt);
  // The thread uses full by reference, so it has to end before full is destroyed. Destroying a
  // thread that was not joined would also end the program.
  reader.join();
}

// A stop asked for by another part of the program, as a signal handler does.
class FlagStop : public StopRequest {
 public:
  // Atomic because one thread sets it while the printer's wait reads it on another.
  std::atomic<bool> asked{false};
  bool StopRequested() override { return asked; }
};

TEST_F(DevicePrinterTest, AStopEndsTheWaitForADeviceThatIsNotReady) {
  const std::string fifo = MakeFifo();
  FullFifo full(fifo);
  // Declared before the printer, which is given its address, so that it is destroyed after it.
  FlagStop stop;
  // A deadline far off: only the stop can end the wait early.
  DevicePrinter printer(fifo, std::chrono::seconds(60), &stop);
  ASSERT_EQ(printer.Open(), std::nullopt);
  std::thread asker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop.asked = true;
  });
  EXPECT_EQ(printer.WriteByte('*'), PrintingStopped());
  asker.join();
  char buffer[8192];
  std::size_t drained = 0;
  for (ssize_t n; (n = read(full.reader(), buffer, sizeof buffer)) > 0;) drained += n;
  // The FIFO was filled to a whole number of blocks, so one more byte would show as a remainder:
  // 16 blocks are 65536 bytes, and 65537 leaves 1.
  EXPECT_EQ(drained % 4096, 0u) << "the byte was not sent after the stop";
  printer.Close();
  // The request still stands, so opening is refused before any byte is tried.
  EXPECT_EQ(printer.Open(), PrintingStopped()) << "nor is the printer opened again";
}

TEST_F(DevicePrinterTest, AStopAbandonsTheHardcopyWithoutAWordAndSendsNothingMore) {
  const std::string path = dir / "lp";
  WriteWholeFile(path, "");
  FlagStop stop;
  DevicePrinter printer(path, DevicePrinter::kWriteDeadline, &stop);
  for (const std::size_t stopAt : {std::size_t{40}, std::size_t{400}}) {
    SCOPED_TRACE(stopAt);
    WriteWholeFile(path, "");
    // Printer and stop are shared by both rounds. Were the flag left set, the second hardcopy
    // could not even open the printer.
    stop.asked = false;
    PrintFixture bench(&printer);
    // The stop is asked for just before byte stopAt, which therefore is not sent: the file ends up
    // with exactly stopAt bytes.
    bench.rig.printer.beforeByte = [&](std::size_t byteNumber) {
      if (byteNumber == stopAt) stop.asked = true;
    };
    bench.TypeKey(scan::CtrlF4);
    bench.rig.terminal.Signal(SIGUSR1);
    bench.Run();
    EXPECT_EQ(ReadWholeFile(path), ExpectedNormal(kBothNormal).substr(0, stopAt));
    EXPECT_EQ(bench.rig.printer.writesAfterFailure, 0u);
    // An abandoned hardcopy still closes the printer, and does so once.
    EXPECT_EQ(bench.rig.printer.closes, 1);
    EXPECT_FALSE(bench.app.flags.PrinterFailed) << "not a printer that failed";
    // The next wait, which the signal ends, is the key loop's: no failure
    // was told on the frame.
    ASSERT_EQ(bench.rig.terminal.waitingReads(), 2);
    EXPECT_EQ(bench.StatusPlace(bench.rig.terminal.screensAtWait()[1]),
              "STORY" + std::string(21, ' '));
  }
}

}  // namespace
}  // namespace glimwork::testing
