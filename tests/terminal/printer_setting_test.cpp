// The built program printing where GLIMWORK_PRINTER says: a file, a
// command, and a real CUPS spooler that the test runs itself.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "hardcopy/print_fixture.h"
#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

using ::glimwork::testing::ExpectedNormal;
using ::glimwork::testing::kSolutionOnlyNormal;
using ::glimwork::testing::Line34;
using ::glimwork::testing::ReadWholeFile;
using ::glimwork::testing::WriteWholeFile;

// The tests start the program in a pseudo-terminal with a printer setting, type a line, print its
// solution, then compare the bytes that arrived and the top edge of the frame. That edge shows the
// book's name, or a notice when printing failed. A file or a command has its bytes once PrintWith
// returns, but a spooler passes a job on later, so that test polls the device. OwnSpooler writes
// its own configuration, runs cupsd as a child and ends it in its destructor.
const std::string kCtrlF2 = "\x1b[1;5Q";  // the solution, normal size

// The hardcopy of the solution of a page whose first line is `text`.
std::string SolutionHardcopy(const std::string& text) {
  std::vector<std::string> lines(6, Line34(""));
  lines[0] = Line34(text);
  return ExpectedNormal(kSolutionOnlyNormal, lines, {});
}

// The 37 cells of the frame's top edge in a 40-column window.
std::string TopEdge(const PtySession& s) {
  return Cells(s, 2, 3, 37);
}

// Resizing pads a short notice with blanks and would cut a longer one to 37. "Printing failed:
// exit status 1" has 30 characters and gets 7 blanks.
std::string Padded(std::string text) {
  text.resize(37, ' ');
  return text;
}

class PrinterSetting : public TerminalTest {
 protected:
  // Types a line, prints its solution and waits for the program to be
  // done with it.
  PtySession& PrintWith(const std::string& setting, const std::string& text) {
    PtySession& s = Start(25, 40, {"story"}, {{"GLIMWORK_PRINTER", setting}});
    TypeText(text);
    Type(kCtrlF2);
    Settle();
    return s;
  }
};

TEST_F(PrinterSetting, AFileGathersEveryHardcopyAfterWhatItHeld) {
  const std::string file = dir / "later.prn";
  WriteWholeFile(file, "kept\r\n");
  PtySession& s = PrintWith(file, "first");
  // A second print in the same session must add to the file too, not replace the first.
  Type(kCtrlF2);
  Settle();
  EXPECT_EQ(ReadWholeFile(file),
            "kept\r\n" + SolutionHardcopy("FIRST") + SolutionHardcopy("FIRST"));
  EXPECT_EQ(TopEdge(s).substr(0, 6), "STORY ") << s.Text();
}

TEST_F(PrinterSetting, APrinterThatIsNotThereIsNamedWithItsCauseUntilAKey) {
  PtySession& s = PrintWith("missing/lp", "unprinted");
  // This notice is exactly 37 characters long, so it fills the edge without padding.
  EXPECT_EQ(TopEdge(s), Padded("missing/lp: No such file or directory")) << s.Text();
  Type("x");  // read by the notice, and dropped
  Settle();
  EXPECT_EQ(TopEdge(s).substr(0, 6), "STORY ") << s.Text();
  // UNPRINTED has nine letters; the blank tenth cell shows that the x did not reach the page.
  EXPECT_EQ(Cells(s, 5, 4, 10), "UNPRINTED ");
  EXPECT_FALSE(ReadWholeFile(dir / "missing/lp"));
}

TEST_F(PrinterSetting, ACommandGetsTheHardcopyAndItsOutputStaysOffTheScreen) {
  const std::string out = dir / "piped.prn";
  // The cat reads its input to the end before either echo runs, so the file holds the hardcopy
  // alone, while one line goes to standard output and one to standard error.
  PtySession& s =
      PrintWith("|cat > '" + out + "'; echo request id is q-1; echo trouble >&2", "piped");
  EXPECT_EQ(ReadWholeFile(out), SolutionHardcopy("PIPED"));
  EXPECT_EQ(s.Text().find("request id"), std::string::npos) << s.Text();
  EXPECT_EQ(s.Text().find("trouble"), std::string::npos) << s.Text();
  EXPECT_EQ(TopEdge(s).substr(0, 6), "STORY ") << s.Text();
}

