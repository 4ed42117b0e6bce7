/*
 * Takes over glib's structured log output and keeps one serious message in a slot guarded by a
 * mutex, until a caller takes it and so makes room for the next.
 */
#include "glimbook/library_messages.h"

#include <glib.h>

#include <mutex>

namespace glimwork::glimbook {

namespace {

std::mutex heldLock;
std::optional<std::string> held;

GLogWriterOutput HoldMessage(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) == 0) {
    return G_LOG_WRITER_HANDLED;  // information and debugging: dropped
  }
  std::string domain;
  std::string message;
  for (gsize i = 0; i < count; ++i) {
    const std::string key = fields[i].key;
    // A negative length marks a null-terminated string, which the casts below rely on.
    if (fields[i].length >= 0) continue;  // only text fields are shown
    if (key == "GLIB_DOMAIN") domain = static_cast<const char*>(fields[i].value);
    if (key == "MESSAGE") message = static_cast<const char*>(fields[i].value);
  }
  const std::lock_guard lock(heldLock);
  if (!held) held = (domain.empty() ? "" : domain + ": ") + message;
  return G_LOG_WRITER_HANDLED;
}

}  // namespace

void HoldLibraryMessages() {
  static std::once_flag installed;
  // glib lets the writer be set only once in a program, so repeated calls must not reach it.
  std::call_once(installed, [] { g_log_set_writer_func(HoldMessage, nullptr, nullptr); });
}

std::optional<std::string> TakeLibraryMessage() {
  const std::lock_guard lock(heldLock);
  std::optional<std::string> message = std::move(held);
  // A moved-from optional still holds a value; without the reset, later messages would be dropped.
  held.reset();
  return message;
}

}  // namespace glimwork::glimbook
