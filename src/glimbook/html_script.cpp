// The web page's script: it turns each puzzle's text form into rows of
// entry cells, one under each cipher letter, and keeps what is typed in the
// page's local storage. It fetches nothing.
#include "glimbook/html_page.h"

namespace glimwork::glimbook {

// The literal is inserted and hashed as it stands, so it must contain neither its own closing
// delimiter nor a closing script tag. In it, guess maps each cipher letter to the letter tried,
// shared by all cells of that letter. Clues are entered before stored guesses, which skip them, so
// saved state cannot override a clue. A change goes through set: store, show, mark, keep. mark
// compares every cipher letter with the answer to find a solved puzzle. typed removes the old
// guess first: with A in the cell, "AB" or "BA" both give B.
std::string_view PageScript() {
  return R"js(
(function () {
  "use strict";
  document.documentElement.classList.add("js");

  function isLetter(c) { return c.length === 1 && c >= "A" && c <= "Z"; }
  // Undoes the mask of MaskedAnswer: one byte for each cipher letter.
  function unmask(text, page) {
    var bytes = atob(text), out = "";
    for (var i = 0; i < bytes.length; i++) {
      out += String.fromCharCode(bytes.charCodeAt(i) ^ ((page * 29 + i * 13 + 91) & 63));
    }
    return out;
  }
  function load(key) { try { return JSON.parse(localStorage.getItem(key)); } catch (e) { return null; } }
  function save(key, value) { try { localStorage.setItem(key, JSON.stringify(value)); } catch (e) {} }
  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function Puzzle(section) {
    this.section = section;
    this.page = Number(section.getAttribute("data-page"));
    this.answer = unmask(section.getAttribute("data-key"), this.page);
    this.guess = {};
    this.given = {};
    this.cells = {};
    this.inputs = [];
    this.rows = [];
    this.revealed = false;
    var lines = section.querySelectorAll(".cipher-line"), texts = [];
    var grid = element("div", "grid");
    grid.setAttribute("role", "group");
    grid.setAttribute("aria-label", "Puzzle " + this.page + ", one cell for each cipher letter");
    for (var l = 0; l < lines.length; l++) {
      var text = lines[l].textContent, row = element("div", "row"), rowInputs = [], n = 0;
      texts.push(text);
      var words = text.split(" ");
      for (var w = 0; w < words.length; w++) {
        if (!words[w]) continue;
        var word = element("span", "word");
        for (var i = 0; i < words[w].length; i++) {
          var c = words[w][i];
          if (!isLetter(c)) {
            var sign = element("span", "sign", c);
            sign.setAttribute("aria-hidden", "true");
            word.appendChild(sign);
            continue;
          }
          n++;
          var cell = element("span", "cell"), shown = element("span", "cipher", c);
          shown.setAttribute("aria-hidden", "true");
          var input = element("input");
          input.type = "text";
          input.autocomplete = "off";
          input.spellcheck = false;
          input.setAttribute("autocapitalize", "characters");
          input.setAttribute("aria-label", "Puzzle " + this.page + ", line " + (l + 1) + ", letter " +
                             n + ", cipher " + c);
          input.setAttribute("data-cipher", c);
          input.setAttribute("data-index", this.inputs.length);
          input.setAttribute("data-row", this.rows.length);
          cell.appendChild(shown);
          cell.appendChild(input);
          word.appendChild(cell);
          (this.cells[c] = this.cells[c] || []).push(input);
          this.inputs.push(input);
          rowInputs.push(input);
        }
        row.appendChild(word);
      }
      grid.appendChild(row);
      this.rows.push(rowInputs);
    }
    var form = section.querySelector(".text-form");
    form.parentNode.insertBefore(grid, form.nextSibling);

    this.alphabet = element("div", "alphabet");
    this.alphabet.setAttribute("aria-hidden", "true");
    this.alphabet.title = "Letters used so far";
    for (var a = 0; a < 26; a++) this.alphabet.appendChild(element("span", "", String.fromCharCode(65 + a)));
    section.appendChild(this.alphabet);

    var tools = element("div", "tools"), self = this;
    [["Check", "check"], ["Reveal", "reveal"], ["Clear", "clear"]].forEach(function (b) {
      var button = element("button", b[1], b[0]);
      button.type = "button";
      button.addEventListener("click", function () { self[b[1]](); });
      tools.appendChild(button);
    });
    this.status = element("span", "status");
    this.status.setAttribute("role", "status");
    tools.appendChild(this.status);
    section.appendChild(tools);
    var heading = section.querySelector("h2");
    heading.appendChild(element("span", "solved-mark", " \u2713 solved"));

    var clues = (section.getAttribute("data-clues") || "").split(" ");
    for (var k = 0; k < clues.length; k++) {
      if (clues[k].length !== 2 || !this.cells[clues[k][0]]) continue;
      this.given[clues[k][0]] = clues[k][1];
      this.guess[clues[k][0]] = clues[k][1];
      this.cells[clues[k][0]].forEach(function (input) { input.readOnly = true; input.classList.add("given"); });
    }

    this.storageKey = "glimbook:" + document.title + ":" + this.page + ":" + texts.join("/");
    var kept = load(this.storageKey);
    if (kept && typeof kept.guess === "string" && kept.guess.length === 26) {
      for (var g = 0; g < 26; g++) {
        var cipherLetter = String.fromCharCode(65 + g);
        if (this.cells[cipherLetter] && !this.given[cipherLetter] && isLetter(kept.guess[g])) {
          this.guess[cipherLetter] = kept.guess[g];
        }
      }
      this.revealed = kept.revealed === true;
    }
    for (var letter in this.cells) this.show(letter);
    this.mark();

    grid.addEventListener("keydown", function (event) { self.key(event); });
    grid.addEventListener("input", function (event) { self.typed(event.target); });
    grid.addEventListener("focusin", function (event) {
      self.highlight(event.target, true);
      if (event.target.select) event.target.select();  // a phone's keyboard types over it
    });
    grid.addEventListener("focusout", function (event) { self.highlight(event.target, false); });
  }

  Puzzle.prototype.answerOf = function (c) { return this.answer[c.charCodeAt(0) - 65]; };

  Puzzle.prototype.show = function (c) {
    var value = this.guess[c] || "";
    this.cells[c].forEach(function (input) {
      if (input.value !== value) input.value = value;
      if (input.classList.contains("wrong")) input.classList.remove("wrong");
    });
  };

  // Marks the letters given to more than one cipher letter, the alphabet's
  // letters in use, and a solved puzzle. Only what changed is touched, so
  // that a key costs the browser no work on the rest of the page.
  Puzzle.prototype.mark = function () {
    var users = {}, c, all = this.inputs.length > 0;
    for (c in this.guess) users[this.guess[c]] = (users[this.guess[c]] || 0) + 1;
    this.twice = this.twice || {};
    for (c in this.cells) {
      var twice = !!this.guess[c] && users[this.guess[c]] > 1;
      if (twice !== !!this.twice[c]) {
        this.twice[c] = twice;
        this.cells[c].forEach(function (input) {
          input.classList.toggle("used", twice);
          if (twice) input.setAttribute("aria-description", "letter used for another cipher letter too");
          else input.removeAttribute("aria-description");
        });
      }
      if (this.guess[c] !== this.answerOf(c)) all = false;
    }
    var spans = this.alphabet.children;
    for (var i = 0; i < 26; i++) {
      var taken = !!users[String.fromCharCode(65 + i)];
      if (spans[i].classList.contains("taken") !== taken) spans[i].classList.toggle("taken", taken);
    }
    if (this.section.classList.contains("solved") !== all) this.section.classList.toggle("solved", all);
    var status = all ? (this.revealed ? "Answer revealed" : "Solved!") : this.status.textContent;
    if (!all && (status === "Solved!" || status === "Answer revealed")) status = "";
    if (this.status.textContent !== status) this.status.textContent = status;
  };

  Puzzle.prototype.keep = function () {
    var guess = "";
    for (var i = 0; i < 26; i++) guess += this.guess[String.fromCharCode(65 + i)] || "-";
    save(this.storageKey, {guess: guess, revealed: this.revealed});
  };

  Puzzle.prototype.set = function (c, plain) {
    if (this.given[c]) return;
    if (plain) this.guess[c] = plain; else delete this.guess[c];
    this.show(c);
    this.mark();
    this.keep();
  };

  Puzzle.prototype.go = function (index) {
    if (index >= 0 && index < this.inputs.length) this.inputs[index].focus();
  };

  // The cell of the next row with cells, above or below, nearest across.
  Puzzle.prototype.goRow = function (input, step) {
    var row = Number(input.getAttribute("data-row")) + step;
    while (row >= 0 && row < this.rows.length && !this.rows[row].length) row += step;
    if (row < 0 || row >= this.rows.length) return;
    var x = input.getBoundingClientRect().left, best = this.rows[row][0];
    this.rows[row].forEach(function (cell) {
      if (Math.abs(cell.getBoundingClientRect().left - x) < Math.abs(best.getBoundingClientRect().left - x)) best = cell;
    });
    best.focus();
  };

  Puzzle.prototype.key = function (event) {
    var input = event.target;
    if (!input.hasAttribute || !input.hasAttribute("data-cipher")) return;
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    var index = Number(input.getAttribute("data-index")), c = input.getAttribute("data-cipher"), k = event.key;
    if (k.length === 1 && /[a-z]/i.test(k)) {
      this.set(c, k.toUpperCase());
      this.go(index + 1);
    } else if (k === "Backspace") {
      if (this.guess[c] && !this.given[c]) this.set(c, "");
      else this.go(index - 1);
    } else if (k === "Delete") {
      this.set(c, "");
    } else if (k === "ArrowLeft") {
      this.go(index - 1);
    } else if (k === "ArrowRight" || k === " ") {
      this.go(index + 1);
    } else if (k === "ArrowUp" || k === "ArrowDown") {
      this.goRow(input, k === "ArrowUp" ? -1 : 1);
    } else if (k === "Home" || k === "End") {
      this.go(k === "Home" ? 0 : this.inputs.length - 1);
    } else {
      return;
    }
    event.preventDefault();
  };

  // Text that came in without a key (a phone's keyboard, a paste).
  Puzzle.prototype.typed = function (input) {
    var c = input.getAttribute("data-cipher");
    if (!c) return;
    // The letter that came, wherever the caret stood: not the one there before.
    var letters = input.value.toUpperCase().replace(/[^A-Z]/g, "");
    var added = letters.replace(this.guess[c] || "", "");
    this.set(c, added ? added[added.length - 1] : letters.slice(0, 1));
    if (letters) this.go(Number(input.getAttribute("data-index")) + 1);
  };

  Puzzle.prototype.highlight = function (input, on) {
    var c = input.getAttribute && input.getAttribute("data-cipher");
    if (c) this.cells[c].forEach(function (cell) { cell.classList.toggle("same", on); });
  };

  Puzzle.prototype.check = function () {
    var wrong = 0, empty = 0;
    for (var c in this.cells) {
      var guessed = this.guess[c], bad = !!guessed && guessed !== this.answerOf(c);
      if (!guessed) empty++;
      if (bad) wrong++;
      this.cells[c].forEach(function (input) { input.classList.toggle("wrong", bad); });
    }
    if (this.section.classList.contains("solved")) return;
    this.status.textContent = wrong ? wrong + (wrong === 1 ? " letter is" : " letters are") + " wrong"
                                    : empty ? "No wrong letters so far" : "Solved!";
  };

  Puzzle.prototype.reveal = function () {
    for (var c in this.cells) this.guess[c] = this.answerOf(c);
    this.revealed = true;
    for (c in this.cells) this.show(c);
    this.mark();
    this.keep();
  };

  Puzzle.prototype.clear = function () {
    for (var c in this.cells) if (!this.given[c]) delete this.guess[c];
    this.revealed = false;
    for (c in this.cells) this.show(c);
    this.status.textContent = "";
    this.mark();
    this.keep();
  };

  var sections = document.querySelectorAll(".puzzle");
  for (var s = 0; s < sections.length; s++) new Puzzle(sections[s]);
})();
)js";
}

}  // namespace glimwork::glimbook