TEST_F(PrinterSetting, ACommandThatFailsIsToldWithItsStatus) {
  // The command takes the whole hardcopy first, so what fails is its exit status and not the
  // writing to it.
  PtySession& s = PrintWith("|cat>/dev/null;exit 5", "refused");
  EXPECT_EQ(TopEdge(s), Padded("|cat>/dev/null;exit 5: exit status 5")) << s.Text();
}

// A CUPS scheduler of the test's own: its own configuration directory, a
// private port on the loopback, and two raw queues whose device is a file,
// one of them not accepting jobs. A queue with no filter at all sends a
// single-document job nowhere when its device is a file, so the queues
// have a PPD whose one filter passes the bytes through unchanged.
class OwnSpooler {
 public:
  explicit OwnSpooler(const std::string& root) : root_(root) {}
  ~OwnSpooler() {
    // A pid of -1 would make kill signal every process it may, so this runs only while there is a
    // child to end. A scheduler that never answered still has its pid here and is ended too.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Starts the scheduler; the reason on failure.
  std::string Start() {
    // The empty name comes first because it makes the root that the others go into.
    for (const char* sub : {"", "/spool", "/tmp", "/cache", "/state", "/ppd"}) {
      mkdir((root_ + sub).c_str(), 0755);
    }
    port_ = FreePort();
    WriteWholeFile(root_ + "/cupsd.conf", "Listen 127.0.0.1:" + std::to_string(port_) +
                                              "\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                              "DefaultAuthType None\n"
                                              "<Location />\n  Order allow,deny\n  Allow all\n"
                                              "</Location>\n<Policy default>\n  <Limit All>\n"
                                              "    Order deny,allow\n    Allow all\n  </Limit>\n"
                                              "</Policy>\n");
    // These settings keep the scheduler's files under the root. FileDevice is needed because CUPS
    // does not accept file: devices by default.
    WriteWholeFile(root_ + "/cups-files.conf",
                   "FileDevice Yes\nServerRoot " + root_ + "\nRequestRoot " + root_ +
                       "/spool\nTempDir " + root_ + "/tmp\nCacheDir " + root_ +
                       "/cache\nStateDir " + root_ + "/state\nAccessLog " + root_ +
                       "/access_log\nErrorLog " + root_ + "/error_log\nPageLog " + root_ +
                       "/page_log\n");
    std::string printers;
    for (const char* queue : {"epson", "closed"}) {
      WriteWholeFile(root_ + "/ppd/" + queue + ".ppd", kPassThroughPpd);
      WriteWholeFile(root_ + "/" + queue + ".prn", "");
      chmod((root_ + "/" + queue + ".prn").c_str(), 0666);
      printers += std::string("<Printer ") + queue + ">\nState Idle\nAccepting " +
                  (std::string(queue) == "epson" ? "Yes" : "No") + "\nDeviceURI file:" + root_ +
                  "/" + queue + ".prn\n</Printer>\n";
    }
    WriteWholeFile(root_ + "/printers.conf", printers);

    pid_ = fork();
    if (pid_ == 0) {
      const std::string conf = root_ + "/cupsd.conf", files = root_ + "/cups-files.conf";
      // -f keeps cupsd in the foreground, so pid_ stays the scheduler itself and can be waited for
      // and killed.
      execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      _exit(127);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The child is reaped by now, so the destructor must not signal its old number.
        pid_ = -1;
        return "cupsd ended at once: " + ErrorLog();
      }
      // Success means that the scheduler answers and knows the epson queue; the empty string
      // returned tells that it started.
      if (system(("lpstat -h " + Server() + " -p epson >/dev/null 2>&1").c_str()) == 0) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "cupsd never answered: " + ErrorLog();
  }

  std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Output(const std::string& queue) const {
    return ReadWholeFile(root_ + "/" + queue + ".prn").value_or("");
  }
  // Waits until the queue's device holds at least `size` bytes.
  bool WaitForOutput(const std::string& queue, std::size_t size) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Output gives an empty string for a file that cannot be read, which counts as no bytes yet.
    // Extra bytes end the wait too, so the caller still has to compare the contents.
    while (Output(queue).size() < size) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  std::string ErrorLog() const { return ReadWholeFile(root_ + "/error_log").value_or(""); }

 private:
  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves port 0, which asks the kernel to pick a free port; getsockname
    // then tells which one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
  }

