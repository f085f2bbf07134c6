"""What a player does on the play screen, through the driver: spell the
hidden word on the pad by tapping the keys that show its letters, and take
a snapshot of what a game holds to compare before and after."""
import re

KEY = re.compile(r"/AvailableLetters/key_(\d+)$")
SLOT = re.compile(r"/SelectedLetters/slot_(\d+)$")


def same_letter(a, b):
    return a is not None and b is not None and a.casefold() == b.casefold()


def press(game, node_id):
    """Taps `node_id` as a player would: a touch that an achievement notice
    (the game's or the services') takes only closes it: the player taps
    again."""
    for _ in range(3):
        taken_by = game.tap(id=node_id)["taken_by"] or ""
        if "AchievementNotice" not in taken_by and not taken_by.startswith("UnlockBanner"):
            return taken_by
        game.advance(0.1)
    raise AssertionError("notices keep taking the taps on %s" % node_id)


def open_dialog(game):
    """The id of the shown screen's open dialog, or None."""
    return next((n["id"] for n in game.tree() if n["role"] == "dialog" and n["visible"]), None)


def answer_dialog(game, button=0, settle=0.5):
    """Taps the open dialog's `button`-th button (a question's "yes" is the
    first, "no" the second; a message has only "OK"); the dialog's texts."""
    dialog = open_dialog(game)
    assert dialog is not None, "no dialog is open"
    nodes = [n for n in game.tree() if n["id"].startswith(dialog + "/") and n["visible"]]
    texts = " ".join(n["text"] for n in nodes if n["role"] == "label" and n["text"])
    buttons = [n["id"] for n in nodes if n["role"] == "button"]
    press(game, buttons[button])
    game.advance(settle)
    return texts


def pad_key_ids(game):
    """Key number -> the id of its button in the tree."""
    ids = {}
    for node in game.tree():
        found = KEY.search(node["id"])
        if found:
            ids[int(found.group(1))] = node["id"]
    return ids


def slot_ids(game):
    ids = {}
    for node in game.tree():
        found = SLOT.search(node["id"])
        if found:
            ids[int(found.group(1))] = node["id"]
    return ids


def tap_letter(game, letter, ids=None):
    """Taps a key on the pad that shows `letter` and is not used yet; the
    key's number. The pad's keys are read from the state, in pad order."""
    ids = ids or pad_key_ids(game)
    for number, key in enumerate(game.state()["pad"]):
        if key["shown"] and same_letter(key["letter"], letter) and number in ids:
            press(game, ids[number])
            return number
    raise AssertionError("no key on the pad shows %r" % letter)


def spell_word(game, word=None, settle=0.1):
    """Spells `word` (the hidden word by default) into the empty slots of
    the strip, left to right, skipping slots that already hold a letter
    (an opened one). Time passes only `settle` seconds after each tap."""
    state = game.state()
    word = word if word is not None else state["word"]
    ids = pad_key_ids(game)
    for slot, letter in enumerate(word):
        strip = game.state()["strip"]
        if slot < len(strip) and strip[slot]["letter"] is not None:
            continue
        tap_letter(game, letter, ids)
        game.advance(settle)
    return word


def through_tutorial(game):
    """From the menu of a new player: the play button, the tutorial's three
    pages, and the play screen with the first word."""
    game.tap(id="MainMenuScene/play")
    game.wait_for(scene="DemoScene", seconds=2)
    for _ in range(3):
        game.wait_for(id="DemoScene/continue", seconds=12)
        game.tap(id="DemoScene/continue")
    game.wait_for(scene="PlayScene", seconds=2)
    game.wait_for(engine="word", seconds=2)


def guess_word(game):
    """Spells the hidden word and waits until the engine has booked it; the
    word guessed."""
    word = spell_word(game)
    game.wait_for(engine="between words", seconds=3)
    return word


def next_word(game):
    """From the pause between words, the play button to the next word."""
    game.wait_for(id="PlayScene/play_button", seconds=6)
    press(game, "PlayScene/play_button")
    game.wait_for(engine="word", seconds=2)
    game.advance(1.2)  # the hint desk flies in


def snapshot(game):
    """What a resumed game must hold again: the word, the pad, the strip,
    the open associations, crystals, score and coins; the clock apart."""
    state = game.state()
    keys = ("word", "pad", "strip", "associations", "crystals", "score", "coins", "engine", "language")
    return {key: state[key] for key in keys}, state["time_used"]
