"""Panels, plates and button bases: the pictures the game tints or hue-shifts.

Tinted ones are white to light grey; hue-shifted ones are orange shaded by
lightness only. Nine-patch frames keep their middle row and column uniform
(concentric strokes instead of gradients), so stretching never smears them.
"""
import math

from catalogue import frame
from svg import el, circle, rrect, ellipse
from style import (ORANGE, WHITE, body, flat, stroke, spot, dark, light, mix, use)


def grey(v):
    return (v, v, v)


@frame("letter_circle.png", 256, 256, "main_0")
def letter_circle(doc):
    # Pure white face: every use multiplies it by its own colour.
    doc.add(flat(circle(128, 128, 124), grey(222)),
            flat(circle(128, 128, 121), WHITE))


@frame("task_panel.png", 192, 192, "main_1")
def task_panel(doc):
    band = rrect(14, 14, 164, 164, 40)
    doc.add(stroke(band, WHITE, 22, opacity=0.55, filter=doc.blur(6)),
            stroke(band, grey(200), 16),
            stroke(band, WHITE, 11),
            stroke(rrect(20, 20, 152, 152, 34), grey(235), 2.5))


@frame("ps_top_panel.png", 1536, 324, "main_0")
def ps_top_panel(doc):
    # Flush with the top and both sides; a calm face and a bevelled lower lip.
    doc.add(flat("M0,0 H1536 V300 H0 Z", grey(176)),
            flat("M0,0 H1536 V290 H0 Z", grey(212)),
            flat("M0,0 H1536 V278 H0 Z", grey(242)),
            flat("M0,262 H1536 V270 H0 Z", grey(226)),
            flat("M0,0 H1536 V10 H0 Z", WHITE),
            flat("M0,300 H1536 V306 H0 Z", grey(150), opacity=0.5))


@frame("ps_top_panel_right.png", 464, 248, "main_0")
def ps_top_panel_right(doc):
    # Silver when shown plain, the panel colour when tinted; round lower-left end.
    def shape(inset):
        return (f"M{inset},0 H464 V{248 - inset} H{130 + inset} "
                f"A{118 - inset},{118 - inset} 0 0,1 {12 + inset},{130} V0 Z")
    doc.add(flat(shape(0), (176, 182, 188)),
            flat(shape(8), (214, 220, 226)),
            flat(shape(16), (240, 245, 248)),
            flat("M16,0 H464 V10 H16 Z", WHITE))


@frame("levels_bkg.png", 488, 146, "main_1")
def levels_bkg(doc):
    doc.add(flat(rrect(4, 22, 370, 102, 51), grey(236)),
            flat(rrect(14, 32, 350, 82, 41), grey(186)),
            flat(rrect(14, 32, 350, 30, 15), grey(200), opacity=0.6),
            flat(circle(407, 73, 69), grey(236)),
            flat(circle(407, 73, 57), grey(170)),
            spot(388, 52, 22, 12, opacity=0.35, rotate=-30))


@frame("blue_square.png", 96, 96, "main_1")
def blue_square(doc):
    # Light azure: exact plate tints and coloured answers when hue-shifted.
    face = (110, 185, 255)
    doc.add(flat(rrect(2, 2, 92, 92, 24), dark(face, 0.22)),
            flat(rrect(4, 4, 88, 88, 22), face),
            flat(rrect(8, 6, 80, 10, 5), light(face, 0.35), opacity=0.7))


def orange_button(doc, w, h, r, lip):
    """Hue-shifted button base: light face, soft inner shade, thin darker edge."""
    edge = dark(ORANGE, 0.35)
    doc.add(flat(rrect(2, 2, w - 4, h - 4, r), edge),
            flat(rrect(5, 5, w - 10, h - 10, r - 3), dark(ORANGE, 0.12)),
            flat(rrect(5, 5, w - 10, h - 10 - lip, r - 3), ORANGE),
            flat(rrect(12, 10, w - 24, (h - lip) * 0.36, (h - lip) * 0.18), light(ORANGE, 0.28), opacity=0.8),
            spot(w * 0.2, h * 0.2, w * 0.07, h * 0.05, opacity=0.7, rotate=-20))


@frame("btn_bkg.png", 144, 132, "main_1")
def btn_bkg(doc):
    orange_button(doc, 144, 132, 34, 12)


@frame("btn_bkg2.png", 384, 240, "main_1")
def btn_bkg2(doc):
    orange_button(doc, 384, 240, 110, 18)


@frame("letter_btn.png", 200, 162, "main_1")
def letter_btn(doc):
    face = mix(ORANGE, WHITE, 0.18)
    doc.add(flat(rrect(3, 3, 194, 156, 34), dark(ORANGE, 0.38)),
            flat(rrect(6, 6, 188, 150, 31), dark(ORANGE, 0.15)),
            flat(rrect(6, 6, 188, 136, 31), face),
            flat(rrect(16, 12, 168, 44, 22), light(face, 0.3), opacity=0.7),
            spot(36, 26, 12, 6, opacity=0.8, rotate=-15))


@frame("yellow_border.png", 160, 160, "main_5")
def yellow_border(doc):
    # Glossy band of the message boxes; concentric so the strips stretch cleanly.
    band = rrect(24, 24, 112, 112, 28)
    doc.add(stroke(band, dark(ORANGE, 0.45), 44),
            stroke(band, dark(ORANGE, 0.12), 39),
            stroke(band, ORANGE, 33),
            stroke(rrect(14, 14, 132, 132, 38), light(ORANGE, 0.5), 7, opacity=0.85),
            stroke(rrect(36, 36, 88, 88, 16), light(ORANGE, 0.2), 3, opacity=0.7))


@frame("top_panel_small_circle.png", 208, 208, "main_0")
def top_panel_small_circle(doc):
    doc.add(body(doc, circle(104, 104, 96), (196, 206, 222), depth=(6, 6), gloss=(72, 62, 26, 14, -35)),
            flat(circle(104, 104, 74), (60, 72, 102)),
            flat(circle(104, 104, 70), (34, 44, 74)),
            flat(circle(98, 98, 62), (44, 56, 90)))


@frame("top_panel_circle.png", 568, 320, "main_0")
def top_panel_circle(doc):
    # Clock bezel; the window is cut out so the clock discs below show through.
    cx, cy, r = 284 + 24, 160 - 7, 70
    outer = rrect(40, 18, 488, 284, 142)
    window = ellipse(cx, cy, r, r)
    sid = doc.shape(outer + " " + window)
    doc.add(use(sid, fill=(178, 188, 206), fill_rule="evenodd"),
            el("path", d=rrect(52, 28, 464, 252, 126) + " " + ellipse(cx, cy, r + 14, r + 14),
               fill=(214, 222, 236), fill_rule="evenodd"),
            stroke(rrect(70, 40, 300, 40, 20), WHITE, 6, opacity=0.5),
            stroke(circle(cx, cy, r + 7), (120, 132, 158), 10),
            stroke(circle(cx, cy, r + 1), (70, 80, 110), 3),
            use(sid, fill="none", stroke=(70, 78, 104), stroke_width=4, fill_rule="evenodd"))
    for i in range(12):
        a = math.radians(i * 30)
        x, y = cx + (r + 22) * math.sin(a), cy - (r + 22) * math.cos(a)
        doc.add(el("circle", cx=x, cy=y, r=4 if i % 3 else 6, fill=(92, 104, 134)))
    doc.add(flat(circle(130, 160, 22), (240, 160, 40)), flat(circle(130, 160, 14), (255, 214, 90)),
            spot(124, 153, 6, 4, opacity=0.8))
