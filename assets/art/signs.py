"""White signs and marks that the game tints with the design's colours.

Faces are white, shading never below about 55 % grey, so a tint shows true.
"""
from catalogue import frame
from svg import circle, rrect, poly, g
from style import WHITE, flat, stroke, label

EDGE = (150, 150, 150)
SOFT = (205, 205, 205)


def white_shape(d, edge=EDGE, width=3, shade=None):
    parts = [flat(d, WHITE, stroke=edge, stroke_width=width, stroke_linejoin="round")]
    if shade:
        parts.append(shade)
    return g(parts)


@frame("back_btn.png", 104, 104, "main_0")
def back_btn(doc):
    arrow = poly([(14, 52), (50, 16), (50, 38), (90, 38), (90, 66), (50, 66), (50, 88)])
    doc.add(white_shape(arrow, width=4),
            flat(poly([(50, 58), (88, 58), (88, 64), (52, 64)]), SOFT))


@frame("krest_bold.png", 96, 96, "main_1")
def krest_bold(doc):
    cross = "M22,22 L74,74 M74,22 L22,74"
    doc.add(stroke(cross, EDGE, 26),
            stroke(cross, WHITE, 20),
            stroke("M30,30 L44,44 M66,30 L60,36", (235, 235, 235), 5, opacity=0.8))


@frame("btn_open_letter_sign.png", 100, 92, "main_1")
def btn_open_letter_sign(doc):
    tile = rrect(10, 20, 60, 64, 12)
    doc.add(white_shape(tile),
            flat(rrect(10, 66, 60, 18, 10), SOFT),
            label(40, 70, "A", 46, color=(150, 150, 150), family="DejaVu Sans"),
            flat("M80,6 Q83,17 94,20 Q83,23 80,34 Q77,23 66,20 Q77,17 80,6 Z", WHITE,
                 stroke=EDGE, stroke_width=2),
            flat("M68,38 Q69.5,43 75,44.5 Q69.5,46 68,51 Q66.5,46 61,44.5 Q66.5,43 68,38 Z", WHITE))


@frame("btn_remove_letters_sign.png", 100, 92, "main_1")
def btn_remove_letters_sign(doc):
    doc.add(white_shape(rrect(8, 52, 30, 32, 7)),
            white_shape(rrect(26, 38, 30, 32, 7), width=2.5),
            stroke("M92,8 L60,54", EDGE, 10), stroke("M92,8 L60,54", WHITE, 6),
            white_shape(poly([(48, 50), (70, 64), (62, 84), (40, 74)])),
            stroke("M46,66 L62,76 M50,60 L66,70", EDGE, 2.5),
            flat(circle(22, 34, 4), WHITE), flat(circle(12, 42, 3), WHITE))


@frame("btn_skip_word_sign.png", 88, 92, "main_1")
def btn_skip_word_sign(doc):
    a = poly([(8, 20), (42, 46), (8, 72)])
    b = poly([(40, 20), (74, 46), (40, 72)])
    doc.add(white_shape(a, width=3.5), white_shape(b, width=3.5),
            stroke("M78,20 V72", EDGE, 12), stroke("M78,20 V72", WHITE, 8))


@frame("dlg_shop_lenta.png", 88, 92, "main_1")
def dlg_shop_lenta(doc):
    film = rrect(6, 12, 76, 68, 10)
    holes = [flat(rrect(x, y, 8, 8, 2), (170, 170, 170)) for x in (12, 68) for y in (20, 34, 48, 62)]
    doc.add(white_shape(film), *holes,
            flat(rrect(24, 18, 40, 56, 4), (226, 226, 226)),
            flat(poly([(36, 32), (56, 46), (36, 60)]), (150, 150, 150)))


@frame("btn_send_hint_sign.png", 180, 90, "main_1")
def btn_send_hint_sign(doc):
    plane = poly([(30, 44), (150, 10), (96, 80), (80, 56)])
    doc.add(stroke("M10,60 H40 M4,74 H30 M20,46 H36", (215, 215, 215), 5),
            white_shape(plane, width=3.5),
            flat(poly([(80, 56), (150, 10), (88, 72)]), SOFT),
            stroke("M80,56 L150,10", EDGE, 2.5))
