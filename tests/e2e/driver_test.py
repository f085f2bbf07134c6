"""The desktop program under its automation driver, end to end: start-up,
the tree, time, taps, bad lines, a screenshot, and the way out through the
exit screen."""
import json
import os
import signal
import struct
import subprocess
import unittest

from e2e_support import ASSETS, PROGRAM, Driver, fresh_folder, start


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", head[16:24])


class DriverEndToEnd(unittest.TestCase):
    def test_a_whole_run_from_the_splash_to_the_exit(self):
        game = start(self, "--size", "360x640", "--consent", "1")  # no consent question over the menu
        state = game.state()
        self.assertEqual(state["scene_name"], "SplashScene")
        self.assertIsNone(state["engine"])  # made while the splash shows
        self.assertIn("SplashScene", [n["id"] for n in game.tree()])

        # The menu follows the splash after 1.1 s of game time, not before.
        game.advance(1.0)
        self.assertEqual(game.state()["scene"], 8)
        waited = game.wait_for(scene="MainMenuScene", seconds=5)["waited"]
        self.assertLess(waited, 1.0)
        state = game.state()
        self.assertEqual(state["scene"], 0)
        self.assertEqual(state["history"], [0])
        self.assertIsNotNone(state["engine"])

        nodes = game.tree()
        screen = next(n for n in nodes if n["id"] == "MainMenuScene")
        self.assertEqual(screen["role"], "screen")
        self.assertEqual(screen["bounds"], {"x": 0.0, "y": 0.0, "w": 360.0, "h": 640.0})
        label = next(n for n in nodes if n["id"].startswith("MainMenuScene/") and n["role"] == "label")
        self.assertTrue(label["visible"])
        # Taps by id and by point are real touches: answered, and no time passes.
        time_before = game.state()["time_used"]
        self.assertIn("taken_by", game.tap(id=label["id"]))
        self.assertIn("taken_by", game.tap(x=40, y=300))  # beside the play button: the menu stays
        self.assertEqual(game.state()["time_used"], time_before)

        # A bad line and an unknown command are answered; the next one works.
        self.assertFalse(game.send_line("{oops", check=False)["ok"])
        self.assertIn("unknown command", game.request("dance", check=False)["error"])
        self.assertTrue(game.state()["ok"])

        shot = os.path.join(fresh_folder(self), "menu.png")
        game.screenshot(shot)
        self.assertEqual(png_size(shot), (360, 640))

        # Back at the root: the exit screen's place, then the program ends.
        game.back()
        state = game.state()
        self.assertEqual(state["scene_name"], "OtherGamesScene")
        self.assertEqual(state["history"], [])
        answer = game.advance(2)
        self.assertTrue(answer.get("ended"))
        self.assertEqual(game.process.wait(30), 0)

    def test_end_of_input_ends_the_program_with_status_zero(self):
        game = start(self)
        game.advance(0.5)
        self.assertEqual(game.close(), 0)

    def test_a_second_program_on_the_same_folder_says_it_is_running(self):
        folder = fresh_folder(self)
        first = Driver.start(PROGRAM, folder, assets=ASSETS)
        self.addCleanup(first.close)
        first.advance(0.1)  # it holds the folder now
        second = Driver.start(PROGRAM, folder, assets=ASSETS)
        status = second.process.wait(30)
        self.assertEqual(status, 1)
        self.assertIn("already running", second.process.stderr.read())
        second.close()

        first.process.kill()  # no orderly exit: the system lets the lock go
        first.process.wait(30)
        third = Driver.start(PROGRAM, folder, assets=ASSETS)
        self.addCleanup(third.close)
        self.assertTrue(third.state()["ok"])

    def test_the_driver_on_a_loopback_port(self):
        process = subprocess.Popen(
            [PROGRAM, "--data", fresh_folder(self), "--assets", ASSETS, "--offscreen", "--automation", "tcp:0"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        listening = json.loads(process.stdout.readline())
        self.assertEqual(listening["listening"], "127.0.0.1")
        game = Driver.connect(listening["port"])
        game.wait_for(scene=0, seconds=5)
        self.assertFalse(game.send_line("nonsense", check=False)["ok"])
        self.assertEqual(game.state()["scene_name"], "MainMenuScene")
        game.close()  # hanging up is the end of input
        self.assertEqual(process.wait(30), 0)
        process.stdout.close()

    def test_a_failed_start_up_ends_with_status_one(self):
        game = Driver.start(PROGRAM, fresh_folder(self), assets=fresh_folder(self))  # no content at all
        self.assertEqual(game.process.wait(30), 1)
        self.assertIn("DB::create failed", game.process.stderr.read())
        game.close()

    def test_sigterm_ends_the_program_through_its_orderly_exit(self):
        game = start(self)
        game.advance(0.1)
        game.process.send_signal(signal.SIGTERM)
        self.assertEqual(game.process.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
