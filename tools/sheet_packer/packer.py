"""Packs frames into one texture: shelves, 2 px extruded borders, power-of-two sizes.

Borders at the texture's own edge are not needed (sampling clamps there), so a
1024 px frame still fits a 1024 px texture.
"""
from PIL import Image

EXTRUDE = 2
MAX_SIDE = 2048


def _shelves(sizes, width):
    """Places (w, h) boxes on shelves of the given width; returns positions and the height used."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = [None] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i]
        if w > width:
            return None, None
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        places[i] = (x, y)
        x += w
        shelf = max(shelf, h)
    return places, y + shelf


def layout(sizes):
    """Smallest power-of-two texture (by area, then squarer) holding every box with its border."""
    padded = [(w + 2 * EXTRUDE, h + 2 * EXTRUDE) for w, h in sizes]
    best = None
    side_options = [1 << k for k in range(6, 12)]
    for width in side_options:
        places, used = _shelves(padded, width + 2 * EXTRUDE)
        if places is None:
            continue
        height = next((s for s in side_options if s + 2 * EXTRUDE >= used), None)
        if height is None:
            continue
        key = (width * height, abs(width - height), width)
        if best is None or key < best[0]:
            best = (key, width, height, places)
    if best is None:
        raise RuntimeError("frames do not fit a 2048 x 2048 texture")
    _, width, height, places = best
    return width, height, places


def _extrude(sheet, pic, x, y):
    w, h = pic.size
    for i in range(1, EXTRUDE + 1):
        sheet.paste(pic.crop((0, 0, w, 1)), (x, y - i))
        sheet.paste(pic.crop((0, h - 1, w, h)), (x, y + h - 1 + i))
    strip_l = sheet.crop((x, y - EXTRUDE, x + 1, y + h + EXTRUDE))
    strip_r = sheet.crop((x + w - 1, y - EXTRUDE, x + w, y + h + EXTRUDE))
    for i in range(1, EXTRUDE + 1):
        sheet.paste(strip_l, (x - i, y - EXTRUDE))
        sheet.paste(strip_r, (x + w - 1 + i, y - EXTRUDE))


def pack(pictures):
    """pictures: list of (name, PIL image). Returns (sheet image, [(name, x, y, w, h)])."""
    width, height, places = layout([p.size for _, p in pictures])
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = []
    for (name, pic), (x, y) in zip(pictures, places):
        sheet.paste(pic, (x, y))
        _extrude(sheet, pic, x, y)
        frames.append((name, x, y, pic.size[0], pic.size[1]))
    return sheet, frames
