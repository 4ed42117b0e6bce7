/*
 * Puts the newest recorded page back into the book, then moves the cursor and repaints.
 */
#include "editor/undo_command.h"

#include "editor/app.h"
#include "editor/editing_commands.h"
#include "editor/painting.h"

namespace glimwork {

void UndoLastChange(App& app) {
  const std::optional<PageBefore> before = app.undo.TakeLast();
  if (!before) return;
  RestorePage(app.book, app.edit, *before);
  GoToLine(app, before->line);
  // The position counts from the line's start, so the present layout's first column is added.
  app.edit.CursorCol = static_cast<std::int16_t>(app.layout.FirstTextCol + before->position);
  RedrawPage(app);
  app.edgeNotice = "Undone";
}

}  // namespace glimwork
