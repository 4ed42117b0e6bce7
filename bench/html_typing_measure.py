"""How fast glimbook html's page answers a typed letter, in Debian's
chromium: from the key's event to the frame after it (the time the letter
takes to show in every cell of its cipher letter), by the browser's
performance timer, on a page of a full book of 25 puzzles. A measure, not a
test: it prints its figures and a verdict against one frame (16 ms).

usage: python3 html_typing_measure.py GLIMBOOK [KEYS]"""
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "glimbook"))
from browser import Browser  # noqa: E402

FRAME_MS = 16

SAYING = ("The five boxing wizards jump quickly; pack my box with five dozen liquor jugs, "
          "number %d.\n-- Someone Somewhere\n\n")

# Records for each key pressed in a cell, by performance.now():
#  - the page's work: from the key's event to the end of the page's own
#    handler and of the style and layout that its change needs, forced at
#    once (what must fit in one frame);
#  - the key to the frame that shows it: a requestAnimationFrame callback
#    runs before that frame is painted, the message posted from it after;
#    this includes the wait for the display's next frame.
# Besides, the browser's own event timing of each keydown (to its next
# paint, in steps of 8 ms).
RECORDER = """
window.pageWork = [];
window.toFrame = [];
window.eventTiming = [];
window.addEventListener('keydown', event => {
  const start = event.timeStamp;
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => window.toFrame.push(performance.now() - start);
    channel.port2.postMessage(0);
  });
}, true);
window.addEventListener('keydown', event => {
  document.documentElement.getBoundingClientRect();
  window.pageWork.push(performance.now() - event.timeStamp);
}, false);
new PerformanceObserver(list => {
  for (const entry of list.getEntries()) {
    if (entry.name === 'keydown') window.eventTiming.push(entry.duration);
  }
}).observe({type: 'event', durationThreshold: 16});
"""


def percentiles(values):
    values = sorted(values)
    return statistics.median(values), values[max(0, int(len(values) * 0.95) - 1)], values[-1]


def main():
    glimbook = os.path.abspath(sys.argv[1])
    keys = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    with tempfile.TemporaryDirectory(prefix="glimbook-typing-") as directory:
        with open(os.path.join(directory, "quotes.txt"), "w") as f:
            f.write("".join(SAYING % i for i in range(1, 26)))
        subprocess.run([glimbook, "add", "FULL", "quotes.txt"], cwd=directory, check=True,
                       capture_output=True)
        subprocess.run([glimbook, "html", "FULL"], cwd=directory, check=True, capture_output=True)
        browser = Browser()
        try:
            driver = browser.driver
            driver.get("file://" + os.path.join(directory, "FULL.html"))
            cells = driver.execute_script("return document.querySelectorAll('input').length")
            driver.execute_script(RECORDER)
            driver.execute_script("document.querySelector('#puzzle-13 input').focus()")
            for i in range(keys):
                letter = chr(ord("a") + i % 26)
                for kind in ("keyDown", "keyUp"):
                    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": kind, "key": letter, "text": letter if kind == "keyDown" else "",
                        "code": "Key" + letter.upper(),
                        "windowsVirtualKeyCode": ord(letter.upper())})
                if i % 40 == 39:  # back to the start of the puzzle, to stay within it
                    driver.execute_script("document.querySelector('#puzzle-13 input').focus()")
            driver.execute_async_script(
                "const done = arguments[0]; requestAnimationFrame(() => setTimeout(done, 50))")
            work = driver.execute_script("return window.pageWork")
            frame = driver.execute_script("return window.toFrame")
            timing = driver.execute_script("return window.eventTiming")
        finally:
            browser.close()
    if len(work) < keys or len(frame) < keys:
        print("web page: only %d of %d keys answered" % (min(len(work), len(frame)), keys))
        return 1
    work_median, work_p95, work_most = percentiles(work)
    frame_median, frame_p95, frame_most = percentiles(frame)
    print("web page, %d cells (a full book), %d letters typed:" % (cells, keys))
    print("  page's work per key (handler, style, layout): median %.1f ms, 95th %.1f ms, "
          "most %.1f ms; under %d ms: %s" % (work_median, work_p95, work_most, FRAME_MS,
                                             "met" if work_p95 < FRAME_MS else "MISSED"))
    # The wait for the display's next frame is part of it (0 to 16.7 ms at
    # 60 Hz), so the typical key is judged, and the slow ones are shown.
    print("  key to the frame that shows it: median %.1f ms, 95th %.1f ms, most %.1f ms; "
          "median under %d ms: %s" % (frame_median, frame_p95, frame_most, FRAME_MS,
                                      "met" if frame_median < FRAME_MS else "MISSED"))
    print("  keydowns the browser's event timing saw take 16 ms or more to a paint: %d of %d"
          % (len(timing), keys))
    return 0


if __name__ == "__main__":
    sys.exit(main())
