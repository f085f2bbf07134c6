"""The start script: in a real window under xvfb-run with the driver, and
on a machine without a display, where it says so, runs offscreen for a few
seconds of game time and leaves a screenshot."""
import os
import shutil
import subprocess
import unittest

from e2e_support import BUILD_DIR, SOURCE_DIR, Driver, fresh_folder

START = os.path.join(SOURCE_DIR, "scripts", "start")


def script_env(**changes):
    env = dict(os.environ, BUILD_DIR=BUILD_DIR, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


class StartScript(unittest.TestCase):
    @unittest.skipUnless(shutil.which("xvfb-run"), "xvfb-run is not installed")
    def test_under_xvfb_the_window_reaches_the_menu(self):
        process = subprocess.Popen(
            ["xvfb-run", "-a", START, "--data", fresh_folder(self), "--automation", "stdio"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env=script_env())
        game = Driver(process.stdout, process.stdin, process)
        self.addCleanup(game.close)
        game.wait_for(scene="MainMenuScene", seconds=5)
        self.assertEqual(game.state()["history"], [0])
        self.assertEqual(game.close(), 0)

    def test_without_a_display_it_runs_offscreen_and_leaves_a_screenshot(self):
        shot = os.path.join(BUILD_DIR, "screenshots", "start.png")
        if os.path.exists(shot):
            os.remove(shot)
        done = subprocess.run([START, "--data", fresh_folder(self)], capture_output=True, text=True,
                              timeout=120, env=script_env(DISPLAY=None, WAYLAND_DISPLAY=None))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("No display", done.stdout)
        self.assertIn(shot, done.stdout)
        self.assertTrue(os.path.getsize(shot) > 0)


if __name__ == "__main__":
    unittest.main()
