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
import shutil
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "driver"))

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))

from devtools import Browser, chromium  # noqa: E402
from driver_client import Driver  # noqa: E402
from player import pad_key_ids, through_tutorial  # noqa: E402

SITE = os.environ.get("STARLOOM_WEB_SITE", "")
# The desktop program and its content, for the captures side by side.
PROGRAM = os.environ.get("STARLOOM_PROGRAM", "")
ASSETS = os.environ.get("STARLOOM_ASSETS", "")
# The share of pixels that may differ between the page's capture and the
# desktop's: the two draw with different GL stacks (SwiftShader behind WebGL,
# Mesa's software driver), so blending differs by a level or two (2.4 % of
# the menu's pixels by a level or more, 0.002 % by more than 8 when measured).
MOST_DIFFERING = 0.001
LEVELS = 8  # a pixel differs when a channel is further apart than this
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


# The new player's options, as the desktop's play scripts give them.
PLAYER_QUERY = "?automation&language=en&consent=1"
RESUMED = ("word", "strip", "associations", "crystals", "score", "coins", "engine", "language")


def next_frame(page):
    """Waits for two of the page's frames: what was sent to it is handled."""
    page.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))", await_promise=True)


def tap_node(page, game, node_id, size):
    """A real tap of the page at the node's centre: CSS pixels from the
    node's share of the screen."""
    node = game.node(node_id)
    box = node["fraction"]
    page.tap((box["x"] + box["w"] / 2) * size[0], (box["y"] + box["h"] / 2) * size[1])
    next_frame(page)
    game.advance(0.1)


