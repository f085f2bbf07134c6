"""Bonuses bought with the cryptocoins a game mines (30 s of play a coin,
never seeded) and switched on and off, each colour design seen, and a
language switch and back with each language's game kept."""
import hashlib

from play_script import PlayScript, run_scripts
from player import answer_dialog, guess_word, open_dialog, press, through_tutorial

CELL = "GiftScene/panel/cell_%d"
CLOCK, DESIGNS = 9, (1, 2, 3, 4)
PRICES = {CLOCK: 15, 1: 30, 2: 30, 3: 30, 4: 30}


class Bonuses(PlayScript):
    def to_play(self, game):
        press(game, "MainMenuScene/play")
        game.wait_for(scene="PlayScene", seconds=2)
        game.advance(1.5)

    def to_menu_from_play(self, game):
        press(game, "PlayScene/PlayHead/back_button")
        game.wait_for(scene="MainMenuScene", seconds=2)

    def to_bonuses(self, game):
        press(game, "MainMenuScene/Rocket")
        game.wait_for(scene="GiftScene", seconds=2)
        self.require_screen(game, "GiftScene")
        game.advance(3)  # the cells fade in

    def menu_picture(self, game, name):
        """From the bonus screen back to the menu, built afresh, 2 s in: the
        same picture every time in one design (the orbits and flames start
        anew with the screen)."""
        game.back()
        game.wait_for(scene="MainMenuScene", seconds=2)
        game.advance(2)
        path = "%s/menu-%s.png" % (self.out, name)
        game.screenshot(path)
        with open(path, "rb") as f:
            return hashlib.sha1(f.read()).hexdigest()

    def buy(self, game, cell):
        coins = game.state()["coins"]
        press(game, CELL % cell)
        game.advance(0.5)
        answer_dialog(game)  # yes
        self.assertEqual(game.state()["coins"], coins - PRICES[cell])
        return answer_dialog(game)  # OK on what it did

    def test_bonuses_bought_switched_and_each_design_seen(self):
        game = self.to_menu(self.launch("--language", "en"))
        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        # Mining: a coin each 30 s with a word in play, 150 in all.
        game.advance(30 * (sum(PRICES.values()) - game.state()["coins"]) + 5)
        self.assertGreaterEqual(game.state()["coins"], sum(PRICES.values()))
        self.assertEqual(game.state()["engine"], "word")
        self.assertFalse(game.node("PlayScene/PlayHead/wall_clock")["visible"])
        self.to_menu_from_play(game)

        # The clock: bought (switched on), seen on the play screen, then
        # switched off and on again by single taps.
        self.to_bonuses(game)
        self.assertIn("clock", self.buy(game, CLOCK))
        for shown in (True, False):
            game.back()
            game.wait_for(scene="MainMenuScene", seconds=2)
            self.to_play(game)
            self.assertEqual(game.node("PlayScene/PlayHead/wall_clock")["visible"], shown)
            self.to_menu_from_play(game)
            self.to_bonuses(game)
            coins = game.state()["coins"]
            press(game, CELL % CLOCK)
            game.advance(0.5)
            self.assertIn("removed" if shown else "added", answer_dialog(game))
            self.assertEqual(game.state()["coins"], coins)

        # Each design bought in turn; its message rebuilds the screen in it.
        pictures = {"default": self.menu_picture(game, "default")}
        self.to_bonuses(game)
        self.assertEqual(self.menu_picture(game, "default-again"), pictures["default"], "the pictures are steady")
        for cell in DESIGNS:
            self.to_bonuses(game)
            self.buy(game, cell)
            game.wait_for(scene="GiftScene", seconds=2)
            self.assertIsNone(open_dialog(game))
            pictures[cell] = self.menu_picture(game, "design-%d" % cell)
        # Final check: five designs, five different menus; the switched-on
        # design tapped again brings the default one back.
        self.assertEqual(len(set(pictures.values())), 5, pictures)
        self.to_bonuses(game)
        press(game, CELL % DESIGNS[-1])
        game.advance(0.5)
        answer_dialog(game)
        self.assertEqual(self.menu_picture(game, "default-back"), pictures["default"])

    def test_a_language_switch_and_back_keeps_each_game(self):
        game = self.to_menu(self.launch("--language", "en"))
        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        guess_word(game)
        english = game.state()
        self.to_menu_from_play(game)

        russian = self.switch_language(game, "ru")
        self.assertEqual(russian["engine"], "no game")
        through_tutorial(game)
        game.advance(20)
        russian = game.state()
        self.assertEqual((russian["language"], russian["score"]), ("ru", 0))
        self.to_menu_from_play(game)

        # Final check: each language finds its own game where it was left;
        # the crystals are shared.
        for language, before in (("en", english), ("ru", russian)):
            after = self.switch_language(game, language)
            self.assertEqual((after["language"], after["engine"], after["word"], after["score"]),
                             (language, before["engine"], before["word"], before["score"]))
            self.assertLessEqual(abs(after["time_used"] - before["time_used"]), 1)
            self.assertEqual(after["crystals"], english["crystals"])

    def switch_language(self, game, language):
        """Settings, the language list, `language`, back to the menu."""
        press(game, "MainMenuScene/settings")
        game.wait_for(scene="SettingsScene", seconds=2)
        self.require_screen(game, "SettingsScene")
        press(game, "SettingsScene/SettingsDialog/language")
        game.advance(0.5)
        row = next(n["id"] for n in game.tree() if n["id"].endswith("/LanguageSelector/" + language))
        press(game, row)
        game.advance(0.5)
        game.back()
        game.wait_for(scene="MainMenuScene", seconds=2)
        return game.state()


if __name__ == "__main__":
    run_scripts()
