"""Band icons of the message boxes: round badges that sit on the design colour."""
from catalogue import frame
from svg import circle, rrect
from style import WHITE, body, flat, glow, label


def badge(doc, colour, mark):
    doc.add(glow(doc, 160, 160, 158, WHITE, 0.35),
            body(doc, circle(160, 160, 128), colour, depth=(10, 12), gloss=(110, 96, 30, 15, -35)),
            flat(circle(160, 160, 104), WHITE, opacity=0.18),
            mark)


@frame("error_icon.png", 320, 320, "main_5")
def error_icon(doc):
    badge(doc, (240, 84, 30), [flat(rrect(144, 82, 32, 110, 16), WHITE), flat(circle(160, 226, 19), WHITE)])


@frame("question_icon.png", 320, 320, "main_5")
def question_icon(doc):
    badge(doc, (60, 170, 110), label(160, 222, "?", 180, family="DejaVu Sans"))


@frame("info_icon.png", 320, 320, "main_5")
def info_icon(doc):
    badge(doc, (50, 130, 220), [flat(circle(160, 96, 20), WHITE), flat(rrect(143, 132, 34, 110, 17), WHITE)])
