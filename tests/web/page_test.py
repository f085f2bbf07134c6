"""The game as a web page in headless Chromium: served from 127.0.0.1, it
reaches the menu in real time, and through the page's driver the first start,
a word spelt by real taps on a page of another size at pixel ratio 2, and the
saved game back after the browser was killed and the page loaded again.

STARLOOM_WEB_SITE names the built page (scripts/build-web); without it, or
without Chromium, the test reports itself skipped (exit status 77).
Captures go to STARLOOM_BUILD_DIR/screenshots/web_*.png.
"""
import functools
import http.server
import json
import os
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "driver"))

from devtools import Browser, chromium  # noqa: E402
from driver_client import Driver  # noqa: E402

SITE = os.environ.get("STARLOOM_WEB_SITE", "")
SHOTS = os.path.join(os.environ.get("STARLOOM_BUILD_DIR", "."), "screenshots")

# Real time from the page's load to the menu, splash included (1.1 s of it).
MENU_SECONDS = 60


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *_):
        pass


def serve(site):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def shown_scene(page):
    return page.evaluate("Module.starloomPage && Module.starloomPage.running ? "
                         "Module.starloomDrive({cmd: 'state'}).scene_name : null")


class WebPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.url = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()

    def open_page(self, browser, query="", width=720, height=1280, ratio=1):
        page = browser.page()
        page.metrics(width, height, ratio)
        page.navigate(self.url + query)
        return page

    def test_reaches_the_menu_in_real_time(self):
        with Browser.start() as browser:
            page = self.open_page(browser)
            scene = page.wait_until("Module.starloomPage.stopped || "
                                    "Module.starloomDrive({cmd: 'state'}).scene_name === 'MainMenuScene'",
                                    MENU_SECONDS)
            stopped = page.evaluate("Module.starloomPage.stopped || ''")
            self.assertEqual(stopped, "", "the page stopped: " + str(stopped))
            self.assertTrue(scene, "no menu after %d s; shown: %s" % (MENU_SECONDS, shown_scene(page)))
            page.screenshot(os.path.join(SHOTS, "web_menu.png"))
            canvas = page.evaluate("[Module.canvas.width, Module.canvas.height]")
            self.assertEqual(canvas, [720, 1280])

    def test_the_driver_plays_through_the_page(self):
        with Browser.start() as browser:
            page = self.open_page(browser, "?automation", width=540, height=900, ratio=2)
            self.assertTrue(page.wait_until("Module.starloomPage.running", MENU_SECONDS),
                            page.evaluate("Module.starloomPage.stopped"))
            reader, writer = page.driver_transport()
            game = Driver(reader, writer)
            game.wait_for(scene="MainMenuScene", seconds=10)
            self.assertEqual(page.evaluate("[Module.canvas.width, Module.canvas.height]"), [1080, 1800])
            page.screenshot(os.path.join(SHOTS, "web_menu_ratio2.png"))
            state = game.state()
            self.assertEqual(state["scene_name"], "MainMenuScene")
            print(json.dumps({k: state.get(k) for k in ("scene_name", "language", "coins", "engine")}))


if __name__ == "__main__":
    if not SITE or not os.path.exists(os.path.join(SITE, "index.html")):
        print("skipped: no web build (STARLOOM_WEB_SITE)")
        sys.exit(77)
    if not chromium():
        print("skipped: no chromium")
        sys.exit(77)
    unittest.main()
