"""glimbook html's page in a real browser (Debian's chromium): typing into
the cells, Check, Reveal, progress kept over a reload, keys alone, a phone's
width, print, scripts off, and no request leaving the page.

usage: python3 html_page_test.py GLIMBOOK SCREENSHOT_DIRECTORY"""
import base64
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

GLIMBOOK = None
SHOTS = None

QUOTATIONS = """It was the best of times, it was the worst of times.
-- Charles Dickens

Not to be printed: its cipher is taken away below.

The quick brown fox jumps over the lazy dog; a wizard's job is to vex chumps quickly.
"""
# The titles of the pages in the screenshots; the others name their test.
SHOWN_TITLES = {
    "test_check_marks_wrong_letters_reveal_shows_the_answer_and_solved_is_marked": "Sayings & Tales",
    "test_a_phone_width_and_print": "Sayings to go",
}
SOLUTION_1 = "IT WAS THE BEST OF TIMES, IT WAS THE WORST OF TIMES."


def glimbook(directory, *arguments):
    return subprocess.run([GLIMBOOK, *arguments], cwd=directory, capture_output=True, text=True)


def blank_cipher(book, page):
    """Blanks the cipher lines of a page in the book file (34 characters and
    CR LF a line; the cipher lines follow the 150 solution lines)."""
    with open(book, "r+b") as f:
        for line in range(6):
            f.seek((150 + (page - 1) * 6 + line) * 36)
            f.write(b" " * 34)


