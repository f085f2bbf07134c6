"""A whole 100-minute game played to its end: words guessed, extra time
bought in the final phase, the final scene, the score on the leaderboard
and the achievements in the local game services, and a new game after it."""
from play_script import PlayScript, run_scripts
from player import guess_word, next_word, press, through_tutorial

GAME_SECONDS = 6000
FINAL_PHASE = 5699
FIRST_WORD = "starloom_ach_00"  # the service id of the first word's achievement


class WholeGame(PlayScript):
    def test_a_game_to_the_final_scene_and_a_new_one(self):
        game = self.to_menu(self.launch("--language", "en", "--online", "yes"))
        # Signed in to the local game services through the menu's
        # achievements list, closed with the back key.
        press(game, "MainMenuScene/achievements")
        game.wait_for(id="ListOverlay", seconds=5)
        game.back()
        game.advance(0.5)
        self.assertIsNone(game.node("ListOverlay"))
        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        game.advance(1.5)

        # A present for opening every association: crystals for the time.
        for row in (1, 2, 3):
            press(game, "PlayScene/HintDesk/row_%d" % row)
            game.advance(0.5)
        press(game, "PlayScene/AddCrystallsDialog/close_button")
        game.advance(0.5)
        guess_word(game)
        next_word(game)
        self.assertEqual(game.state()["achievements"], [FIRST_WORD])
        guess_word(game)
        next_word(game)
        self.assertEqual(game.state()["score"], 2)
        self.assertGreaterEqual(game.state()["crystals"], 40)

        # The final phase offers extra time, once; the first offers come
        # with their explanation in front.
        game.advance(FINAL_PHASE + 1 - game.state()["time_used"])
        game.wait_for(id="PlayScene/PlayHead/add_time_button", seconds=2)
        if game.node("PlayScene/AddTimeDescriptionDialog/plus_button")["visible"]:
            press(game, "PlayScene/AddTimeDescriptionDialog/plus_button")
        else:
            press(game, "PlayScene/PlayHead/add_time_button")
        game.advance(0.3)
        before = game.state()
        press(game, "PlayScene/AddTimeDialog/row_0")
        game.advance(0.5)
        bought = game.state()
        self.assertEqual(bought["crystals"], before["crystals"] - 40)
        self.assertAlmostEqual(bought["time_used"], before["time_used"] + 0.5 - 60, delta=0.2)
        self.assertFalse(game.node("PlayScene/PlayHead/add_time_button")["visible"])

        # The clock runs out on the word in play; 2 s later the final scene.
        left = GAME_SECONDS - bought["time_used"]
        self.assertGreater(game.wait_for(engine="finished", seconds=left + 1)["waited"], left - 1)
        game.wait_for(scene="FinalScene", seconds=3)
        self.require_screen(game, "FinalScene")
        state = game.state()
        self.assertEqual((state["engine"], state["score"]), ("finished", 2))
        self.assertAlmostEqual(state["time_used"], GAME_SECONDS, delta=0.2)  # the frame that reached it

        # Final check: the local game services hold the score on this
        # language's board and the achievements unlocked on the way.
        self.assertIn(2, [score for _, score in state["leaderboard"]["leaderboard_en"]])
        self.assertEqual(state["leaderboard"]["leaderboard_ru"], [])
        self.assertIn(FIRST_WORD, state["achievements"])

        # The menu's play button leads back here until a new game starts.
        game.back()
        game.wait_for(scene="MainMenuScene", seconds=2)
        press(game, "MainMenuScene/play")
        game.wait_for(scene="FinalScene", seconds=2)

        # A new game from the final scene's play button, once the story
        # has shown it.
        game.wait_for(id="FinalScene/play", seconds=30)
        press(game, "FinalScene/play")
        game.wait_for(scene="PlayScene", seconds=2)
        state = game.state()
        self.assertEqual((state["engine"], state["score"], state["time_used"]), ("word", 0, 0))
        self.assertEqual(game.state()["history"], [0, 1])


if __name__ == "__main__":
    run_scripts()
