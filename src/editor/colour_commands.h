#pragma once

namespace glimwork {

struct App;

// The colour keys: each changes one setting of the scheme and repaints only
// the elements that use it. Foregrounds step down through 14..0, backgrounds
// up through 0..7.

void CycleBorderFg(App& app);     // F5
void CycleBorderBg(App& app);     // Shift-F5
void CyclePuzzleBg(App& app);     // F6
void CycleSolutionFg(App& app);   // F7
void CycleCipherFg(App& app);     // F8
void SetBlackAndWhite(App& app);  // F9: the start-up colours

}  // namespace glimwork