  // The cupsFilter line names the raw job type, which is what lp -o raw gives a job.
  static constexpr const char* kPassThroughPpd =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
      "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"RAW.PPD\"\n"
      "*Manufacturer: \"Generic\"\n*Product: \"(ESC/P)\"\n*ModelName: \"ESC/P raw\"\n"
      "*ShortNickName: \"ESC/P raw\"\n*NickName: \"ESC/P raw\"\n*PSVersion: \"(3010.000) 0\"\n"
      "*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"
      "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4/A4: \"\"\n"
      "*CloseUI: *PageSize\n*DefaultImageableArea: A4\n*ImageableArea A4: \"0 0 595 842\"\n"
      "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n";

  std::string root_;
  int port_ = 0;
  pid_t pid_ = -1;
};

bool Installed(const char* program) {
  return system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

class CupsQueue : public PrinterSetting {
 protected:
  void SetUp() override {
    if (!Installed("cupsd") || !Installed("lp")) GTEST_SKIP() << "cups and cups-client are missing";
    // The scheduler runs its filters as the user lp when it runs as root.
    chmod(dir.path().c_str(), 0755);
    const std::string failure = spooler.Start();
    if (failure.empty()) return;
    // Root is expected to be able to run cupsd, so a failure counts against the test; for another
    // user the test is only skipped.
    if (geteuid() == 0) FAIL() << failure;
    GTEST_SKIP() << "cupsd cannot run as this user (uid " << geteuid() << "): " << failure;
  }

  // Made after the inherited dir and destroyed before it, so cupsd has ended while its directory
  // is still there.
  OwnSpooler spooler{dir / "cups"};
};

TEST_F(CupsQueue, TheBytesThatReachTheQueuesDeviceAreExactlyTheHardcopy) {
  PtySession& s = PrintWith("|lp -h " + spooler.Server() + " -d epson -o raw", "spooled");
  EXPECT_EQ(TopEdge(s).substr(0, 6), "STORY ") << s.Text();
  const std::string expected = SolutionHardcopy("SPOOLED");
  // The size is awaited first because lp returns as soon as the job is queued, before the bytes
  // reach the device.
  ASSERT_TRUE(spooler.WaitForOutput("epson", expected.size())) << spooler.ErrorLog();
  EXPECT_EQ(spooler.Output("epson"), expected);
}

TEST_F(CupsQueue, AQueueThatRefusesTheJobIsToldWithLpsStatus) {
  PtySession& s = PrintWith("|lp -h " + spooler.Server() + " -d closed -o raw", "refused");
  // With a five-digit port the command alone has 39 characters, more than the edge holds; the
  // notice expected here tells the failure without it.
  EXPECT_EQ(TopEdge(s), Padded("Printing failed: exit status 1")) << s.Text();
  Type("x");
  Settle();
  EXPECT_EQ(TopEdge(s).substr(0, 6), "STORY ") << s.Text();
  EXPECT_EQ(spooler.Output("closed"), "");
}

}  // namespace
}  // namespace glimwork::terminal_test
