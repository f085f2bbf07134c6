"""Contact sheets: every frame of a set with its name, and the backgrounds side by side."""
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
NAVY = (0, 9, 37, 255)


def _font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def _checker(w, h, step):
    tile = Image.new("RGBA", (w, h), (14, 24, 58, 255))
    d = ImageDraw.Draw(tile)
    for y in range(0, h, step):
        for x in range((y // step % 2) * step, w, 2 * step):
            d.rectangle((x, y, x + step - 1, y + step - 1), fill=(22, 34, 72, 255))
    return tile


def _fit(pic, box):
    w, h = pic.size
    k = min(1.0, box / w, box / h)
    return pic if k == 1.0 else pic.resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS)


def grid(items, cell, columns, text_size):
    """items: (caption, PIL image). Each picture shrinks to fit its cell, never grows."""
    font = _font(text_size)
    caption_h = text_size * 2 + 6
    rows = (len(items) + columns - 1) // columns
    out = Image.new("RGBA", (columns * (cell + 8) + 8, rows * (cell + caption_h + 8) + 8), NAVY)
    draw = ImageDraw.Draw(out)
    for i, (caption, pic) in enumerate(items):
        x = 8 + (i % columns) * (cell + 8)
        y = 8 + (i // columns) * (cell + caption_h + 8)
        out.paste(_checker(cell, cell, max(8, cell // 16)), (x, y))
        shown = _fit(pic.convert("RGBA"), cell)
        px, py = x + (cell - shown.size[0]) // 2, y + (cell - shown.size[1]) // 2
        out.alpha_composite(shown, (px, py))
        for line_no, line in enumerate(caption.split("\n")[:2]):
            draw.text((x + 2, y + cell + 3 + line_no * (text_size + 2)), line, font=font, fill=(230, 236, 255))
    return out.convert("RGB")


def frame_sheet(frames, cell, text_size):
    """frames: (name, PIL image), shown in name order."""
    items = [(f"{name}\n{pic.size[0]}x{pic.size[1]}", pic) for name, pic in sorted(frames)]
    return grid(items, cell, 8, text_size)


def picture_sheet(pictures):
    return grid([(name, pic) for name, pic in pictures], 384, 4, 16)
