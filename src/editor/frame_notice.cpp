#include "editor/frame_notice.h"

#include <string>

#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

void ShowFailureOnFrame(App& app, std::string_view message) {
  const ScreenLayout& layout = app.layout;
  // From the column after the left corner to the right corner, as the
  // saving notice covers it.
  const int room = layout.FrameRightCol - layout.OriginCol;
  std::string text(message.substr(0, room));
  text.resize(room, ' ');
  app.console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
  app.console.MoveCursor(layout.OriginRow, layout.OriginCol + 1, false);
  app.console.WriteText(text);
  app.console.WaitKey();
  app.console.MoveCursor(layout.OriginRow, layout.OriginCol + 1, false);
  app.console.WriteText(std::string(room, ' '));
  ShowEditMode(app);
}

}  // namespace glimwork
