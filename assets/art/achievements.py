"""The 24 achievement badges: one round frame, a subject, and rank stars.

The first twelve go to achievements_0, the rest to achievements_1.
"""
import math

from catalogue import frame
from svg import g, circle, ellipse, rrect, poly, round_star
from style import (GOLD, WHITE, ALIEN, ORANGE, body, flat, stroke, dark, label)
from characters import alien_head
from gifts import stopwatch, bolt, kosmoguard_emblem
from objects import gem, GEM_LIGHT, GEM_MID, GEM_VIOLET, GEM_DEEP

FIELD = (44, 86, 170)
RIBBON = (214, 48, 60)
GEM_COLOURS = [GEM_LIGHT, WHITE, (230, 250, 255), (170, 240, 255), GEM_MID, GEM_VIOLET, GEM_MID, GEM_DEEP]


def badge(doc, subject, stars=0, field=FIELD):
    parts = [body(doc, circle(150, 150, 140), GOLD, depth=(8, 8), gloss=(82, 66, 26, 12, -40)),
             body(doc, circle(150, 150, 112), field, depth=(-8, -8), outline=4, rim=4),
             g(subject)]
    if stars:
        parts.append(body(doc, "M40,226 Q150,268 260,226 L270,262 Q150,304 30,262 Z", RIBBON, depth=(0, 4)))
        for i in range(stars):
            step = i - (stars - 1) / 2
            # the stars follow the ribbon's curve: the middle one sits lowest
            parts.append(body(doc, round_star(150 + step * 40, 256 - abs(step) * 1.8, 17, 8), GOLD,
                              depth=(2, 2), outline=3))
    doc.add(parts)


def number(text, x=150, y=170, size=110, colour=WHITE):
    return label(x, y, text, size, color=colour, family="DejaVu Sans",
                 stroke=(20, 30, 80), stroke_width=5, paint_order="stroke")


def crossed_gem(doc):
    return [gem(GEM_COLOURS, 0.26, 168, 92),
            stroke("M176,108 L258,184", (230, 40, 40), 12), stroke("M258,108 L176,184", (230, 40, 40), 12)]


def wings(doc, cx, cy):
    out = []
    for s in (-1, 1):
        d = (f"M{cx + s * 50},{cy - 20} C{cx + s * 110},{cy - 60} {cx + s * 120},{cy - 20} {cx + s * 104},{cy} "
             f"C{cx + s * 110},{cy + 10} {cx + s * 90},{cy + 30} {cx + s * 50},{cy + 20} Z")
        out.append(body(doc, d, (240, 244, 255), depth=(3, 3)))
    return out


def orbit_medal(doc, text):
    return [stroke(ellipse(150, 150, 96, 34), (150, 220, 255), 6, transform="rotate(-25,150,150)"),
            body(doc, circle(150, 150, 56), ORANGE, depth=(6, 6), gloss=(130, 124, 10, 5, -30)),
            number(text, 150, 184, 96),
            body(doc, circle(232, 112, 12), (150, 220, 255), depth=(2, 2), outline=3)]


def mortarboard(doc, text, colour):
    return [body(doc, poly([(150, 60), (262, 104), (150, 148), (38, 104)]), colour, depth=(0, 6)),
            body(doc, "M92,126 V170 C120,190 180,190 208,170 V126 L150,148 Z", dark(colour, 0.2), depth=(4, 0)),
            stroke("M150,104 L240,128 V176", GOLD, 6), body(doc, circle(240, 182, 10), GOLD, depth=(2, 2), outline=3),
            number(text, 150, 240, 70)]


def ach(name, index):
    sheet = "achievements_0" if index < 12 else "achievements_1"
    return frame(f"ach_{name}.png", 300, 300, sheet)


@ach("humanoid", 0)
def humanoid(doc):
    badge(doc, [alien_head(doc, 128, 168, 0.9),
                body(doc, "M176,62 H254 Q266,62 266,74 V112 Q266,124 254,124 H208 L192,142 L194,124 H176 "
                          "Q164,124 164,112 V74 Q164,62 176,62 Z", WHITE, depth=(3, 3)),
                *[flat(circle(x, 93, 8), (44, 86, 170)) for x in (193, 215, 237)]])


@ach("pilot", 1)
def pilot(doc):
    helmet = "M70,170 C70,90 230,90 230,170 V196 H70 Z"
    badge(doc, [body(doc, helmet, (240, 242, 250), depth=(8, 8), gloss=(110, 116, 16, 8, -30)),
                body(doc, rrect(92, 136, 116, 48, 24), (60, 200, 240), depth=(4, 4), rim=3),
                stroke("M150,92 V74", RIBBON, 10)], stars=3)


