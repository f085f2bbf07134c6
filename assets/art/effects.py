"""Firework bursts: saturated orange so every random hue rotation stays vivid.
Glows live in the alpha channel and fade out well inside the canvas."""
import math

from catalogue import frame
from svg import el, circle, star
from style import WHITE, AMBER, flat, stroke, glow

HOT = (255, 120, 10)
WARM = (255, 170, 40)


def spark_rays(cx, cy, n, r0, r1, width, colour, opacity=1.0, turn=0.0):
    out = []
    for i in range(n):
        a = math.radians(turn + 360 * i / n)
        out.append(stroke(f"M{cx + r0 * math.cos(a):.1f},{cy + r0 * math.sin(a):.1f} "
                          f"L{cx + r1 * math.cos(a):.1f},{cy + r1 * math.sin(a):.1f}", colour, width, opacity))
    return out


def dots(cx, cy, n, r, size, colour, turn=0.0):
    return [el("circle", cx=cx + r * math.cos(math.radians(turn + 360 * i / n)),
               cy=cy + r * math.sin(math.radians(turn + 360 * i / n)), r=size, fill=colour) for i in range(n)]


@frame("fireworks2.png", 432, 432, "main_5")
def fireworks2(doc):
    c = 216
    doc.add(glow(doc, c, c, 200, HOT, 0.55),
            spark_rays(c, c, 24, 30, 150, 7, HOT, 0.9),
            spark_rays(c, c, 24, 40, 120, 3, WARM, 1.0),
            dots(c, c, 24, 164, 9, WARM),
            dots(c, c, 24, 164, 4, WHITE),
            dots(c, c, 12, 100, 6, AMBER, 7.5),
            glow(doc, c, c, 50, (255, 230, 160), 0.9))


@frame("fireworks3.png", 432, 432, "main_5")
def fireworks3(doc):
    c = 216
    doc.add(glow(doc, c, c, 200, HOT, 0.35),
            stroke(circle(c, c, 150), HOT, 26, opacity=0.35, filter=doc.blur(8)),
            dots(c, c, 36, 150, 8, HOT),
            dots(c, c, 36, 150, 3.5, (255, 230, 170)),
            dots(c, c, 18, 112, 6, WARM, 5),
            dots(c, c, 18, 80, 4, AMBER, 10),
            glow(doc, c, c, 40, (255, 220, 140), 0.8))


@frame("fireworks4.png", 432, 432, "main_5")
def fireworks4(doc):
    c = 216
    doc.add(glow(doc, c, c, 200, HOT, 0.5),
            flat(star(c, c, 190, 30, 8), HOT, opacity=0.45, filter=doc.blur(6)),
            flat(star(c, c, 170, 22, 8), WARM, opacity=0.9),
            flat(star(c, c, 110, 18, 8, -67.5), (255, 210, 110), opacity=0.9),
            dots(c, c, 8, 186, 7, WARM, -90),
            glow(doc, c, c, 60, (255, 240, 200), 1.0),
            flat(circle(c, c, 16), WHITE))
