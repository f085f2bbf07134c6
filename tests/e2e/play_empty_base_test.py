"""A start on word bases that hold no word: their shipped version, so the
store keeps them as they are. The tutorial and the menu's play button say
there is no word; nothing is booked and nothing crashes."""
import os
import shutil
import sqlite3

from e2e_support import ASSETS
from play_script import PlayScript, run_scripts


def seed_empty_bases(folder):
    """The shipped bases with every word taken out, the version row kept."""
    for name in ("enwords.db", "ruwords.db"):
        target = os.path.join(folder, name)
        shutil.copyfile(os.path.join(ASSETS, "db", name), target)
        with sqlite3.connect(target) as base:
            base.execute("DELETE FROM definition")
            base.execute("DELETE FROM word")


def dialog_ids(game):
    return [n["id"] for n in game.tree() if n["role"] == "dialog" and n["visible"]]


class EmptyWordBase(PlayScript):
    def test_the_tutorial_and_the_play_button_say_there_is_no_word(self):
        seed_empty_bases(self.data)
        game = self.to_menu(self.launch("--language", "en"))
        before = game.state()

        # A new player: the play button leads to the tutorial, whose last
        # step finds no word.
        self.open_screen(game, "MainMenuScene/play", "DemoScene")
        for _ in range(3):
            game.wait_for(id="DemoScene/continue", seconds=12)
            game.tap(id="DemoScene/continue")
        game.wait_for(id="DemoScene/no_word_message", seconds=2)
        game.advance(3)
        self.assertEqual(game.state()["scene_name"], "DemoScene")

        game.back()  # the message closes
        self.assertEqual(dialog_ids(game), [])
        game.back()
        game.wait_for(scene="MainMenuScene", seconds=2)

        # The game counts as started now: the play button itself says it.
        game.tap(id="MainMenuScene/play")
        game.advance(1)
        self.assertEqual(game.state()["scene_name"], "MainMenuScene")
        self.assertEqual(dialog_ids(game), ["MainMenuScene/no_word_message"])
        game.tap(id=next(n["id"] for n in game.tree() if n["id"].startswith("MainMenuScene/no_word_message/")
                         and n["role"] == "button"))
        game.advance(0.5)
        self.assertEqual(dialog_ids(game), [])

        # Final check: nothing booked, the clock still, the program alive.
        game.advance(30)
        after = game.state()
        self.assertEqual(after["word"], "")
        self.assertEqual((after["score"], after["time_used"], after["crystals"]),
                         (0, 0, before["crystals"]))
        self.assertEqual(game.close(), 0)
        # The bases were kept as seeded: the shipped version, no word.
        with sqlite3.connect(os.path.join(ASSETS, "db", "enwords.db")) as shipped:
            version = shipped.execute("SELECT * FROM settings").fetchall()
        with sqlite3.connect(os.path.join(self.data, "enwords.db")) as base:
            self.assertEqual(base.execute("SELECT * FROM settings").fetchall(), version)
            self.assertEqual(base.execute("SELECT COUNT(*) FROM word").fetchone(), (0,))

if __name__ == "__main__":
    run_scripts()