def spell_by_taps(page, game, size):
    """The hidden word spelt on the pad by taps at page coordinates."""
    ids = pad_key_ids(game)
    word = game.state()["word"]
    for slot, letter in enumerate(word):
        state = game.state()
        if state["strip"][slot]["letter"] is not None:
            continue
        number = next(n for n, key in enumerate(state["pad"])
                      if key["shown"] and key["letter"].casefold() == letter.casefold() and n in ids)
        tap_node(page, game, ids[number], size)
    return word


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
            # Sound waits for the first real gesture, then runs.
            audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
            self.assertEqual(page.evaluate(audio), "suspended")
            page.tap(5, 5)
            self.assertEqual(page.wait_until("(%s) === 'running'" % audio, 5), True, page.evaluate(audio))

    def test_hiding_the_page_stores_the_saves(self):
        with Browser.start() as browser:
            page = self.open_page(browser, "?language=en&consent=1")
            self.assertTrue(page.wait_until("Module.starloomPage.running && Module.starloomSaves.synced()",
                                            MENU_SECONDS))
            stored = page.evaluate("Module.starloomSaves.lastStored")
            page.call("Target.createTarget", url="about:blank")  # a tab in front hides this one
            self.assertTrue(page.wait_until("document.hidden && Module.starloomSaves.lastStored > %d && "
                                            "Module.starloomSaves.synced()" % stored, 10))

    def test_a_second_tab_is_refused(self):
        with Browser.start() as browser:
            first = self.open_page(browser, "?language=en&consent=1")
            self.assertTrue(first.wait_until("Module.starloomPage.running", MENU_SECONDS))
            opened = first.call("Target.createTarget", url=self.url)["targetId"]
            second = browser.page(opened)
            why = second.wait_until("Module.starloomPage.stopped", 30)
            self.assertIn("already open in another tab", str(why))
            self.assertFalse(second.evaluate("!!Module.starloomPage.running"))
            self.assertTrue(first.evaluate("Module.starloomPage.running && !Module.starloomPage.stopped"))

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


    def test_a_new_player_spells_a_word_and_the_page_resumes_it(self):
        size = (540, 900)  # CSS pixels, at a pixel ratio of 2: not the design's size
        profile = tempfile.mkdtemp(prefix="starloom-profile-")
        self.addCleanup(shutil.rmtree, profile, True)
        with Browser.start(profile) as browser:
            page = self.open_page(browser, PLAYER_QUERY, *size, ratio=2)
            self.assertTrue(page.wait_until("Module.starloomPage.running", MENU_SECONDS))
            game = Driver(*page.driver_transport())
            game.wait_for(scene="MainMenuScene", seconds=10)
            through_tutorial(game)
            word = spell_by_taps(page, game, size)
            game.wait_for(engine="between words", seconds=3)
            game.advance(2)
            before = game.state()
            self.assertEqual((before["score"], "".join(s["letter"] for s in before["strip"])), (1, word))
            self.assertTrue(page.wait_until("Module.starloomSaves.synced()", 10), "the saves were not copied")
            page.call("Page.crash", check_answer=False)
        time.sleep(3)  # real time away from the game
        with Browser.start(profile) as browser:
            page = self.open_page(browser, PLAYER_QUERY, *size, ratio=2)
            self.assertTrue(page.wait_until("Module.starloomPage.running", MENU_SECONDS))
            game = Driver(*page.driver_transport())
            game.wait_for(scene="MainMenuScene", seconds=10)
            game.tap(id="MainMenuScene/play")
            game.wait_for(scene="PlayScene", seconds=2)
            after = game.state()
            game.advance(1.5)  # the frame the page shows is the driver's last
            page.screenshot(os.path.join(SHOTS, "web_resumed.png"))
        self.assertEqual({k: after[k] for k in RESUMED}, {k: before[k] for k in RESUMED})
        self.assertLessEqual(abs(after["time_used"] - before["time_used"]), 1.0)


    def test_the_page_draws_the_menu_as_the_desktop_does(self):
        if not PROGRAM or not ASSETS:
            self.skipTest("no desktop program (STARLOOM_PROGRAM, STARLOOM_ASSETS)")
        from PIL import Image, ImageChops
        seconds = 3.0  # of game time on the menu, the same in both
        desktop_shot = os.path.join(SHOTS, "web_compare_desktop.png")
        with tempfile.TemporaryDirectory(prefix="starloom-web-") as data:
            with Driver.start(PROGRAM, data, "--size", "720x1280", "--language", "en", "--consent", "1",
                              assets=ASSETS) as desktop:
                desktop.wait_for(scene="MainMenuScene", seconds=10)
                desktop.advance(seconds)
                desktop.screenshot(desktop_shot)
        web_shot = os.path.join(SHOTS, "web_compare_page.png")
        with Browser.start() as browser:
            page = self.open_page(browser, PLAYER_QUERY)
            self.assertTrue(page.wait_until("Module.starloomPage.running", MENU_SECONDS))
            game = Driver(*page.driver_transport())
            game.wait_for(scene="MainMenuScene", seconds=10)
            game.advance(seconds)
            page.evaluate("document.getElementById('status').style.display = 'none'")
            next_frame(page)
            page.screenshot(web_shot)
        ours = Image.open(web_shot).convert("RGB")
        theirs = Image.open(desktop_shot).convert("RGB")
        self.assertEqual(ours.size, theirs.size)
        difference = ImageChops.difference(ours, theirs)
        difference.save(os.path.join(SHOTS, "web_compare_difference.png"))
        channels = difference.split()
        far = [channel.point(lambda v: 255 if v > LEVELS else 0) for channel in channels]
        mask = ImageChops.lighter(ImageChops.lighter(far[0], far[1]), far[2])
        share = mask.histogram()[255] / (ours.size[0] * ours.size[1])
        print("differing pixels: %.4f" % share)
        self.assertLessEqual(share, MOST_DIFFERING)


if __name__ == "__main__":
    if not SITE or not os.path.exists(os.path.join(SITE, "index.html")):
        print("skipped: no web build (STARLOOM_WEB_SITE)")
        sys.exit(77)
    if not chromium():
        print("skipped: no chromium")
        sys.exit(77)
    unittest.main()
