#pragma once

namespace glimwork {

struct App;

// Ctrl-U: puts back the page as it was before the last change to the book,
// turning to it, with the edit cursor where it was; the frame's top edge
// says "Undone" until the next key. Does nothing when there is no change
// left to undo.
void UndoLastChange(App& app);

}  // namespace glimwork
