"""The two game titles: light, nearly neutral lettering with a grey edge, so
they read on the navy menu and take the deep design colour in the about box."""
from PIL import ImageFont

from catalogue import frame
from svg import el, g, round_star
from style import WHITE, flat

FONT_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
WIDTH, HEIGHT = 1384, 226


def fitted_size(text, width, height):
    """Largest font size whose lettering fits the box; measured, so the SVG needs no guessing."""
    size = height
    while size > 10:
        font = ImageFont.truetype(FONT_FILE, size)
        left, top, right, bottom = font.getbbox(text, anchor="ls")
        if right - left <= width and bottom - top <= height:
            return size, (left + right) / 2, (top + bottom) / 2
        size -= 2
    return size, 0, 0


def title(doc, text):
    size, mid_x, mid_y = fitted_size(text, WIDTH - 120, HEIGHT - 44)
    x, y = WIDTH / 2 - mid_x, HEIGHT / 2 - mid_y + 4
    fill = doc.linear([(0, WHITE), (0.55, (250, 246, 232)), (1, (236, 214, 160))], 0, y - size * 0.8, 0, y)

    def letters(**paint):
        return el("text", [text], x=round(x, 1), y=round(y, 1), font_family="Comfortaa", font_weight="bold",
                  font_size=size, **paint)
    doc.add(letters(fill=(40, 40, 48), fill_opacity=0.45, stroke=(40, 40, 48), stroke_opacity=0.45,
                    stroke_width=18, stroke_linejoin="round", transform="translate(5,8)"),
            letters(fill="none", stroke=(112, 112, 120), stroke_width=14, stroke_linejoin="round"),
            letters(fill=fill),
            g([flat(round_star(34, 48, 26, 7, 4), WHITE), flat(round_star(WIDTH - 30, HEIGHT - 44, 20, 6, 4), WHITE,
                                                                 opacity=0.85)]))


@frame("en_title.png", WIDTH, HEIGHT, "highres_1")
def en_title(doc):
    title(doc, "Starloom")


@frame("ru_title.png", WIDTH, HEIGHT, "highres_1")
def ru_title(doc):
    title(doc, "Звездолик")
