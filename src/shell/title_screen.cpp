#include "shell/title_screen.h"

#include "console/key_codes.h"
#include "editor/app.h"
#include "editor/painting.h"
#include "editor/window_layout.h"

namespace glimwork {

namespace {

struct TitleText {
  int row;
  int colFromOrigin;
  std::string_view text;
  int fg;
  bool lineEnd;
};

void Write(App& app, const TitleText& title) {
  app.console.SetColours(title.fg, 0);
  app.console.MoveCursor(title.row, app.layout.OriginCol + title.colFromOrigin, false);
  app.console.WriteText(title.text, title.lineEnd);
}

// The empty rows a short window leaves out: those outside the frame, then
// those inside it, from its edges in, so that the texts keep their order
// and "Press Spacebar" its place above the bottom edge.
constexpr int kTitleSpareRows[] = {1,  25, 24, 3, 21, 4,  20, 5,  19, 6,
                                   18, 7,  16, 8, 15, 10, 14, 11, 13};

void DrawTitleScreen(App& app) {
  const ScreenLayout& layout = app.layout;
  app.console.SetSpareRows(kTitleSpareRows);
  // Black on light grey whatever the scheme holds.
  DrawFrame(app, layout.OriginRow, layout.OriginCol, layout.FrameBottomRow, layout.FrameRightCol, 0,
            7);
  // The version line also covers the loading notice on row 12. "Version
  // 3.2" belongs to the title's picture, which stays as users have always
  // seen it; the release of this build is PROJECT_VERSION, which
  // `glimwork --version` prints.
  const TitleText texts[] = {
      {9, 5, " G L I M B O !   W O R K S", 14, false},
      {12, 6, "       Version 3.2 ", 14, true},
      {17, 6, kTitleNotice, 6, false},
      {22, 7, "     Press Spacebar", 23, false},
  };
  for (const TitleText& title : texts) Write(app, title);
}

}  // namespace

void ShowTitleScreen(App& app) {
  DrawTitleScreen(app);
  // A Space typed during loading is simply the next key read.
  for (;;) {
    const DecodedKey decoded = app.console.WaitDecodedKeyOrResize();
    const KeyText& key = decoded.key;
    if (IsSpaceBarPress(decoded)) return;  // a paste here is dropped
    if (key == kWindowChanged && FitLayoutToWindow(app)) {
      app.console.SetColours(7, 0);
      app.console.Clear();
      DrawTitleScreen(app);
    }
  }
}

}  // namespace glimwork
