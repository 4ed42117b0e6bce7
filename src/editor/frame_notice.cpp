/*
 * Lends the frame's top edge to a message: paints it across the edge, waits for a key, then blanks
 * it.
 */
#include "editor/frame_notice.h"

#include <string>

#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

int TopEdgeRoom(const ScreenLayout& layout) {
  // Corners in columns 1 and 40 give 39, the right corner's column included.
  return layout.FrameRightCol - layout.OriginCol;
}

void WriteOnTopEdge(const App& app, std::string_view text, int width) {
  std::string padded(text.substr(0, width));
  padded.resize(width, ' ');
  app.console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
  app.console.MoveCursor(app.layout.OriginRow, app.layout.OriginCol + 1, false);
  app.console.WriteText(padded);
}

KeyText ShowFailureOnFrame(App& app, std::string_view message) {
  // The whole edge, as the saving notice covers it.
  const int room = TopEdgeRoom(app.layout);
  WriteOnTopEdge(app, message, room);
  KeyText key = app.console.WaitKey();
  WriteOnTopEdge(app, "", room);
  // The blanks also wiped the mode word near the right corner.
  ShowEditMode(app);
  return key;
}

}  // namespace glimwork
