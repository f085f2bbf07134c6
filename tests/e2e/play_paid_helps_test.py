"""Every paid help bought as a player buys it: the present for a stuck,
poor player, a letter opened, the unused letters removed, a word skipped,
and the helps refused once the crystals run out. Then a rewarded video,
after which the game is where it was (clock, coins, associations, the
blitz countdown), 15 crystals richer."""
from play_script import PlayScript, run_scripts
from player import answer_dialog, press, snapshot, through_tutorial

DESK = "PlayScene/HintDesk/"
BLITZ, BLITZ_STEP = 11, 15  # the bonus and its seconds per association
SKIP_FLIGHT = 2.5  # the hint desk flies out with the skipped word and back in


def visible(game, node_id):
    node = game.node(node_id)
    return bool(node and node["visible"])


class PaidHelps(PlayScript):
    def start(self, *extra):
        game = self.to_menu(self.launch("--language", "en", *extra))
        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        game.advance(1.5)  # the hint desk in place
        return game

    def open_associations(self, game):
        for row in (1, 2, 3):
            press(game, DESK + "row_%d" % row)
            game.advance(0.5)
        self.assertTrue(all(game.state()["associations"]))

    def confirm(self, game, button, dialog):
        """A help's button, then "yes" on its confirmation."""
        press(game, DESK + button)
        game.advance(0.3)
        press(game, "PlayScene/%s/yes" % dialog)
        game.advance(0.5)

    def test_each_help_charges_its_price_and_does_its_work(self):
        game = self.start()
        # Without crystals the helps are not offered at all.
        press(game, DESK + "open_letter_button")
        game.advance(0.3)
        self.assertFalse(visible(game, "PlayScene/OpenLetterDialog/yes"))

        # The last association opened with 14 crystals or fewer: a present.
        self.open_associations(game)
        self.assertEqual(game.state()["crystals"], 50)
        self.assertTrue(visible(game, "PlayScene/AddCrystallsDialog/close_button"))
        press(game, "PlayScene/AddCrystallsDialog/close_button")
        game.advance(0.5)

        # A letter: the chosen slot gets the word's letter there.
        word = game.state()["word"]
        self.confirm(game, "open_letter_button", "OpenLetterDialog")
        press(game, "PlayScene/SelectedLetters/slot_1")
        game.advance(0.5)
        state = game.state()
        self.assertEqual(state["crystals"], 35)
        self.assertEqual(state["strip"][1]["letter"], word[1])

        # The unused letters: every filler leaves the pad, every letter of
        # the word stays. Down to 5 crystals with every association open,
        # the player gets the second present at once.
        self.confirm(game, "remove_letters_button", "RemoveUnusedDialog")
        pad = game.state()["pad"]
        self.assertEqual(game.state()["crystals"], 5 + 50)
        self.assertEqual([k for k in pad if k["filler"] and k["shown"]], [])
        self.assertEqual(sum(1 for k in pad if not k["filler"] and k["shown"]), len(word) - 1)
        press(game, "PlayScene/AddCrystallsDialog/close_button")
        game.advance(0.5)

        # A skip: the next word, not scored, with a fresh pad and strip.
        self.confirm(game, "skip_word_button", "SkipWordDialog")
        game.advance(SKIP_FLIGHT)
        state = game.state()
        self.assertNotEqual(state["word"], word)
        self.assertEqual((state["crystals"], state["score"], state["engine"]), (50, 0, "word"))
        self.assertTrue(all(slot["letter"] is None for slot in state["strip"]))
        self.assertEqual(sum(1 for k in state["pad"] if k["shown"]), 14)

        # Final check: crystals running out. Skips down to 0; then no help
        # is offered and nothing is charged.
        while game.state()["crystals"] >= 5:
            self.confirm(game, "skip_word_button", "SkipWordDialog")
            game.advance(SKIP_FLIGHT)
        word = game.state()["word"]
        for button in ("open_letter_button", "remove_letters_button", "skip_word_button"):
            press(game, DESK + button)
            game.advance(0.3)
            self.assertEqual([n["id"] for n in game.tree() if n["visible"] and n["id"].endswith("/yes")], [])
        state = game.state()
        self.assertEqual((state["crystals"], state["word"], state["score"]), (0, word, 0))

    def test_a_rewarded_video_pays_and_leaves_the_game_as_it_was(self):
        # With blitz on, associations open by themselves: the first 15 s
        # into the word. The game's first 15 coins buy it.
        game = self.to_menu(self.launch("--language", "en", "--online", "yes"))
        press(game, "MainMenuScene/Rocket")
        game.wait_for(scene="GiftScene", seconds=2)
        self.require_screen(game, "GiftScene")
        game.advance(3)
        press(game, "GiftScene/panel/cell_%d" % BLITZ)
        game.advance(0.5)
        answer_dialog(game)  # yes
        self.assertIn("blitz", answer_dialog(game).lower())  # OK on the message
        game.back()
        game.wait_for(scene="MainMenuScene", seconds=2)
        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        game.advance(3.5)  # the video loads
        press(game, DESK + "video_button")
        game.advance(0.3)
        offer = [n["id"] for n in game.tree() if n["id"].startswith("PlayScene/video_offer/")
                 and n["role"] == "button" and n["visible"]]
        self.assertEqual(len(offer), 2, "yes and no")
        before, clock = snapshot(game)
        press(game, offer[0])
        game.wait_for(id="VideoOverlay", seconds=2)
        for _ in range(600):  # the video's own length, to a tenth of a second
            if game.node("VideoOverlay") is None:
                break
            game.advance(0.1)
        self.assertIsNone(game.node("VideoOverlay"))
        game.advance(0.1)  # the reward is paid in the frame after

        # Final check: the same word, pad, strip, associations, coins and
        # clock; the crystals 15 more.
        after, clock_after = snapshot(game)
        self.assertEqual(after["crystals"], before["crystals"] + 15)
        after["crystals"] = before["crystals"]
        self.assertEqual(after, before)
        self.assertAlmostEqual(clock_after, clock, delta=0.2)
        # The blitz countdown held still too: the first association opens
        # at 15 s of the word's clock, neither sooner nor later.
        game.advance(BLITZ_STEP - 1 - clock_after)
        self.assertEqual(game.state()["associations"], before["associations"])
        game.advance(2)
        self.assertTrue(game.state()["associations"][1])


if __name__ == "__main__":
    run_scripts()
