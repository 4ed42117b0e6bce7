#include "editor/colour_commands.h"

#include <cstdint>

#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

namespace {

void StepForeground(std::int16_t& fg) {
  --fg;
  if (fg == -1) fg = 14;
}

// A background that came in at 8 or more from a hand-edited settings file is
// taken back to 0 too, so no key can climb past what the console accepts.
void StepBackground(std::int16_t& bg) {
  ++bg;
  if (bg >= 8) bg = 0;
}

}  // namespace

void CycleBorderFg(App& app) {
  StepForeground(app.colours.BorderFg);
  DrawFrameAndFooter(app);
}

void CycleBorderBg(App& app) {
  StepBackground(app.colours.BorderBg);
  DrawFrameAndFooter(app);
}

void CyclePuzzleBg(App& app) {
  StepBackground(app.colours.PuzzleBg);
  DrawPuzzleArea(app);
}

void CycleSolutionFg(App& app) {
  StepForeground(app.colours.SolutionFg);
  DrawSolutionLines(app);
}

void CycleCipherFg(App& app) {
  StepForeground(app.colours.CipherFg);
  DrawCipherLines(app);
}

void SetBlackAndWhite(App& app) {
  app.colours = ColourScheme{};
  DrawFrameAndFooter(app);
  DrawPuzzleArea(app);
}

}  // namespace glimwork
