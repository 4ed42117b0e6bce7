#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>

#include "console/key_decoder.h"
#include "console/pc_screen.h"
#include "console/screen_writer.h"
#include "console/terminal.h"
#include "console/terminal_description.h"

namespace glimwork {

// The user's terminal on standard input and output, driven from its terminfo
// description: the PC screen shown top-left in the window with only what
// changed since the last picture, and the keys decoded from the bytes the
// terminal sends. It is the only part of the program that talks to the
// terminal.
//
// It reports the window's size and each change of it, which the program
// lays its picture out for; the first picture after a resize is drawn whole,
// once.
//
// The signals that stop a program are only noted when they arrive; the next
// key read throws InputEnded for them. A crash signal puts the terminal back
// as it was found before the program dies of it.
class TtyTerminal : public Terminal {
 public:
  // Takes over the terminal: raw modes, the alternate screen, keypad
  // transmit, bracketed paste. Throws std::runtime_error when the terminal
  // cannot be driven.
  TtyTerminal();
  ~TtyTerminal() override;
  TtyTerminal(const TtyTerminal&) = delete;
  TtyTerminal& operator=(const TtyTerminal&) = delete;

  WindowSize Size() override;
  void Present(const PcScreen& screen) override;
  // Waiting blocks until a key, a signal or a resize arrives; a resize is
  // told as kWindowChanged.
  DecodedKey ReadKey(bool wait) override;

  // Leaves the terminal as it was found: its modes, the cursor shown, the
  // main screen, and nothing left of what was typed. Nothing is shown or
  // read afterwards.
  void Restore();

 private:
  enum class Wait { Input, Signal, TimedOut };
  void TakeWindowSize();
  void TakeNewSize();
  void Send(const std::string& bytes);
  Wait WaitForInput(int milliseconds);
  bool InputWaiting();
  void ReadWaiting();
  void ThrowIfStopped() const;
  std::string ResetBytes() const;

  TerminalDescription terminal_;
  std::optional<KeyDecoder> decoder_;
  ScreenWriter writer_;
  WindowInfo window_;
  termios foundModes_{};
  bool haveModes_ = false;
  bool active_ = false;
  int escapeDelay_;
  // Bytes not yet sent: the modes set at start go out with the first
  // picture, and a blank picture waits for what follows it.
  std::string pending_;
  bool pendingIsBlankPicture_ = false;
  int cursorShown_ = -1;  // as last told to the terminal; -1 not yet
  bool hungUp_ = false;   // the last wait saw the terminal hang up
  std::chrono::steady_clock::time_point lastRead_;
  // Bytes were read since the last key was handed out: the next key did
  // not come with that one.
  bool readSinceKey_ = true;
};

}  // namespace glimwork
