#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/pc_screen.h"
#include "console/terminal.h"

namespace glimwork::testing {

// A terminal that plays a script of keys. A key is normally read by a
// waiting read; a key marked as typed ahead is also handed to a read that
// does not wait, as a key typed while a command runs would be, and so is a
// pasted key, which comes in all at once with the rest of its paste. When
// the script is used up, a waiting read ends the input.
class ScriptedTerminal : public Terminal {
 public:
  // The window; a window 40 to 79 columns wide has the 40-column layout.
  WindowSize size{25, 40};

  void Type(const KeyText& key) { script_.push_back({key, false}); }
  void Type(const std::vector<KeyText>& keys) {
    for (const KeyText& key : keys) Type(key);
  }
  // Each character of text as its own key.
  void TypeText(const std::string& text) {
    for (char c : text) Type(KeyText(1, c));
  }
  void TypeAhead(const KeyText& key) { script_.push_back({key, true}); }
  // Each character of text as its own key, all in one read (a burst over a
  // slow link, a paste the terminal does not mark): the keys after the first
  // come with the one before them.
  void TypeBurst(const std::string& text);
  // The same burst typed while a command runs (typed ahead): its first key
  // did not come with the key before it.
  void TypeAheadBurst(const std::string& text);
  // Each character of text as a pasted key, a line end as one Enter.
  void Paste(const std::string& text);
  // The program is told to stop by a signal while it waits for this key.
  void Signal(int signal) { script_.push_back({{}, false, signal}); }
  // Runs `action` when a waiting read comes to this place in the script,
  // then goes on with the next entry: a change of the outside world while
  // the program runs.
  void Do(std::function<void()> action) {
    script_.push_back({{}, false, 0, {}, false, std::move(action)});
  }
  // The window takes a new size while the program waits for the next key:
  // that read reports kWindowChanged.
  void Resize(int rows, int cols) { script_.push_back({kWindowChanged, false, 0, {rows, cols}}); }
  std::size_t KeysLeft() const { return script_.size(); }

  WindowSize Size() override { return size; }
  void Present(const PcScreen& screen) override { last_ = screen; }
  DecodedKey ReadKey(bool wait) override;

  // The screen as the user last saw it.
  const PcScreen& lastPresented() const { return last_; }
  // The screen as it stood at each waiting read, in order.
  const std::vector<PcScreen>& screensAtWait() const { return screensAtWait_; }
  int waitingReads() const { return static_cast<int>(screensAtWait_.size()); }
  int nonWaitingReads() const { return nonWaitingReads_; }
  // Whether a waiting read found the script used up.
  bool scriptRanOut() const { return ranOut_; }

 private:
  struct Entry {
    KeyText key;
    bool typedAhead;
    int signal = 0;
    WindowSize resized{};
    bool pasted = false;
    std::function<void()> action{};
    bool withPrevious = false;
  };
  std::deque<Entry> script_;
  PcScreen last_;
  int nonWaitingReads_ = 0;
  bool ranOut_ = false;
  std::vector<PcScreen> screensAtWait_;
};

}  // namespace glimwork::testing
