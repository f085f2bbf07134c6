"""The program killed (SIGKILL) in each state of a game and started again on
the same folder resumes it: the same word, bought letters, fillers,
opened associations, crystals, score and coins, and the clock within a
second (it is stored each whole second). Letters placed on the strip but
not bought are not kept: the strip shows the bought ones only."""
from play_script import PlayScript, run_scripts
from player import guess_word, press, tap_letter, through_tutorial

DESK = "PlayScene/HintDesk/"


def kept(state, placed=()):
    """What a resumed game must show again; `placed`: slots the player
    filled by hand, empty after the restart, their keys back on the pad.
    Between words the pad is put away, and which fillers it shows is moot."""
    strip = [None if i in placed else slot["letter"] for i, slot in enumerate(state["strip"] or [])]
    pad = sorted((key["letter"], key["filler"]) for key in state["pad"] or [])
    removed = sorted(key["letter"] for key in state["pad"] or [] if key["filler"] and not key["shown"])
    same = {key: state[key] for key in ("word", "associations", "crystals", "score", "coins", "language", "engine")}
    if state["engine"] == "between words":
        removed = None
    return dict(same, strip=strip, pad=pad, removed=removed)


class KillAndResume(PlayScript):
    def start(self, *extra):
        game = self.to_menu(self.launch("--language", "en", *extra))
        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        game.advance(1.5)
        return game

    def restart_and_play(self):
        game = self.to_menu(self.kill_and_restart())
        press(game, "MainMenuScene/play")
        game.wait_for(scene="PlayScene", seconds=2)
        return game

    def confirm(self, game, button, dialog):
        press(game, DESK + button)
        game.advance(0.3)
        press(game, "PlayScene/%s/yes" % dialog)
        game.advance(0.5)

    def buy_help(self, game):
        """A present, a letter bought for slot 0, the fillers removed (a
        second present follows at once)."""
        for row in (1, 2, 3):
            press(game, DESK + "row_%d" % row)
            game.advance(0.5)
        press(game, "PlayScene/AddCrystallsDialog/close_button")
        game.advance(0.5)
        self.confirm(game, "open_letter_button", "OpenLetterDialog")
        press(game, "PlayScene/SelectedLetters/slot_0")
        game.advance(0.5)
        self.confirm(game, "remove_letters_button", "RemoveUnusedDialog")
        press(game, "PlayScene/AddCrystallsDialog/close_button")
        game.advance(0.5)

    def assertResumed(self, before, placed=(), clock_delta=1.0):
        game = self.restart_and_play()
        after = game.state()
        self.assertEqual(kept(after), kept(before, placed))
        self.assertLessEqual(abs(after["time_used"] - before["time_used"]), clock_delta)
        return game

    def test_a_word_with_letters_bought_removed_and_placed(self):
        game = self.start()
        self.buy_help(game)
        tap_letter(game, game.state()["word"][1])
        game.advance(12.7)
        before = game.state()
        self.assertEqual(before["strip"][0]["letter"], before["word"][0])
        self.assertTrue(kept(before)["removed"])
        # Final check: all of it back but the letter placed by hand.
        self.assertResumed(before, placed={1})

    def test_between_words(self):
        game = self.start()
        word = guess_word(game)
        game.advance(4)
        before = game.state()
        self.assertEqual((before["engine"], before["score"]), ("between words", 1))
        # Final check: the pause again, the solved word on the strip, the
        # clock standing still until the player goes on.
        game = self.assertResumed(before)
        game.wait_for(id="PlayScene/play_button", seconds=2)
        self.assertEqual("".join(slot["letter"] for slot in game.state()["strip"]), word)
        game.advance(5)
        self.assertEqual(game.state()["time_used"], before["time_used"] // 1)

    def test_with_a_dialog_open(self):
        game = self.start()
        self.buy_help(game)
        game.advance(3.4)
        press(game, DESK + "skip_word_button")
        game.advance(0.3)
        self.assertTrue(game.node("PlayScene/SkipWordDialog/yes")["visible"])
        before = game.state()
        # Final check: the same word, nothing skipped or charged, no dialog.
        game = self.assertResumed(before)
        self.assertFalse(game.node("PlayScene/SkipWordDialog/yes")["visible"])

    def test_during_the_video(self):
        game = self.start("--online", "yes")
        game.advance(2.2)
        press(game, DESK + "video_button")
        game.advance(0.3)
        offer = [n["id"] for n in game.tree() if n["id"].startswith("PlayScene/video_offer/")
                 and n["role"] == "button" and n["visible"]]
        before = game.state()
        press(game, offer[0])
        game.wait_for(id="VideoOverlay", seconds=2)
        game.advance(2)
        self.assertIsNotNone(game.node("VideoOverlay"))
        # Final check: the game as before the video, nothing paid.
        self.assertResumed(before)

    def test_in_the_final_phase(self):
        game = self.start()
        game.advance(5710)
        before = game.state()
        self.assertGreater(before["time_used"], 5699)
        self.assertEqual(before["engine"], "word")
        # Final check: the same word and clock, still in the final phase
        # with the extra-time button offered.
        game = self.assertResumed(before)
        game.wait_for(id="PlayScene/PlayHead/add_time_button", seconds=2)


if __name__ == "__main__":
    run_scripts()
