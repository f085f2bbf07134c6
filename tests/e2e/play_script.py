"""What the play scripts share: whole games played through the automation
driver as a player would (taps on the nodes the tree shows, the back key,
time advanced in fixed steps).

    class FirstStart(PlayScript):
        def test_something(self):
            game = self.launch("--language", "en")
            self.require_screen(game, "PlayScene")   # skipped until it is built
            spell_word(game)
            game = self.kill_and_restart()

Each test gets its own output folder, BUILD_DIR/e2e/<Class>.<test>/, made
fresh: the program's writable folder (data/, removed when the test passes)
and the program's log of each run (run-1.log, ...). When a test fails it
also leaves there what the program showed at that moment: tree.json,
state.json and screenshot.png.

A script module ends with `run_scripts()`: a run in which something was
skipped for a missing screen, and nothing failed, exits with SKIP_CODE,
which CTest reports as skipped.
"""
import json
import os
import shutil
import subprocess
import sys
import unittest

from e2e_support import ASSETS, BUILD_DIR, PROGRAM, Driver, DriverError  # noqa: F401

SKIP_CODE = 77
OUTPUT_ROOT = os.path.join(BUILD_DIR or ".", "e2e")
# The options every script starts with unless it says otherwise: consent
# already given (no question), offline (no video offer).
QUIET = ("--consent", "1")


class PlayScript(unittest.TestCase):
    def setUp(self):
        self.out = os.path.join(OUTPUT_ROOT, self.id().split(".", 1)[-1])
        shutil.rmtree(self.out, ignore_errors=True)
        self.data = os.path.join(self.out, "data")
        os.makedirs(self.data)
        self.game = None
        self.failed = False
        self.runs = 0
        self.options = ()
        self.addCleanup(self._close)

    # The runs of the program.

    def launch(self, *extra, options=QUIET):
        """Starts the program on this test's folder; its log goes to run-N.log."""
        self.options = tuple(options) + tuple(extra)
        self.runs += 1
        log = open(os.path.join(self.out, "run-%d.log" % self.runs), "w")
        args = [PROGRAM, "--data", self.data, "--assets", ASSETS, "--offscreen", "--automation", "stdio"]
        process = subprocess.Popen(args + list(self.options), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=log, text=True, encoding="utf-8")
        log.close()  # the child holds its own copy
        self.game = Driver(process.stdout, process.stdin, process)
        return self.game

    def kill_and_restart(self, *extra):
        """SIGKILL, waited for (the folder's lock goes with the process), then
        the same folder and options again."""
        self.game.process.kill()
        self.game.process.wait(30)
        self.game.close()
        return self.launch(*extra, options=self.options)

    def to_menu(self, game=None):
        game = game or self.game
        game.wait_for(scene="MainMenuScene", seconds=5)
        return game

    def _close(self):
        if self.game is not None:
            self.game.close()
        if not self.failed:
            shutil.rmtree(self.data, ignore_errors=True)

    # Screens that may not be built yet.

    def require_screen(self, game, name):
        """Skips the test while `name` is shown as the stand-in of a screen
        not built yet. Call it once the screen is expected on display."""
        if game.node(name + "/placeholder_label") is not None:
            raise unittest.SkipTest("the %s screen is not built yet" % name)

    def open_screen(self, game, tap_id, name, seconds=5):
        """Taps `tap_id` and waits for the screen `name`, skipping the test
        while that screen is a stand-in."""
        game.tap(id=tap_id)
        game.wait_for(scene=name, seconds=seconds)
        self.require_screen(game, name)

    # Evidence of a failure, taken before the cleanups close the program.

    def _callTestMethod(self, method):
        try:
            method()
        except unittest.SkipTest:
            raise
        except BaseException:
            self.failed = True
            self._leave_evidence()
            raise

    def _leave_evidence(self):
        game = self.game
        if game is None or game.process is None or game.process.poll() is not None:
            return
        try:
            for name, command in (("tree.json", "tree"), ("state.json", "state")):
                with open(os.path.join(self.out, name), "w", encoding="utf-8") as f:
                    json.dump(game.request(command, check=False), f, ensure_ascii=False, indent=1)
            game.screenshot(os.path.join(self.out, "screenshot.png"))
        except (DriverError, OSError, ValueError) as e:
            sys.stderr.write("evidence incomplete: %s\n" % e)
        sys.stderr.write("evidence left in %s\n" % self.out)


def run_scripts():
    """unittest's main, with SKIP_CODE for a run whose only gaps were skips."""
    program = unittest.main(exit=False, verbosity=2)
    result = program.result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIP_CODE if result.skipped else 0)
