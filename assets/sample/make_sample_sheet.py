#!/usr/bin/env python3
"""Draws the platform sample's small sheet: make_sample_sheet.py OUT.png OUT.plist TEXTURE_NAME"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "sheet_packer"))
from plist import sheet_plist  # noqa: E402  (the packer's writer, so both sheets read alike)

SCALE = 4  # drawn large and scaled down for smooth edges


def canvas(w, h):
    im = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
    return im, ImageDraw.Draw(im)


def done(im, w, h):
    return im.resize((w, h), Image.LANCZOS)


def star():
    im, d = canvas(64, 64)
    import math
    pts = []
    for i in range(10):
        r = (30 if i % 2 == 0 else 12) * SCALE
        a = math.pi / 2 + i * math.pi / 5
        pts.append((32 * SCALE + r * math.cos(a), 32 * SCALE - r * math.sin(a)))
    d.polygon(pts, fill=(255, 214, 60, 255), outline=(170, 110, 0, 255))
    return done(im, 64, 64)


def planet():
    im, d = canvas(96, 96)
    s = SCALE
    d.ellipse((14 * s, 14 * s, 82 * s, 82 * s), fill=(70, 150, 230, 255), outline=(20, 60, 120, 255), width=3 * s)
    d.ellipse((26 * s, 24 * s, 46 * s, 38 * s), fill=(150, 205, 250, 255))
    d.arc((2 * s, 38 * s, 94 * s, 62 * s), 340, 200, fill=(240, 200, 120, 255), width=4 * s)
    return done(im, 96, 96)


def panel():
    im, d = canvas(48, 48)
    s = SCALE
    d.rounded_rectangle((1 * s, 1 * s, 47 * s, 47 * s), radius=12 * s, fill=(225, 235, 245, 235),
                        outline=(120, 140, 170, 255), width=3 * s)
    return done(im, 48, 48)


def orange_disc():
    im, d = canvas(64, 64)
    s = SCALE
    d.ellipse((2 * s, 2 * s, 62 * s, 62 * s), fill=(255, 114, 0, 255), outline=(190, 80, 0, 255), width=3 * s)
    d.ellipse((14 * s, 12 * s, 30 * s, 26 * s), fill=(255, 190, 130, 255))
    return done(im, 64, 64)


def saucer():
    im, d = canvas(96, 48)
    s = SCALE
    d.ellipse((30 * s, 4 * s, 66 * s, 34 * s), fill=(170, 240, 255, 200), outline=(60, 120, 150, 255), width=2 * s)
    d.ellipse((4 * s, 20 * s, 92 * s, 42 * s), fill=(160, 165, 180, 255), outline=(70, 70, 90, 255), width=2 * s)
    for x in (22, 40, 58, 74):
        d.ellipse(((x - 3) * s, 29 * s, (x + 3) * s, 35 * s), fill=(255, 230, 90, 255))
    return done(im, 96, 48)


FRAMES = [("sample_star.png", star), ("sample_planet.png", planet), ("sample_panel.png", panel),
          ("sample_orange.png", orange_disc), ("sample_saucer.png", saucer)]


def main():
    out_png, out_plist, texture_name = sys.argv[1:4]
    size = (512, 128)
    sheet = Image.new("RGBA", size, (0, 0, 0, 0))
    frames = []
    x = 2
    for name, draw in FRAMES:
        pic = draw()
        sheet.paste(pic, (x, 2))
        w, h = pic.size
        frames.append((name, x, 2, w, h))
        x += w + 2
    sheet.save(out_png)
    with open(out_plist, "w", encoding="utf-8") as f:
        f.write(sheet_plist(frames, texture_name, size))


if __name__ == "__main__":
    main()
