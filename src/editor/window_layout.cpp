#include "editor/window_layout.h"

#include <cstdint>

#include "editor/app.h"

namespace glimwork {

namespace {
constexpr std::int16_t kNarrowOriginCol = 2;
constexpr std::int16_t kCentredOriginCol = 22;  // the 38-column frame in the middle of 80
}  // namespace

void SettleWidth(App& app) {
  const bool narrow = app.console.SetWidth(40);
  if (!narrow) app.console.SetWidth(80);
  app.flags.NarrowModeFailed = !narrow;
}

bool FitLayoutToWindow(App& app) {
  const int widthBefore = app.console.screen().width();
  const int originBefore = app.layout.OriginCol;
  SettleWidth(app);
  app.layout.OriginCol = app.flags.NarrowModeFailed ? kCentredOriginCol : kNarrowOriginCol;
  app.layout.Compute();
  // Before the edit loop has placed it the cursor has no column yet.
  if (app.edit.CursorCol != 0) {
    app.edit.CursorCol = static_cast<std::int16_t>(app.edit.CursorCol + app.layout.OriginCol - originBefore);
  }
  return app.console.screen().width() != widthBefore || app.layout.OriginCol != originBefore;
}

}  // namespace glimwork
