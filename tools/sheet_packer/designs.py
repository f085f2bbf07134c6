"""The pictures that follow the colour design, shown in all five designs.

The recolouring is the game's hue shader: a rotation about the grey axis by
`hue` radians, then a brightness factor `coeff`.
"""
import math

from contact import grid

DESIGNS = [("violet", 4.3, 0.8), ("pink", 5.6, 0.8), ("green", 1.8, 0.6), ("blue", 3.06, 0.7),
           ("default", 0.0, 1.0)]
FOLLOWERS = ["letter_btn.png", "btn_bkg.png", "btn_bkg2.png", "yellow_border.png", "gift_layout.png",
             "mm_leader.png", "mm_achiev.png", "mm_settings.png", "mm_sound_on.png", "mm_sound_off.png",
             "mm_music.png", "info.png", "games.png"]


def hue_shift(pic, hue, coeff):
    c, s = math.cos(hue), math.sin(hue)
    d = (1 + 2 * c) / 3
    p = (1 - c) / 3 + s / math.sqrt(3)
    q = (1 - c) / 3 - s / math.sqrt(3)
    rows = ((d, q, p), (p, d, q), (q, p, d))  # red, green, blue out of (r, g, b)
    matrix = tuple(v for row in rows for v in (coeff * row[0], coeff * row[1], coeff * row[2], 0))
    rgba = pic.convert("RGBA")
    shifted = rgba.convert("RGB").convert("RGB", matrix)
    shifted.putalpha(rgba.getchannel("A"))
    return shifted


def design_sheet(frames):
    """frames: {name: PIL image}. One row per picture, one column per design."""
    items = []
    for name in FOLLOWERS:
        for design, hue, coeff in DESIGNS:
            items.append((f"{name}\n{design}", hue_shift(frames[name], hue, coeff)))
    return grid(items, 160, len(DESIGNS), 11)
