#pragma once

#include <string>

#include "book/file_store.h"
#include "console/key_codes.h"

namespace glimwork {

struct App;

// After the puzzle file could not be written at Escape (`result` tells why;
// a file that another program changed since it was read is not written):
// the book goes to an emergency copy at once, and the frame tells where
// ("Disk full: kept in ~/STORY.SAV", "STORY.DAT changed on disk: kept in
// STORY.SAV") until a key is pressed; the editor goes on. When no copy can
// be written anywhere the frame tells the save's failure. When a copy
// already holds the book as it is, this Escape is the way out: the program
// ends with status 1 and says on standard error where the book is. Returns
// the key that took the notice away; none when the program ended.
KeyText KeepBookAfterFailedSave(App& app, const std::string& puzzleFile, const SaveResult& result);

// The end of the program after Escape: the screen at 80 columns, cleared in
// 7 on 0.
void EndAfterEscape(App& app, int status);

// The frame's text for a kept copy: the cause, cut when it must be so that
// the place is shown whole in `room` characters.
std::string KeptCopyNotice(const std::string& cause, const std::string& place, std::size_t room);

}  // namespace glimwork