@ach("navigator", 2)
def navigator(doc):
    badge(doc, [stroke(circle(150, 142, 70), (150, 220, 255), 6),
                body(doc, round_star(150, 142, 70, 16, 4), (240, 244, 255), depth=(4, 4)),
                body(doc, poly([(150, 72), (164, 142), (136, 142)]), RIBBON, depth=(2, 2), outline=3),
                flat(circle(150, 142, 9), GOLD)], stars=4)


@ach("commander", 3)
def commander(doc):
    badge(doc, [body(doc, "M60,134 C60,84 240,84 240,134 L222,160 H78 Z", (30, 40, 80), depth=(6, 6)),
                body(doc, rrect(78, 152, 144, 30, 10), (20, 26, 50), depth=(0, 4)),
                body(doc, "M70,178 C110,210 190,210 230,178 L236,196 C190,226 110,226 64,196 Z", (20, 26, 50),
                     depth=(0, 3)),
                body(doc, round_star(150, 122, 26, 12), GOLD, depth=(3, 3))], stars=5)


@ach("ace", 4)
def ace(doc):
    badge(doc, wings(doc, 150, 150) + [stopwatch(doc, 150, 158, 62), number("5", 150, 190, 84, (40, 60, 120))])


@ach("egghead", 5)
def egghead(doc):
    badge(doc, [body(doc, ellipse(150, 96, 74, 48), (255, 170, 200), depth=(5, 5)),
                stroke("M112,92 Q130,70 150,92 Q170,70 188,92 M120,110 Q150,96 180,110", dark((255, 170, 200), 0.3), 4),
                alien_head(doc, 150, 178, 0.85),
                stroke(circle(128, 178, 20), (30, 30, 40), 6), stroke(circle(172, 178, 20), (30, 30, 40), 6),
                stroke("M148,178 H152", (30, 30, 40), 6)])


@ach("rambler", 6)
def rambler(doc):
    pack = (220, 120, 50)
    prints = [flat(ellipse(x, y, 9, 14), (200, 230, 255), transform=f"rotate(20,{x},{y})")
              for x, y in ((70, 222), (98, 204), (206, 110), (232, 88))]
    badge(doc, prints + [body(doc, rrect(100, 76, 100, 140, 30), pack, depth=(6, 6), gloss=(124, 96, 10, 6, -20)),
                         body(doc, rrect(116, 140, 68, 56, 14), dark(pack, 0.15), depth=(3, 3), outline=3),
                         stroke("M122,80 C122,56 178,56 178,80", dark(pack, 0.5), 8)])


@ach("lord", 7)
def lord(doc):
    rays = [stroke(f"M{150 + 60 * math.cos(a):.1f},{176 + 60 * math.sin(a):.1f} "
                   f"L{150 + 86 * math.cos(a):.1f},{176 + 86 * math.sin(a):.1f}", (255, 214, 80), 8)
            for a in [math.pi * (1 + i / 8) for i in range(9)]]
    badge(doc, rays + [body(doc, circle(150, 190, 50), (255, 196, 40), depth=(5, 5)),
                       body(doc, poly([(90, 140), (100, 70), (126, 106), (150, 60), (174, 106), (200, 70), (210, 140)]),
                            GOLD, depth=(5, 5), gloss=(110, 100, 6, 12, 10)),
                       flat(circle(150, 118, 9), RIBBON)])


@ach("admiral", 8)
def admiral(doc):
    badge(doc, [body(doc, "M44,176 C70,96 230,96 256,176 C200,160 100,160 44,176 Z", (30, 40, 80), depth=(6, 6)),
                stroke("M60,170 C110,150 190,150 240,170", GOLD, 6),
                body(doc, round_star(150, 128, 28, 12), GOLD, depth=(3, 3)),
                stroke("M150,186 V236 M128,208 H172 M122,226 Q150,250 178,226", (240, 244, 255), 8)])


@ach("round5", 9)
def round5(doc):
    badge(doc, orbit_medal(doc, "5"))


@ach("10nohints", 10)
def ten_no_hints(doc):
    badge(doc, [number("10", 104, 186, 90)] + crossed_gem(doc))


@ach("kosmoguard", 11)
def kosmoguard(doc):
    badge(doc, [kosmoguard_emblem(doc, 150, 146, 0.72)])


@ach("major", 12)
def major(doc):
    badge(doc, [body(doc, "M96,60 H204 V200 L150,226 L96,200 Z", (30, 40, 80), depth=(5, 5)),
                stroke("M96,84 H204", GOLD, 8),
                body(doc, round_star(150, 118, 20, 9), GOLD, depth=(2, 2), outline=3),
                body(doc, round_star(150, 170, 20, 9), GOLD, depth=(2, 2), outline=3)], stars=2)


@ach("sergant", 13)
def sergant(doc):
    chevrons = [body(doc, poly([(80, y), (150, y + 40), (220, y), (220, y + 26), (150, y + 66), (80, y + 26)]),
                     GOLD, depth=(3, 3)) for y in (70, 116, 162)]
    badge(doc, chevrons, stars=1)


