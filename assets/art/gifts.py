"""Bonus-scene cells and the pictures of each bonus."""
import math

from catalogue import frame
from svg import g, circle, rrect, poly, round_star
from style import (ORANGE, AMBER, GOLD, WHITE, body, flat, stroke, spot, glow, dark, light, line_of, label)
from objects import gem, GEM_LIGHT, GEM_MID, GEM_VIOLET, GEM_DEEP

BOLT = (255, 214, 40)


def stopwatch(doc, cx, cy, r, face=(244, 248, 255)):
    rim = (70, 110, 200)
    return g([body(doc, rrect(cx - r * 0.18, cy - r * 1.32, r * 0.36, r * 0.3, 6), rim, depth=(2, 2)),
              body(doc, circle(cx, cy, r), rim, depth=(r * 0.08, r * 0.08), gloss=(cx - r * 0.5, cy - r * 0.55,
                                                                                    r * 0.2, r * 0.1, -35)),
              flat(circle(cx, cy, r * 0.8), face),
              *[stroke(f"M{cx + r * 0.66 * math.sin(a):.1f},{cy - r * 0.66 * math.cos(a):.1f} "
                       f"L{cx + r * 0.74 * math.sin(a):.1f},{cy - r * 0.74 * math.cos(a):.1f}", (90, 100, 130), 5)
                for a in [i * math.pi / 6 for i in range(12)]],
              stroke(f"M{cx},{cy} L{cx + r * 0.4:.1f},{cy - r * 0.42:.1f}", (200, 50, 40), 7),
              flat(circle(cx, cy, r * 0.08), (60, 70, 100))])


def bolt(doc, x, y, k, colour=BOLT):
    d = poly([(x + 30 * k, y), (x - 24 * k, y + 86 * k), (x + 6 * k, y + 86 * k), (x - 16 * k, y + 160 * k),
              (x + 52 * k, y + 60 * k), (x + 20 * k, y + 60 * k), (x + 44 * k, y)])
    return body(doc, d, colour, depth=(4 * k, 4 * k), gloss=(x + 24 * k, y + 20 * k, 5 * k, 14 * k, 20))


@frame("gift_blitz.png", 320, 320, "main_4")
def gift_blitz(doc):
    doc.add(stopwatch(doc, 150, 182, 112), bolt(doc, 196, 40, 1.1))


@frame("gift_super_blitz.png", 320, 320, "main_4")
def gift_super_blitz(doc):
    doc.add(stopwatch(doc, 160, 186, 108), bolt(doc, 214, 30, 1.0), bolt(doc, 96, 60, 0.8, (255, 150, 40)))


@frame("gift_nonstop.png", 320, 320, "main_4")
def gift_nonstop(doc):
    loop = ("M160,160 C200,100 290,100 290,160 C290,220 200,220 160,160 C120,100 30,100 30,160 "
            "C30,220 120,220 160,160 Z")
    teal = (30, 190, 160)
    doc.add(g([stroke(loop, line_of(teal), 50), stroke(loop, teal, 40), stroke(loop, light(teal, 0.4), 10, 0.8),
               body(doc, poly([(226, 90), (268, 115), (226, 140)]), light(teal, 0.2), depth=(2, 3)),
               body(doc, poly([(94, 180), (52, 205), (94, 230)]), light(teal, 0.2), depth=(2, 3))],
              transform="translate(160,160) scale(0.92) translate(-160,-160)"))


@frame("gift_autoerase.png", 320, 320, "main_4")
def gift_autoerase(doc):
    red = (226, 56, 48)
    tiles = []
    for i, x in enumerate((24, 86, 148)):
        tiles.append(body(doc, rrect(x, 186, 56, 64, 12), red, depth=(3, 4), gloss=(x + 14, 198, 8, 4, -20)))
        tiles.append(stroke(f"M{x + 16},{218} H{x + 40}", WHITE, 8))
    eraser = poly([(180, 150), (250, 80), (308, 138), (238, 208)])
    # Centred on the canvas: the icon also pulses in dialogs.
    doc.add(g([*tiles,
               body(doc, eraser, (255, 150, 170), depth=(6, 6), gloss=(240, 100, 12, 6, 45)),
               flat(poly([(180, 150), (210, 120), (268, 178), (238, 208)]), (90, 140, 230),
                    stroke=line_of((90, 140, 230)), stroke_width=4),
               stroke("M40,276 Q120,296 220,270", (250, 250, 255), 6, 0.7)], transform="translate(-6,-23)"))


