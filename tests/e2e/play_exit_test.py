"""The way out: the back key walks the history back to the root, closes an
open dialog before it leaves anything, and at the root shows the exit screen,
after which the program ends with status 0."""
from play_script import PlayScript, run_scripts


class ExitPath(PlayScript):
    def test_back_from_a_screen_and_from_the_root_ends_with_status_zero(self):
        game = self.to_menu(self.launch())
        self.open_screen(game, "MainMenuScene/settings", "SettingsScene")
        self.assertEqual(game.state()["history"], [0, 2])

        game.back()
        game.wait_for(scene="MainMenuScene", seconds=2)
        self.assertEqual(game.state()["history"], [0])

        game.back()
        state = game.state()
        self.assertEqual((state["scene_name"], state["history"]), ("OtherGamesScene", []))
        self.require_screen(game, "OtherGamesScene")
        self.assertTrue(game.advance(3).get("ended"))
        # Final check: the orderly exit's status.
        self.assertEqual(game.process.wait(30), 0)

    def test_back_closes_the_consent_question_first(self):
        game = self.to_menu(self.launch(options=("--consent", "3")))
        dialogs = [n["id"] for n in game.tree() if n["role"] == "dialog"]
        self.assertEqual(len(dialogs), 1, "the consent question is asked on a first start")

        game.back()
        self.assertEqual([n for n in game.tree() if n["role"] == "dialog"], [])
        self.assertEqual(game.state()["scene_name"], "MainMenuScene")

        game.back()
        self.assertEqual(game.state()["scene_name"], "OtherGamesScene")
        game.advance(3)
        # Final check: the orderly exit's status.
        self.assertEqual(game.process.wait(30), 0)


if __name__ == "__main__":
    run_scripts()
