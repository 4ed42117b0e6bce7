"""glimbook check --format json on a book file in the editor's format, read
back with Python's own JSON parser.

usage: python3 check_json_test.py GLIMBOOK"""
import json
import os
import subprocess
import sys
import tempfile


def shifted(text, shift):
    return "".join(chr(65 + (ord(c) - 65 + shift) % 26) if "A" <= c <= "Z" else c for c in text)


def book_file(pages):
    """The editor's puzzle file: 150 solution lines, 150 cipher lines, 150
    blank forms and six numbers, CR LF line ends. `pages` maps a page
    number to (lines, cipher shift, None for no cipher, or the cipher
    lines themselves)."""
    solutions = [[" " * 34] * 6 for _ in range(25)]
    ciphers = [[" " * 34] * 6 for _ in range(25)]
    for page, (lines, shift) in pages.items():
        for i, line in enumerate(lines):
            solutions[page - 1][i] = line.ljust(34)
            if isinstance(shift, list):
                ciphers[page - 1][i] = shift[i].ljust(34)
            elif shift is not None and "--" not in line:
                ciphers[page - 1][i] = shifted(line.ljust(34), shift)
    forms = [["".join("_" if "A" <= c <= "Z" else c for c in l) for l in p] for p in ciphers]
    lines = [l for p in solutions for l in p] + [l for p in ciphers for l in p]
    lines += [l for p in forms for l in p] + [" 0 ", " 7 ", " 0 ", " 7 ", " 7 ", " 1 "]
    return "".join(l + "\r\n" for l in lines).encode("latin-1")


def main():
    glimbook = sys.argv[1]
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "STORY.DAT"), "wb") as f:
            f.write(book_file({
                1: (["WELL-KNOWN"], 3),
                2: (["THE CAT.", "-- SAYING"], 1),
                3: (["THE CAT SEES."], 2),
                4: (["NO CIPHER"], None),
                # Hand-edited: B stands for itself, A and B share a cipher
                # letter, and a byte of the PC character set is out of place.
                6: (["ABC \x8e"], ["BBD \x84"]),
                9: (["WELL-KNOWN"], 5),
            }))
        with open(os.path.join(directory, "words"), "w") as f:
            f.write("well\nknown\nthe\ncat\nbat\n")
        run = subprocess.run([glimbook, "check", "STORY", "--words", "words", "--format", "json"],
                             cwd=directory, capture_output=True, text=True)
        # A file name that is not UTF-8 still gives a well-formed document.
        odd = b"b\xff\xf0\x9f\x98\x80.dat"
        os.rename(os.path.join(directory, "STORY.DAT"), os.path.join(os.fsencode(directory), odd))
        odd_run = subprocess.run([glimbook.encode(), b"check", b"./" + odd, b"--words", b"words",
                                  b"--format", b"json"], cwd=directory, capture_output=True)
    assert run.returncode == 1, (run.returncode, run.stderr)
    report = json.loads(run.stdout)
    assert report["book"] == "STORY" and report["all_sound"] is False
    pages = {p["page"]: p for p in report["pages"]}
    assert sorted(pages) == [1, 2, 3, 4, 6, 9], sorted(pages)

    assert pages[1]["result"] == "unique" and pages[1]["sound"] is True
    assert pages[1]["verdict"] == "unique" and pages[1]["runner_up"] is None
    # A page that needs no clue has an empty list of them.
    assert pages[1]["clues"] == [] and pages[1]["rank"] == 1
    assert pages[1]["duplicates"] == [9] and pages[9]["duplicates"] == [1]
    assert 1 <= pages[1]["difficulty"] <= 5

    # THE BAT is not ten times less likely; giving the cipher of C away (D,
    # shift 1) settles it.
    assert pages[2]["verdict"] == "ambiguous", pages[2]["verdict"]
    runner_up = pages[2]["runner_up"]
    assert runner_up["reading"] == "THE BAT" and runner_up["marked"] == "THE [BAT]", runner_up
    assert isinstance(runner_up["ratio"], (int, float)) and 1 <= runner_up["ratio"] < 10, runner_up
    assert pages[2]["alternatives"][0]["differing_words"] == ["BAT"]
    assert pages[2]["clues"] == ["D=C"], pages[2]["clues"]
    assert pages[2]["hints"] == ["D=C"], pages[2]["hints"]

    assert pages[3]["result"] == "undetermined" and pages[3]["verdict"] == "undetermined"
    # No clue is looked for where the page cannot be read at all.
    assert pages[3]["clues"] is None and pages[3]["runner_up"] is None
    assert pages[3]["without_candidates"] == [
        {"cipher": shifted("SEES", 2), "solution": "SEES", "line": 1, "column": 9}]

    assert pages[4]["cipher"] == "no cipher" and "solutions" not in pages[4]
    assert pages[4]["verdict"] == "no cipher"
    assert pages[6]["cipher"] == "broken" and pages[6]["result"] == "broken"
    assert pages[6]["verdict"] == "broken"
    assert '"A" and "B" both enciphered as "B"' in pages[6]["cipher_problems"], pages[6]
    assert len(pages[6]["cipher_problems"]) == 3, pages[6]["cipher_problems"]
    # Bytes of the book are the PC character set: 0x8e is \u00c4, 0x84 \u00e4.
    assert pages[6]["cipher_problems"][2] == 'line 1, column 5: "\u00c4" enciphered as "\u00e4"', \
        pages[6]["cipher_problems"]
    assert report["summary"] == {"pages": 6, "unique": 2, "clear": 0, "several_solutions": 1,
                                 "ambiguous": 1, "undetermined": 1, "search_limit_reached": 0, "no_cipher": 1,
                                 "broken": 1, "with_duplicate": 2}, report["summary"]
    assert odd_run.returncode == 1, odd_run.stderr
    assert json.loads(odd_run.stdout.decode("ascii"))["book"] == "b\ufffd\U0001f600"

    print("ok: the report of 6 pages reads back as JSON")


if __name__ == "__main__":
    main()