def answer_keys(text):
    """For each puzzle in `glimbook text --answers` order, cipher letter ->
    plain letter."""
    keys = []
    for plain, cipher in re.findall(r"Plain:  ([A-Z]{26})\nCipher: ([A-Z-]{26})", text):
        keys.append({c: p for p, c in zip(plain, cipher) if c != "-"})
    return keys


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.mkdtemp(prefix="glimbook-html-")
        with open(os.path.join(cls.directory, "quotes.txt"), "w") as f:
            f.write(QUOTATIONS)
        assert glimbook(cls.directory, "add", "BOOK", "quotes.txt").returncode == 0
        blank_cipher(os.path.join(cls.directory, "BOOK.DAT"), 2)
        cls.run_html = glimbook(cls.directory, "html", "BOOK")
        cls.text = glimbook(cls.directory, "text", "BOOK", "--answers").stdout
        cls.keys = answer_keys(cls.text)
        cls.path = os.path.join(cls.directory, "BOOK.html")
        with open(cls.path, encoding="utf-8") as f:
            cls.html = f.read()
        cls.browser = Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        # Each test its own page title, which the page's storage keys hold:
        # a clean start without clearing the storage, which the browser
        # does in its own time.
        self.title = SHOWN_TITLES.get(self._testMethodName,
                                      "Sayings & <Tales> (%s)" % self._testMethodName)
        made = glimbook(self.directory, "html", "BOOK", "--title", self.title, "--difficulty",
                        "-o", self._testMethodName + ".html")
        self.assertEqual(made.returncode, 0, made.stderr)
        self.url = "file://" + os.path.join(self.directory, self._testMethodName + ".html")
        self.driver.get(self.url)

    def cells(self, page, cipher=None):
        selector = "#puzzle-%d input" % page + ('[data-cipher="%s"]' % cipher if cipher else "")
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def values(self, page, cipher=None):
        return [cell.get_attribute("value") for cell in self.cells(page, cipher)]

    def type_into(self, cell, keys):
        cell.click()
        ActionChains(self.driver).send_keys(keys).perform()

    def active_index(self):
        return self.driver.switch_to.active_element.get_attribute("data-index")

    def solve_by_typing(self, page, key):
        for cell in self.cells(page):
            if not cell.get_attribute("value"):
                self.type_into(cell, key[cell.get_attribute("data-cipher")].lower())

    def test_selection_and_numbering_follow_the_book(self):
        self.assertEqual(self.run_html.returncode, 0, self.run_html.stderr)
        self.assertIn("page 2 has no cipher", self.run_html.stderr)
        headings = [h.text for h in self.driver.find_elements(By.CSS_SELECTOR, ".puzzle h2")]
        self.assertEqual([re.sub(" [\u2605\u2606]{5}$", "", h) for h in headings],
                         ["Puzzle 1", "Puzzle 3"])
        self.assertEqual(self.driver.title, self.title)
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "h1").text, self.title)
        letters = sum(ch.isalpha() for ch in self.driver.execute_script(
            "return [...document.querySelectorAll('#puzzle-1 .cipher-line')]"
            ".map(l => l.textContent).join('')"))
        self.assertEqual(len(self.cells(1)), letters)
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 .attribution").text,
                         "-- CHARLES DICKENS")

    def test_a_letter_fills_every_cell_of_its_cipher_letter_and_backspace_clears_them(self):
        first = self.cells(1)[0]
        cipher = first.get_attribute("data-cipher")
        same = self.cells(1, cipher)
        self.assertGreater(len(same), 1, "the first letter, I, comes back in the puzzle")
        self.type_into(first, "q")
        self.assertEqual(self.values(1, cipher), ["Q"] * len(same))
        others = [c.get_attribute("value") for c in self.cells(1)
                  if c.get_attribute("data-cipher") != cipher]
        self.assertEqual(set(others), {""})
        self.assertEqual(self.values(3), [""] * len(self.cells(3)), "another puzzle is untouched")
        self.type_into(same[-1], "z")
        self.assertEqual(self.values(1, cipher), ["Z"] * len(same), "a letter typed over replaces")
        same[1].click()
        ActionChains(self.driver).send_keys(Keys.BACKSPACE).perform()
        self.assertEqual(self.values(1, cipher), [""] * len(same))

    def test_keys_alone_move_between_cells(self):
        cells = self.cells(1)
        cells[0].click()
        actions = [(Keys.ARROW_RIGHT, "1"), (Keys.ARROW_RIGHT, "2"), (Keys.ARROW_LEFT, "1"),
                   (Keys.TAB, "2"), (Keys.END, str(len(cells) - 1)), (Keys.HOME, "0")]
        for key, index in actions:
            ActionChains(self.driver).send_keys(key).perform()
            self.assertEqual(self.active_index(), index, repr(key))
        # Down goes to the second line, near the same place across.
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-row"), "1")
        ActionChains(self.driver).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(self.active_index(), "0")
        # A letter typed moves on to the next cell; the focus is drawn.
        ActionChains(self.driver).send_keys("a").perform()
        self.assertEqual(self.active_index(), "1")
        outline = self.driver.execute_script(
            "const s = getComputedStyle(document.activeElement); return [s.outlineStyle, s.outlineWidth]")
        self.assertNotEqual(outline[0], "none")
        self.assertNotEqual(outline[1], "0px")
        labels = [c.get_attribute("aria-label") for c in cells]
        self.assertEqual(labels[0], "Puzzle 1, line 1, letter 1, cipher " +
                         cells[0].get_attribute("data-cipher"))
        self.assertEqual(len(set(labels)), len(labels), "each cell has a label of its own")

    def test_a_letter_given_to_two_cipher_letters_is_marked(self):
        cells = self.cells(1)
        first, second = cells[0], cells[1]  # I and T of IT
        self.type_into(first, "e")
        self.assertNotIn("used", first.get_attribute("class"))
        self.type_into(second, "e")
        for cell in self.cells(1, first.get_attribute("data-cipher")) + \
                self.cells(1, second.get_attribute("data-cipher")):
            self.assertIn("used", cell.get_attribute("class"))
        self.type_into(second, "t")
        self.assertNotIn("used", first.get_attribute("class"))
        taken = self.driver.execute_script(
            "return [...document.querySelectorAll('#puzzle-1 .alphabet .taken')].map(s => s.textContent)")
        self.assertEqual(sorted(taken), ["E", "T"])

    def test_check_marks_wrong_letters_reveal_shows_the_answer_and_solved_is_marked(self):
        key = self.keys[0]
        cells = self.cells(1)
        right, wrong = cells[0], cells[1]
        self.type_into(right, key[right.get_attribute("data-cipher")].lower())
        bad = "x" if key[wrong.get_attribute("data-cipher")] != "X" else "y"
        self.type_into(wrong, bad)
        self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 button.check").click()
        self.assertIn("wrong", wrong.get_attribute("class"))
        self.assertNotIn("wrong", right.get_attribute("class"))
        status = self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 .status")
        self.assertEqual(status.text, "1 letter is wrong")
        self.driver.execute_script("window.scrollTo(0, 0)")
        self.driver.save_screenshot(os.path.join(SHOTS, "glimbook-web.png"))
        self.assertNotIn("solved", self.driver.find_element(By.ID, "puzzle-1").get_attribute("class"))

        self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 button.reveal").click()
        typed = "".join(self.values(1))
        self.assertEqual(typed, re.sub("[^A-Z]", "", SOLUTION_1))
        self.assertIn("solved", self.driver.find_element(By.ID, "puzzle-1").get_attribute("class"))
        self.assertEqual(status.text, "Answer revealed")
        self.assertNotIn("solved", self.driver.find_element(By.ID, "puzzle-3").get_attribute("class"))

        # Solved by hand: every letter typed, no Reveal.
        self.solve_by_typing(3, self.keys[1])
        self.assertIn("solved", self.driver.find_element(By.ID, "puzzle-3").get_attribute("class"))
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#puzzle-3 .status").text, "Solved!")
        self.assertIn("solved", self.driver.find_element(By.CSS_SELECTOR, "#puzzle-3 h2").text)

    def test_progress_is_kept_over_a_reload(self):
        key = self.keys[1]
        cells = self.cells(3)
        for cell in cells[:5]:
            self.type_into(cell, key[cell.get_attribute("data-cipher")].lower())
        self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 button.reveal").click()
        before = (self.values(1), self.values(3))
        self.assertEqual(len([v for v in before[1] if v]),
                         sum(len(self.cells(3, c)) for c in {x.get_attribute("data-cipher") for x in cells[:5]}))
        self.driver.refresh()
        self.assertEqual((self.values(1), self.values(3)), before)
        self.assertIn("solved", self.driver.find_element(By.ID, "puzzle-1").get_attribute("class"))
        self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 button.clear").click()
        self.driver.refresh()
        self.assertEqual(set(self.values(1)), {""})
        self.assertEqual(self.values(3), before[1])

    def test_a_phone_width_and_print(self):
        try:
            self.driver.set_window_size(390, 844)
            self.driver.refresh()
            overflow = self.driver.execute_script(
                "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
            self.assertLessEqual(overflow, 0, "nothing runs off a phone's screen")
            self.type_into(self.cells(1)[0], "i")
            # A phone's keyboard sends text without a key's code; over a
            # letter already there, it replaces it in every cell.
            first = self.cells(1)[0]
            cipher = first.get_attribute("data-cipher")
            first.click()
            self.driver.execute_cdp_cmd("Input.insertText", {"text": "k"})
            self.assertEqual(set(self.values(1, cipher)), {"K"})
            self.assertEqual(self.active_index(), "1", "and it moves on")
            self.cells(1)[0].click()
            self.driver.execute_cdp_cmd("Input.insertText", {"text": "i"})
            self.driver.save_screenshot(os.path.join(SHOTS, "glimbook-web-phone.png"))
        finally:
            self.driver.set_window_size(1000, 900)
        self.type_into(self.cells(1)[0], "i")
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = self.driver.execute_script(
                "return ['.tools', '.alphabet', '.grid', '.text-form'].map("
                "s => getComputedStyle(document.querySelector(s)).display)")
            self.assertEqual(shown, ["none", "none", "block", "none"])
            pdf = os.path.join(self.directory, "printed.pdf")
            with open(pdf, "wb") as f:
                f.write(base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {})["data"]))
            printed = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                     text=True).stdout
            self.assertIn("Puzzle 1", printed)
            self.assertIn("-- CHARLES DICKENS", printed)
            for tool in ("Check", "Reveal", "Clear"):
                self.assertNotIn(tool, printed)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_no_request_leaves_the_page(self):
        self.browser.requests()
        self.driver.refresh()
        self.type_into(self.cells(1)[0], "a")
        self.driver.find_element(By.CSS_SELECTOR, "#puzzle-1 button.check").click()
        self.assertEqual(self.browser.requests(), [(self.url, None)])
        self.assertEqual(self.driver.execute_script(
            "return performance.getEntriesByType('resource').length"), 0)
        # The page's policy stops what a script slipped into it would fetch.
        blocked = self.driver.execute_async_script("""
            const done = arguments[0];
            document.addEventListener('securitypolicyviolation', e => done(e.violatedDirective));
            const image = document.createElement('img');
            image.src = 'http://127.0.0.1:9/x.png';
            document.body.appendChild(image);""")
        self.assertIn(blocked, ("img-src", "default-src"))
        self.assertEqual(self.browser.requests(), [("http://127.0.0.1:9/x.png", "csp")])
        errors = [e for e in self.driver.get_log("browser")
                  if e["level"] == "SEVERE" and "127.0.0.1:9" not in e["message"]]
        self.assertEqual(errors, [])

    def test_the_source_does_not_show_the_answers(self):
        for words in ("BEST OF TIMES", "WORST", "QUICK BROWN FOX", "WIZARD", "CHUMPS"):
            self.assertNotIn(words, self.html.upper())
        self.assertNotIn("Not to be printed".upper(), self.html.upper())
        self.assertIn("CHARLES DICKENS", self.html, "an attribution is shown in clear")


