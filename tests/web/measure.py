"""The web build's figures: the download (wasm + data, plain and gzip -9) and
the real time from the page's load to the menu's first frame, without the
driver stepping anything (median of several loads, a returning player on one
browser profile and a first start on fresh ones). The splash's own delays
take 1.1 s of it.

    python3 tests/web/measure.py build-web/site [loads] > build-web/report.md
"""
import gzip
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))

from devtools import Browser  # noqa: E402
from page_test import serve  # noqa: E402

SPLASH_SECONDS = 1.1

# Runs in the page before its scripts: on each animation frame, once the game
# runs, asks the driver which screen is shown (a reading command, no step)
# and keeps the time of the first frame on the menu.
WATCH_MENU = """
(function watch() {
  requestAnimationFrame(function () {
    try {
      if (Module.starloomPage.running &&
          Module.starloomDrive({cmd: "state"}).scene_name === "MainMenuScene") {
        window.starloomMenuAt = performance.now();
        return;
      }
    } catch (e) {}
    watch();
  });
})();
"""


def sizes(site):
    rows = []
    for name in ("index.wasm", "index.data", "index.js"):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def load_time(browser, url):
    page = browser.page()
    page.metrics(720, 1280, 1)
    page.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH_MENU)
    page.navigate(url)
    at = page.wait_until("window.starloomMenuAt", 60)
    if not at:
        raise RuntimeError("the menu was not reached")
    return at / 1000.0


def main():
    site = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = serve(site)
    url = "http://127.0.0.1:%d/?language=en&consent=1" % server.server_address[1]
    first, returning = [], []
    profile = tempfile.mkdtemp(prefix="starloom-measure-")
    for i in range(loads + 1):
        with Browser.start(profile) as browser:
            seconds = load_time(browser, url)
        if i:  # the first load of the profile is a first start
            returning.append(seconds)
    for _ in range(loads):
        with Browser.start() as browser:
            first.append(load_time(browser, url))
    server.shutdown()
    shutil.rmtree(profile, ignore_errors=True)

    print("# The web build\n")
    print("| file | bytes | gzip -9 |\n|---|---:|---:|")
    total, total_gz = 0, 0
    for name, plain, packed in sizes(site):
        print("| %s | %d | %d |" % (name, plain, packed))
        if name != "index.js":
            total, total_gz = total + plain, total_gz + packed
    print("| wasm + data | %d | %d |\n" % (total, total_gz))
    print("Page load to the menu's first frame, real time, served from 127.0.0.1 to headless Chromium "
          "(SwiftShader), median of %d loads; the splash's own delays are %.1f s of it:\n" % (loads, SPLASH_SECONDS))
    print("| player | median s | loads s |\n|---|---:|---|")
    for who, times in (("returning", returning), ("first start", first)):
        print("| %s | %.2f | %s |" % (who, statistics.median(times), " ".join("%.2f" % t for t in times)))


if __name__ == "__main__":
    main()
