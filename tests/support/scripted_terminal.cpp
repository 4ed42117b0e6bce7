/*
 * Queues keys, signals, resizes and actions in one script, which ReadKey consumes from the front.
 * The flags set on each entry when queued decide which kind of read may take it.
 */
#include "support/scripted_terminal.h"

namespace glimwork::testing {

void ScriptedTerminal::Paste(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\r\nb" gives a, Enter, b; a lone CR stays a key of its own.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    const KeyText key = text[i] == '\n' ? CharKey(key::Enter) : KeyText(1, text[i]);
    script_.push_back({key, true, 0, {}, true});
  }
}

void ScriptedTerminal::TypeBurst(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For "ab", a needs a waiting read, then b can follow without one.
    Entry entry{KeyText(1, text[i]), i > 0};
    entry.withPrevious = i > 0;
    script_.push_back(entry);
  }
}

void ScriptedTerminal::TypeAheadBurst(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    Entry entry{KeyText(1, text[i]), true};
    entry.withPrevious = i > 0;
    script_.push_back(entry);
  }
}

DecodedKey ScriptedTerminal::ReadKey(bool wait) {
  if (!wait) {
    ++nonWaitingReads_;
    // Only the front entry counts: a plain key, signal, resize or action there hides typed-ahead
    // keys behind it.
    if (script_.empty() || !script_.front().typedAhead) return {};
    const Entry entry = script_.front();
    script_.pop_front();
    return {entry.key, entry.pasted, entry.withPrevious};
  }
  while (!script_.empty() && script_.front().action) {
    const std::function<void()> action = std::move(script_.front().action);
    // Popped before it runs, so the action finds only later entries in the script.
    script_.pop_front();
    action();
  }
  // Recorded before the empty check, so the read that ends the input also counts.
  screensAtWait_.push_back(last_);
  if (script_.empty()) {
    ranOut_ = true;
    throw InputEnded{"end of script", 0};
  }
  const Entry entry = script_.front();
  script_.pop_front();
  if (entry.signal != 0) throw InputEnded{"signal", entry.signal};
  // Set before returning, so Size() already agrees when the program sees the key.
  if (entry.key == kWindowChanged) size = entry.resized;
  return {entry.key, entry.pasted};
}

}  // namespace glimwork::testing
