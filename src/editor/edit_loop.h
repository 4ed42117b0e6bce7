#pragma once

#include "console/key_codes.h"

namespace glimwork {

struct App;

// The editor's key loop: each turn shows the cursor, waits for one key and
// runs its command to the end. Returns only once the program has ended.
void EditLoop(App& app);
// Runs the command of one key; `pasted` when it came in a paste.
void RunKeyCommand(App& app, const KeyText& key, bool pasted = false);

}  // namespace glimwork