class Clues(unittest.TestCase):
    def test_the_clue_letters_are_filled_in_and_stay(self):
        """THE CAT reads THE BAT or THE RAT as well with this word list
        (the key is drawn at random, and a reading in which a letter
        stands for itself does not count: with C enciphered as B only
        RAT is left, as R only BAT): the cipher letter of C is the clue."""
        # With one rival left the text may come out clear, and no clue is
        # given: the book is made again until C's letter leaves both rivals.
        for attempt in range(50):
            directory = tempfile.mkdtemp(prefix="glimbook-html-clues-")
            with open(os.path.join(directory, "quotes.txt"), "w") as f:
                f.write("The cat.\n")
            with open(os.path.join(directory, "words"), "w") as f:
                f.write("the\ncat\nbat\nrat\n")
            glimbook(directory, "add", "BOOK", "quotes.txt")
            key = answer_keys(glimbook(directory, "text", "BOOK", "--answers").stdout)[0]
            clue = [c for c, p in key.items() if p == "C"][0]
            if clue not in "BR":
                break
        made = glimbook(directory, "html", "BOOK", "--clues", "--words", "words")
        self.assertEqual(made.returncode, 0, made.stderr)
        browser = Browser()
        try:
            driver = browser.driver
            driver.get("file://" + os.path.join(directory, "BOOK.html"))
            self.assertEqual(driver.find_element(By.CLASS_NAME, "clue").text, "Clue: %s = C" % clue)
            given = driver.find_element(By.CSS_SELECTOR, 'input[data-cipher="%s"]' % clue)
            self.assertEqual(given.get_attribute("value"), "C")
            self.assertIn("given", given.get_attribute("class"))
            for key in ("x", Keys.DELETE, Keys.BACKSPACE):
                given.click()
                ActionChains(driver).send_keys(key).perform()
                self.assertEqual(given.get_attribute("value"), "C", repr(key))
            others = driver.find_elements(By.CSS_SELECTOR, "input:not(.given)")
            others[0].click()
            ActionChains(driver).send_keys("t").perform()
            driver.find_element(By.CSS_SELECTOR, "button.clear").click()
            self.assertEqual(given.get_attribute("value"), "C")
            self.assertEqual([i.get_attribute("value") for i in
                              driver.find_elements(By.CSS_SELECTOR, "input:not(.given)")],
                             [""] * 5)
        finally:
            browser.close()


