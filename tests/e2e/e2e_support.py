"""What the end-to-end tests share: the program and the assets under test
(from the environment CTest sets), a fresh writable folder per test, and
the driver client."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "driver"))

from driver_client import Driver, DriverError  # noqa: E402,F401

PROGRAM = os.environ.get("STARLOOM_PROGRAM", "")
ASSETS = os.environ.get("STARLOOM_ASSETS", "")
BUILD_DIR = os.environ.get("STARLOOM_BUILD_DIR", "")
SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def fresh_folder(test):
    """A writable folder of the test's own, removed after it."""
    folder = tempfile.TemporaryDirectory(prefix="starloom-e2e-")
    test.addCleanup(folder.cleanup)
    return folder.name


def start(test, *extra, env=None):
    game = Driver.start(PROGRAM, fresh_folder(test), *extra, assets=ASSETS, env=env)
    test.addCleanup(game.close)
    return game
