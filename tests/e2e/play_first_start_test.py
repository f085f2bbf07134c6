"""A new player from the very first start, in each language: the splash,
the consent question answered, the tutorial, and the first words guessed by
tapping the keys that show their letters."""
from play_script import PlayScript, run_scripts
from player import guess_word, next_word, through_tutorial


class FirstStart(PlayScript):
    def play_first_words(self, language, answer):
        game = self.launch("--language", language, options=("--consent", "3"))
        self.assertEqual(game.state()["scene_name"], "SplashScene")
        self.to_menu()
        self.assertEqual(game.state()["language"], language)

        consent = [n["id"] for n in game.tree() if n["id"].endswith("/Dialog_GDPR/" + answer)]
        self.assertEqual(len(consent), 1, "the consent question on a first start")
        game.tap(id=consent[0])
        game.advance(0.5)
        self.assertEqual([n for n in game.tree() if n["role"] == "dialog"], [])

        through_tutorial(game)
        self.require_screen(game, "PlayScene")
        first = game.state()
        self.assertEqual((first["score"], first["crystals"]), (0, 0))
        self.assertEqual(sum(1 for a in first["associations"] if a), 1, "one association open at the start")

        self.assertEqual(guess_word(game), first["word"])
        booked = game.state()
        # The three associations left closed pay a crystal each.
        self.assertEqual((booked["score"], booked["crystals"]), (1, 3))

        next_word(game)
        second = game.state()
        self.assertNotEqual(second["word"], first["word"])
        guess_word(game)
        self.assertEqual(game.state()["score"], 2)

        # Final check: the next start resumes these words without asking
        # for consent again.
        self.assertEqual(game.close(), 0)
        game = self.to_menu(self.launch(options=self.options))
        self.assertEqual([n for n in game.tree() if n["role"] == "dialog"], [])
        state = game.state()
        self.assertEqual((state["score"], state["crystals"], state["language"]), (2, 6, language))

    def test_in_russian(self):
        self.play_first_words("ru", "yes")

    def test_in_english(self):
        self.play_first_words("en", "no")


if __name__ == "__main__":
    run_scripts()