class ScriptsOff(unittest.TestCase):
    def test_the_page_shows_the_puzzles_as_the_text_form_does(self):
        directory = tempfile.mkdtemp(prefix="glimbook-html-plain-")
        with open(os.path.join(directory, "quotes.txt"), "w") as f:
            f.write(QUOTATIONS)
        glimbook(directory, "add", "BOOK", "quotes.txt")
        self.assertEqual(glimbook(directory, "html", "BOOK").returncode, 0)
        text = glimbook(directory, "text", "BOOK").stdout
        browser = Browser(scripts=False)
        try:
            browser.requests()
            browser.driver.get("file://" + os.path.join(directory, "BOOK.html"))
            self.assertEqual(browser.driver.find_elements(By.TAG_NAME, "input"), [])
            self.assertEqual(browser.driver.find_elements(By.TAG_NAME, "button"), [])
            for number, puzzle in enumerate(browser.driver.find_elements(By.CLASS_NAME, "puzzle")):
                shown = puzzle.text.split("\n")
                self.assertEqual(shown[0], "Puzzle %d" % (number + 1))
                # The lines of the text form under the heading, blank lines left out.
                block = text.split("Puzzle %d\n\n" % (number + 1))[1].split("\n\nPuzzle")[0]
                self.assertEqual(shown[1:], [l for l in block.strip("\n").split("\n") if l])
            browser.driver.save_screenshot(os.path.join(SHOTS, "glimbook-web-no-scripts.png"))
            self.assertEqual(browser.requests(),
                             [("file://" + os.path.join(directory, "BOOK.html"), None)])
        finally:
            browser.close()


if __name__ == "__main__":
    GLIMBOOK = os.path.abspath(sys.argv[1])
    SHOTS = os.path.abspath(sys.argv[2])
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)
