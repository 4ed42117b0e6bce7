/*
 * Scripts the editor by handing all keys to the rig's terminal before the loop runs, so the Escape
 * that saves and leaves has to be typed last.
 */
#include "editor_made_book.h"

#include <gtest/gtest.h>

#include "console/key_codes.h"
#include "support/rig.h"

namespace glimwork::testing {

std::string MakeBookWithEditor(const std::string& directory, const std::vector<TypedPage>& pages) {
  const std::unique_ptr<Rig> rig = Rig::OnDisk(directory);
  rig->PassTitle();
  for (const TypedPage& page : pages) {
    for (const std::string& line : page.lines) {
      rig->terminal.TypeText(line);
      rig->terminal.Type(CharKey(key::Enter));
    }
    if (page.encipher) rig->terminal.Type(ExtendedKey(scan::F10));
    rig->terminal.Type(ExtendedKey(scan::PgDn));
  }
  rig->terminal.Type(CharKey(key::Escape));
  EXPECT_FALSE(rig->Run("STORY"));
  EXPECT_EQ(rig->status, 0);
  // An unreadable save comes back as an empty string.
  return ReadWholeFile(directory + "/STORY.DAT").value_or("");
}

}  // namespace glimwork::testing
