"""Rough screens composed from the frames, to judge the art together.

Placement roughly follows where the scenes put things on the 1536 x 2048
reference screen; the game's own layout is the scenes' business, not this file's.
"""
import math

from PIL import Image, ImageChops

NAVY = (0, 9, 37, 255)
PANEL = (0, 211, 239)


def tint(pic, colour):
    r, g, b, a = pic.convert("RGBA").split()
    layer = Image.new("RGB", pic.size, colour)
    rgb = ImageChops.multiply(Image.merge("RGB", (r, g, b)), layer)
    rgb.putalpha(a)
    return rgb


def nine_patch(pic, w, h, fx, fy):
    """Stretches only the middle row and column, like the game's nine-patch sprites."""
    pw, ph = pic.size
    cx, cy = round(pw * fx), round(ph * fy)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs = [(0, cx, 0, cx), (cx, pw - cx, cx, w - cx), (pw - cx, pw, w - cx, w)]
    ys = [(0, cy, 0, cy), (cy, ph - cy, cy, h - cy), (ph - cy, ph, h - cy, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 > dx0 and dy1 > dy0 and sx1 > sx0 and sy1 > sy0:
                out.paste(pic.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0)), (dx0, dy0))
    return out


class Screen:
    def __init__(self, frames, background):
        self.frames = frames
        self.image = Image.new("RGBA", (1536, 2048), NAVY)
        bg = background.convert("RGBA").resize((1536, 1638))
        self.image.alpha_composite(bg, (0, 205))

    def put(self, pic, cx, cy, width=None, rotate=0):
        if isinstance(pic, str):
            pic = self.frames[pic]
        if width:
            pic = pic.resize((round(width), round(pic.size[1] * width / pic.size[0])), Image.LANCZOS)
        if rotate:
            pic = pic.rotate(-rotate, expand=True, resample=Image.BICUBIC)
        self.image.alpha_composite(pic, (round(cx - pic.size[0] / 2), round(cy - pic.size[1] / 2)))

    def done(self):
        return self.image.resize((768, 1024), Image.LANCZOS).convert("RGB")


def saucer(frames, width):
    """The saucer as the game stacks it: legs hidden, flame, hull, pilot, dome."""
    h = round(width * 0.9)
    box = Image.new("RGBA", (width, round(h * 1.2)), (0, 0, 0, 0))
    top = round(h * 0.2)

    def at(name, fx, fy, fw, fh):
        pic = frames[name].resize((max(1, round(width * fw)), max(1, round(h * fh))), Image.LANCZOS)
        box.alpha_composite(pic, (round(width * fx - pic.size[0] / 2), top + round(h * (1 - fy) - pic.size[1] / 2)))
    at("flame_1.png", 0.5, 0.26 - 0.12, 0.1, 0.24)
    at("ufo.png", 0.5, 0.5, 1, 0.5)
    at("ufo_pilot.png", 0.5, 0.7, 0.21, 0.36)
    at("ufo_cap.png", 0.49, 0.85, 0.6, 0.56)
    return box


def menu(frames, background, title):
    s = Screen(frames, background)
    s.put(title, 768, 330, 1382)
    cx, cy = 768, 1010
    for i, name in enumerate(("green_planet.png", "planet2.png", "planet3.png", "planet4.png", "planet5.png",
                              "earth.png")):
        a = math.radians(i * 60 - 90)
        s.put(name, cx + 430 * math.cos(a), cy + 300 * math.sin(a), 328 * 0.55)
    s.put("play_btn.png", cx, cy, 350)
    s.put("play_sign.png", cx + 0.05 * 350, cy + 0.03 * 350, 175)
    s.put(saucer(frames, 228 * 2), 300, 1480, rotate=-43)
    rocket = Image.new("RGBA", (140, 420), (0, 0, 0, 0))
    rocket.alpha_composite(frames["rocket.png"], (0, 0))
    rocket.alpha_composite(frames["flame_2.png"].resize((48, 120)), (46, 300))
    s.put(rocket, 1240, 1480, 137 * 1.0, rotate=43)
    icons = ("mm_leader.png", "mm_achiev.png", "mm_settings.png", "mm_sound_on.png")
    for i, name in enumerate(icons):
        x = 768 + (i - 1.5) * 260
        s.put(tint(frames["letter_circle.png"], (187, 232, 255)), x, 1760, 154)
        s.put(name, x, 1760, 100)
    return s.done()


def play(frames, background):
    s = Screen(frames, background)
    s.put(tint(frames["ps_top_panel.png"], PANEL), 768, 162)
    s.put(tint(frames["top_panel_small_circle.png"], PANEL), 103, 150, 155)
    s.put("back_btn.png", 100, 150, 78)
    s.put("ccoin.png", 393, 150, 89)
    s.put("crystal_off.png", 700, 150, 86)
    s.put("crystall-big.png", 812, 150, 86)
    s.put(tint(frames["letter_circle.png"], (255, 114, 0)), 1308, 143, 136)
    s.put(tint(frames["letter_circle.png"], (255, 187, 0)), 1308, 143, 122)
    s.put("top_panel_circle.png", 1299, 160, 567)
    s.image.alpha_composite(tint(nine_patch(frames["task_panel.png"], 1271, 991, 1 / 3, 1 / 3), PANEL), (133, 420))
    s.put(tint(frames["levels_bkg.png"], PANEL), 768, 430, 485)
    for row in range(4):
        colour = PANEL if row else (58, 58, 56)
        plate = tint(nine_patch(frames["blue_square.png"], 1017, 128, 0.33, 0.33), colour)
        s.image.alpha_composite(plate, (200, 540 + row * 150))
        s.put("crystall-big.png" if row else "crystal_off.png", 1130, 604 + row * 150, 77)
    for i, sign in enumerate(("btn_open_letter_sign.png", "btn_remove_letters_sign.png", "btn_skip_word_sign.png",
                              "dlg_shop_lenta.png")):
        x = 330 + i * 290
        s.put("btn_bkg.png", x, 1290, 139)
        s.put(tint(frames[sign], (56, 55, 53)), x, 1290, 90)
    for i in range(6):
        colour = (255, 255, 255) if i < 3 else (56, 55, 53)
        s.put(tint(frames["letter_circle.png"], colour), 768 + (i - 2.5) * 170, 1480, 150)
    s.image.paste((74, 74, 72, 255), (0, 1600, 1536, 1960))
    for i in range(14):
        s.put("letter_btn.png", 768 + (i % 7 - 3) * 212, 1690 + (i // 7) * 175, 197)
    return s.done()


def final(frames, background):
    """The arrival: Earth at the bottom, the landed saucer, fireworks at the sides."""
    s = Screen(frames, background)
    s.put("earth.png", 768, 2048 - 123 + 0, 1024 * 1.5)
    s.put("green_planet.png", 1400, 300, 138 * 1.3)
    s.put(tint(frames["top_panel_small_circle.png"], (255, 255, 255)), 130, 170, 200)
    s.put("back_btn.png", 126, 170, 100)
    for name, x, y, w in (("fireworks2.png", 260, 720, 380), ("fireworks3.png", 1290, 620, 330),
                          ("fireworks4.png", 300, 420, 260), ("fireworks2.png", 1240, 900, 220)):
        s.put(name, x, y, w)
    s.put(saucer(frames, 531), 768, 1060)
    s.put("play_btn.png", 1000, 1850, 225)
    s.put("play_sign.png", 1000 + 0.05 * 225, 1850 + 0.03 * 225, 112)
    return s.done()