@frame("gift_bkg.png", 216, 216, "main_4")
def gift_bkg(doc):
    face = (58, 96, 170)
    doc.add(body(doc, rrect(8, 8, 200, 200, 36), face, depth=(0, 8), gloss=(50, 30, 26, 8, -10), rim=4),
            stroke(rrect(22, 22, 172, 172, 26), light(face, 0.25), 3, 0.6))


@frame("gift_unavailable.png", 216, 216, "main_4")
def gift_unavailable(doc):
    steel = (200, 206, 220)
    doc.add(flat(rrect(8, 8, 200, 200, 36), (10, 14, 40), opacity=0.55),
            stroke("M78,100 V76 C78,46 138,46 138,76 V100", line_of(steel), 22),
            stroke("M78,100 V76 C78,46 138,46 138,76 V100", steel, 14),
            body(doc, rrect(58, 96, 100, 80, 16), GOLD, depth=(4, 5), gloss=(78, 108, 10, 5, -10)),
            flat(circle(108, 128, 11), dark(GOLD, 0.55)), flat(rrect(103, 130, 10, 26, 4), dark(GOLD, 0.55)))


@frame("gift_shildik.png", 128, 86, "main_4")
def gift_shildik(doc):
    plate = (28, 32, 52)
    doc.add(body(doc, "M20,6 H118 Q124,6 124,12 V74 Q124,80 118,80 H20 L4,43 Z", plate, depth=(0, 4), rim=2),
            flat(circle(22, 43, 6), (120, 130, 170)))


@frame("gift_crystall.png", 192, 192, "main_4")
def gift_crystall(doc):
    # The lower right stays free for the "100" label.
    cols = [GEM_LIGHT, WHITE, (230, 250, 255), (170, 240, 255), GEM_MID, GEM_VIOLET, GEM_MID, GEM_DEEP]
    doc.add(glow(doc, 80, 90, 90, (120, 200, 255), 0.35),
            gem(cols, 0.26, 4, 96), gem(cols, 0.2, 118, 20), gem(cols, 0.36, 24, 4))


@frame("gift_layout.png", 192, 192, "main_4")
def gift_layout(doc):
    # One orange palette; the design's hue turns it into each colour.
    tones = [light(ORANGE, 0.5), AMBER, ORANGE, dark(ORANGE, 0.25), light(ORANGE, 0.25)]
    pal = "M96,20 C150,20 180,56 178,96 C176,130 150,132 132,124 C116,118 104,128 110,146 C116,166 100,176 84,174 " \
          "C40,170 14,136 14,96 C14,52 48,20 96,20 Z"
    blobs = [body(doc, circle(x, y, 15), t, depth=(2, 2), outline=3)
             for (x, y), t in zip(((56, 64), (96, 50), (136, 66), (52, 110), (150, 100)), tones)]
    doc.add(body(doc, pal, (252, 236, 214), depth=(6, 6), edge=dark(ORANGE, 0.55)),
            *blobs,
            stroke("M118,176 L176,118", dark(ORANGE, 0.55), 14), stroke("M118,176 L176,118", ORANGE, 8),
            flat(poly([(170, 112), (188, 96), (186, 122)]), dark(ORANGE, 0.4)))


@frame("gift_kosmoguard.png", 192, 192, "main_4")
def gift_kosmoguard(doc):
    doc.add(kosmoguard_emblem(doc, 96, 96, 0.6))