@ach("lingvist", 14)
def lingvist(doc):
    page = (250, 248, 240)
    badge(doc, [body(doc, "M150,150 C120,130 80,130 54,142 V222 C80,210 120,210 150,230 Z", page, depth=(4, 4)),
                body(doc, "M150,150 C180,130 220,130 246,142 V222 C220,210 180,210 150,230 Z", page, depth=(4, 4)),
                label(100, 112, "A", 44, color=GOLD, family="DejaVu Sans", stroke=(90, 60, 0), stroke_width=2),
                label(150, 86, "Я", 44, color=(150, 220, 255), family="DejaVu Sans", stroke=(20, 60, 100),
                      stroke_width=2),
                label(204, 116, "W", 40, color=(255, 160, 180), family="DejaVu Sans", stroke=(100, 30, 50),
                      stroke_width=2)])


@ach("znatok", 15)
def znatok(doc):
    badge(doc, mortarboard(doc, "5", (40, 44, 70)))


@ach("mega_znatok", 16)
def mega_znatok(doc):
    badge(doc, mortarboard(doc, "10", (230, 170, 20)))


@ach("funny_week", 17)
def funny_week(doc):
    ticks = []
    for i in range(7):
        x, y = 92 + (i % 4) * 38, 140 + (i // 4) * 40
        ticks.append(stroke(f"M{x - 10},{y} L{x - 2},{y + 9} L{x + 12},{y - 10}", (40, 170, 90), 7))
    badge(doc, [body(doc, rrect(66, 90, 168, 128, 16), WHITE, depth=(5, 5)),
                body(doc, rrect(66, 90, 168, 34, 12), RIBBON, depth=(0, 3)),
                body(doc, "M60,220 H240 L226,240 L240,260 H60 L74,240 Z", (255, 196, 40), depth=(0, 4))] + ticks)


@ach("traveler", 18)
def traveler(doc):
    case = (150, 90, 60)
    badge(doc, [stroke("M124,96 V80 H176 V96", dark(case, 0.4), 9),
                body(doc, rrect(70, 96, 160, 116, 20), case, depth=(6, 6), gloss=(96, 110, 14, 5, -10)),
                body(doc, circle(116, 150, 24), (92, 196, 88), depth=(3, 3), outline=3),
                body(doc, circle(182, 164, 20), (220, 166, 78), depth=(3, 3), outline=3),
                stroke(ellipse(182, 164, 32, 8), (250, 230, 180), 4, transform="rotate(-16,182,164)")])


@ach("researcher", 19)
def researcher(doc):
    badge(doc, [body(doc, poly([(60, 96), (120, 80), (180, 96), (240, 80), (240, 196), (180, 212), (120, 196),
                                (60, 212)]), (240, 226, 180), depth=(4, 4)),
                stroke("M80,180 Q120,120 160,150 T224,110", RIBBON, 4, stroke_dasharray="10 8"),
                stroke("M184,176 L236,228", (90, 60, 40), 16),
                body(doc, circle(160, 150, 42), (180, 230, 255), depth=(4, 4), rim=3),
                stroke(circle(160, 150, 42), (60, 64, 90), 10)])


@ach("super_ace", 20)
def super_ace(doc):
    badge(doc, wings(doc, 150, 150) + [stopwatch(doc, 150, 158, 62), number("3", 150, 190, 84, (40, 60, 120)),
                                        bolt(doc, 190, 60, 0.55)])


@ach("round1", 21)
def round1(doc):
    badge(doc, orbit_medal(doc, "1"))


@ach("5nohints", 22)
def five_no_hints(doc):
    badge(doc, [number("5", 112, 190, 110)] + crossed_gem(doc))


@ach("volunteer", 23)
def volunteer(doc):
    arm = "M126,262 C128,226 132,200 136,184 L170,184 C172,204 176,230 180,262 Z"
    palm = "M118,190 C112,168 120,150 134,146 L176,146 C190,150 194,170 186,192 C178,206 128,206 118,190 Z"
    fingers = [body(doc, rrect(x, 118, 16, 40, 8), ALIEN, depth=(2, 2), outline=3) for x in (122, 140, 158)]
    badge(doc, [body(doc, arm, (40, 170, 210), depth=(4, 0)),
                body(doc, rrect(88, 60, 124, 82, 10), WHITE, depth=(4, 4), edge=(90, 100, 140)),
                stroke("M92,66 L150,110 L208,66", (150, 160, 190), 5),
                flat(circle(188, 124, 10), RIBBON),
                *fingers,
                body(doc, palm, ALIEN, depth=(4, 4)),
                body(doc, "M118,176 C100,170 98,150 110,146 C118,150 124,160 128,170 Z", ALIEN, depth=(2, 2),
                     outline=3)])
