// The web page's style sheet: a readable column on any width, cells large
// enough for a finger, focus always visible, and a print form that shows the
// cipher and the letters written in, without buttons or colour.
#include "glimbook/html_page.h"

namespace glimwork::glimbook {

// Supplies the page's whole style sheet as one literal, so the returned view stays valid for the
// life of the program. Two classes set outside it steer most of the rules. Under an ancestor with
// `js` the letter grid's helpers appear, the plain `.text-form` disappears and puzzles out of view
// skip drawing; without it the plain text stays readable. Under `solved` the mark shows and the
// status turns green. Later blocks adjust the same selectors for narrow screens and for print, so
// a selector renamed above has to be renamed there as well.
std::string_view PageStyle() {
  // Order and specificity decide how cell states combine. `.same` weighs as much as `:focus` and
  // comes later, so `:focus.same` restores the focus background. `.wrong` follows `.used` and wins
  // its colours, though the wavy underline of `.used` stays. In print, `.js-only` needs
  // `!important` because `.js .js-only` is more specific than a single class, and `.js .puzzle` is
  // repeated to undo `content-visibility: auto`. Sizes in rem follow the browser's root size, not
  // the body's 17px: at 16px an input is 28px wide, or 24px below the 30rem (480px) limit.
  return R"css(
:root { color-scheme: light; --ink: #1a1a1a; --soft: #666; --line: #999; --mark: #b00020;
  --used: #8a5a00; --right: #1b6e20; --focus: #0b57d0; --given: #e8eefc; }
* { box-sizing: border-box; }
body { margin: 0; font: 17px/1.45 system-ui, sans-serif; color: var(--ink); background: #fff; }
main { max-width: 60rem; margin: 0 auto; padding: 1rem; }
h1 { font-size: 1.7rem; margin: 0.3rem 0; }
h2 { font-size: 1.2rem; margin: 0 0 0.5rem; }
.instruction { margin: 0 0 1.2rem; }
.js-only { display: none; }
.js .js-only { display: block; }
.puzzle { border-top: 1px solid var(--line); padding: 1rem 0 1.2rem; contain: layout paint style; }
/* A puzzle out of sight costs nothing to draw: typing stays fast on a full book. */
.js .puzzle { content-visibility: auto; contain-intrinsic-size: auto 22rem; }
.stars { letter-spacing: 0.1em; font-weight: normal; }
.solved-mark { display: none; color: var(--right); font-weight: normal; }
.solved .solved-mark { display: inline; }
.text-form { font: 1.1rem/1.5 "DejaVu Sans Mono", monospace; white-space: pre-wrap; margin: 0 0 0.5rem; }
.js .text-form { display: none; }
.attribution { margin: 0 0 0.5rem; font: 1.1rem/1.5 "DejaVu Sans Mono", monospace; }
.grid { font-family: "DejaVu Sans Mono", monospace; }
.row { display: flex; flex-wrap: wrap; column-gap: 0.9rem; row-gap: 0.4rem; margin-bottom: 0.6rem; min-height: 1rem; }
.word { display: inline-flex; white-space: nowrap; }
.cell { display: inline-flex; flex-direction: column; align-items: center; width: 1.9rem; }
.cipher { font-size: 1.05rem; color: var(--soft); }
.cell input { width: 1.75rem; height: 2.1rem; padding: 0; border: 0; border-bottom: 2px solid var(--line);
  border-radius: 0; background: transparent; text-align: center; font: bold 1.25rem "DejaVu Sans Mono", monospace;
  text-transform: uppercase; color: var(--ink); caret-color: transparent; }
.cell input:focus { outline: 3px solid var(--focus); outline-offset: 1px; background: #eef3ff; }
.cell input.same { background: #f3f3f3; }
.cell input:focus.same { background: #eef3ff; }
.cell input.used { color: var(--used); border-bottom-color: var(--used); text-decoration: underline wavy var(--used); }
.cell input.wrong { color: var(--mark); border-bottom-color: var(--mark); background: #fde8eb; }
.cell input.given { background: var(--given); }
.sign { display: inline-flex; align-items: flex-end; justify-content: center; width: 0.9rem; padding-bottom: 0.35rem;
  font-size: 1.2rem; }
.alphabet { display: flex; flex-wrap: wrap; gap: 0.15rem; margin: 0.2rem 0 0.6rem; font-family: monospace; }
.alphabet span { width: 1.4rem; text-align: center; border: 1px solid #ddd; border-radius: 3px; }
.alphabet .taken { color: #bbb; text-decoration: line-through; }
.tools { display: flex; flex-wrap: wrap; gap: 0.5rem; align-items: center; }
.tools button { font: inherit; padding: 0.35rem 0.9rem; border: 1px solid var(--line); border-radius: 4px;
  background: #f6f6f6; color: var(--ink); cursor: pointer; min-height: 2.5rem; }
.tools button:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }
.status { color: var(--soft); }
.solved .status { color: var(--right); font-weight: bold; }
.clue { margin: 0.3rem 0; }
@media (max-width: 30rem) {
  main { padding: 0.6rem; }
  .row { column-gap: 0.6rem; }
  .cell { width: 1.6rem; }
  .cell input { width: 1.5rem; }
}
@media print {
  body { font-size: 12pt; color: #000; }
  main { max-width: none; padding: 0; }
  .tools, .alphabet, .js-only { display: none !important; }
  .puzzle, .js .puzzle { break-inside: avoid; page-break-inside: avoid; border-top: 1px solid #000;
    content-visibility: visible; }
  .cipher { color: #000; }
  .cell input, .cell input.wrong, .cell input.used, .cell input.given, .cell input.same {
    color: #000; background: none; border-bottom: 1px solid #000; text-decoration: none; outline: none; }
}
)css";
}

}  // namespace glimwork::glimbook