def kosmoguard_emblem(doc, cx, cy, k):
    """Shield medal with a star and wings, shared with the achievement badge."""
    blue = (40, 110, 210)
    shield = (f"M{cx},{cy - 130 * k} C{cx + 50 * k},{cy - 110 * k} {cx + 90 * k},{cy - 110 * k} "
              f"{cx + 100 * k},{cy - 100 * k} "
              f"C{cx + 100 * k},{cy + 20 * k} {cx + 60 * k},{cy + 100 * k} {cx},{cy + 140 * k} "
              f"C{cx - 60 * k},{cy + 100 * k} {cx - 100 * k},{cy + 20 * k} {cx - 100 * k},{cy - 100 * k} "
              f"C{cx - 90 * k},{cy - 110 * k} {cx - 50 * k},{cy - 110 * k} {cx},{cy - 130 * k} Z")
    wing = [f"M{cx + s * 96 * k},{cy - 40 * k} C{cx + s * 150 * k},{cy - 70 * k} {cx + s * 150 * k},{cy + 10 * k} "
            f"{cx + s * 90 * k},{cy + 40 * k} Z" for s in (-1, 1)]
    return g([body(doc, wing[0], (230, 236, 250), depth=(4 * k, 4 * k)),
              body(doc, wing[1], (230, 236, 250), depth=(4 * k, 4 * k)),
              body(doc, shield, blue, depth=(10 * k, 10 * k), gloss=(cx - 50 * k, cy - 80 * k, 16 * k, 9 * k, -30)),
              stroke(shield, GOLD, 10 * k, transform=f"translate({cx * 0.12:.1f},{cy * 0.12:.1f}) scale(0.88)"),
              body(doc, round_star(cx, cy, 62 * k, 28 * k), GOLD, depth=(4 * k, 4 * k),
                   gloss=(cx - 16 * k, cy - 22 * k, 8 * k, 5 * k, -30))])


@frame("gift_letters1.png", 192, 176, "main_4")
def gift_letters1(doc):
    doc.add(body(doc, rrect(10, 16, 172, 144, 26), (255, 246, 230), depth=(0, 8), edge=(160, 110, 60)),
            label(96, 124, "Aa", 92, color=(255, 114, 0), family="Comfortaa", stroke=(150, 60, 0), stroke_width=3))


@frame("gift_letters2.png", 192, 150, "main_4")
def gift_letters2(doc):
    doc.add(body(doc, rrect(10, 12, 172, 126, 26), (255, 246, 230), depth=(0, 8), edge=(160, 110, 60)),
            label(96, 106, "Aa", 86, color=(170, 60, 180), family="DejaVu Serif", font_style="italic",
                  stroke=(90, 20, 100), stroke_width=2))


@frame("gift_wordsindicator.png", 192, 192, "main_4")
def gift_wordsindicator(doc):
    panel = (40, 48, 78)
    doc.add(g([body(doc, rrect(14, 44, 164, 104, 22), panel, depth=(0, 6), rim=3),
            flat(rrect(28, 60, 40, 72, 8), (20, 26, 50)), flat(rrect(76, 60, 40, 72, 8), (20, 26, 50)),
            flat(rrect(124, 60, 40, 72, 8), (20, 26, 50)),
            label(48, 118, "1", 60, color=(120, 255, 170), family="DejaVu Sans"),
            label(96, 118, "2", 60, color=(120, 255, 170), family="DejaVu Sans"),
            label(144, 118, "3", 60, color=(120, 255, 170), family="DejaVu Sans"),
            body(doc, round_star(160, 40, 28, 12), GOLD, depth=(3, 3))], transform="translate(-2,14)"))


@frame("gift_clock.png", 192, 192, "main_4")
def gift_clock(doc):
    wood = (214, 120, 60)
    doc.add(body(doc, circle(96, 96, 84), wood, depth=(6, 6), gloss=(56, 50, 14, 7, -35)),
            flat(circle(96, 96, 66), (250, 246, 236)),
            *[flat(circle(96 + 54 * math.sin(a), 96 - 54 * math.cos(a), 5 if i % 3 else 7), (90, 60, 40))
              for i, a in enumerate([j * math.pi / 6 for j in range(12)])],
            stroke("M96,96 L96,50 M96,96 L128,112", (60, 40, 30), 8),
            flat(circle(96, 96, 8), (200, 50, 40)))


@frame("gift_dark_panel.png", 192, 192, "main_4")
def gift_dark_panel(doc):
    dark_bar = (74, 74, 72)
    doc.add(body(doc, rrect(10, 50, 172, 92, 20), dark_bar, depth=(0, 8), edge=(30, 30, 30)),
            flat(circle(44, 96, 20), (40, 40, 40)), flat(circle(44, 96, 14), (120, 200, 255)),
            flat(rrect(76, 82, 50, 28, 10), (40, 40, 40)),
            flat(circle(150, 96, 20), (40, 40, 40)), flat(circle(150, 96, 14), GOLD),
            spot(40, 60, 20, 4, WHITE, 0.3))
