// Bytes as terminals and links really deliver them: keys split over slow
// links, a lone Escape after the delay, bytes that are no key, pasted text.
#include <gtest/gtest.h>

#include <thread>

#include "terminal_fixture.h"

namespace glimwork::terminal_test {
namespace {

const std::string kPageDown = "\x1b[6~";

class Input : public TerminalTest {
 protected:
  // Sends each byte of `bytes` on its own, `gap` apart.
  void Trickle(const std::string& bytes, milliseconds gap) {
    ASSERT_TRUE(session->WaitUntilWaiting());
    for (char c : bytes) {
      session->SendNow(std::string(1, c));
      std::this_thread::sleep_for(gap);
    }
  }
  bool OnPage(int page) {
    return Cells(*session, 23, 18, 7) == "Page " + std::to_string(page) + " ";
  }
};

struct SlowKeyCase {
  const char* name;
  const char* escapeDelay;  // nullptr: unset
  int gapMilliseconds;
};

class SlowLink : public Input, public ::testing::WithParamInterface<SlowKeyCase> {};

// The key's bytes come far enough apart that a short delay would take the
// Escape alone, save and quit, and leave the rest to the shell.
TEST_P(SlowLink, AKeyWhoseBytesComeApartWithinTheDelayIsOneKey) {
  std::map<std::string, std::string> env;
  if (GetParam().escapeDelay != nullptr) env["ESCDELAY"] = GetParam().escapeDelay;
  Start(25, 40, {"story"}, env);
  Trickle(kPageDown, milliseconds(GetParam().gapMilliseconds));
  Settle();
  EXPECT_TRUE(OnPage(2)) << session->Text();
}

INSTANTIATE_TEST_SUITE_P(Delays, SlowLink,
                         ::testing::Values(SlowKeyCase{"Default", nullptr, 20},
                                           SlowKeyCase{"Long", "400", 150},
                                           SlowKeyCase{"NotANumber", "soon", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Input, AShortDelayTakesAnEscapeAloneSoonerAndQuits) {
  Start(25, 40, {"story"}, {{"ESCDELAY", "10"}});
  TypeText("hi");
  Trickle("\x1b", milliseconds(0));
  const auto exit = session->WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->exited);
  EXPECT_EQ(exit->exitCode, 0);
  ExpectTerminalRestored(*session);
}

// Not UTF-8 (a Latin-1 keyboard, an 8-bit Meta key, a cut sequence): the
// byte is dropped and the keyboard goes on working.
TEST_F(Input, BytesThatAreNoKeyAreDroppedAndTheNextKeysWork) {
  Start();
  for (const std::string stray : {"\xe9", "\xff", "\xc3", "\xc3(", "\xe2\x82", "\x80"}) {
    Type(stray);
    Type("a");
  }
  Settle();
  EXPECT_EQ(Cells(*session, 5, 4, 8), "AAA(AAA ") << session->Text();
  Type(kPageDown);
  Settle();
  EXPECT_TRUE(OnPage(2)) << session->Text();
  Type("\x1b");
  const auto exit = session->WaitForExit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->exitCode, 0);
}

// A pasted quotation arrives in one burst: every character is typed, in
// order, a line end is Enter.
TEST_F(Input, PastedTextIsTypedWhole) {
  Start();
  Type("\x1b[200~To be, or not to be:\r\nthat is the question.\x1b[201~");
  Settle();
  EXPECT_EQ(Cells(*session, 5, 4, 20), "TO BE, OR NOT TO BE:") << session->Text();
  EXPECT_EQ(Cells(*session, 8, 4, 21), "THAT IS THE QUESTION.") << session->Text();
  Type("x");
  Settle();
  EXPECT_EQ(Cells(*session, 8, 4, 22), "THAT IS THE QUESTION.X")
      << "keys typed after it still work";
}

}  // namespace
}  // namespace glimwork::terminal_test
