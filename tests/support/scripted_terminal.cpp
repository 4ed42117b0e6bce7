#include "support/scripted_terminal.h"

namespace glimwork::testing {

KeyText ScriptedTerminal::ReadKey(bool wait) {
  if (!wait) {
    ++nonWaitingReads_;
    if (script_.empty() || !script_.front().typedAhead) return {};
    KeyText key = script_.front().key;
    script_.pop_front();
    return key;
  }
  while (!script_.empty() && script_.front().action) {
    const std::function<void()> action = std::move(script_.front().action);
    script_.pop_front();
    action();
  }
  screensAtWait_.push_back(last_);
  if (script_.empty()) {
    ranOut_ = true;
    throw InputEnded{"end of script", 0};
  }
  const Entry entry = script_.front();
  script_.pop_front();
  if (entry.signal != 0) throw InputEnded{"signal", entry.signal};
  if (entry.key == kWindowChanged) size = entry.resized;
  return entry.key;
}

}  // namespace glimwork::testing
