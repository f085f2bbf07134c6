"""The flying saucer (hull, dome, legs), its flames and the rocket.

Pivots are where the game hinges them: the dome at its lower-right corner,
the leg at its top-left corner, the flames at their top centre.
"""
from catalogue import frame
from svg import el, circle, rrect
from style import body, flat, stroke, glow, dark, light, WHITE


@frame("ufo.png", 536, 242, "main_2")
def ufo(doc):
    hull = (190, 198, 228)
    lens = "M14,138 C40,96 150,82 268,82 C386,82 496,96 522,138 C496,188 390,212 268,212 C146,212 40,188 14,138 Z"
    belly = "M150,196 C180,226 230,236 268,236 C306,236 356,226 386,196 Z"
    doc.add(body(doc, "M128,96 C150,36 386,36 408,96 Z", (120, 128, 168), depth=(6, 6), outline=4),
            body(doc, belly, (150, 156, 190), depth=(5, 5), outline=4),
            body(doc, lens, hull, depth=(12, 14), rim=5, gloss=(160, 104, 60, 9, -4)),
            flat("M24,142 C120,172 416,172 512,142 C486,184 388,206 268,206 C148,206 50,184 24,142 Z",
                 dark(hull, 0.12)),
            stroke("M22,140 C120,170 416,170 514,140", dark(hull, 0.35), 4),
            stroke("M60,120 C140,100 396,100 476,120", WHITE, 3, 0.5))
    for i in range(7):
        x = 88 + i * 60
        y = 152 + abs(i - 3) * -3 + 3
        lamp = (255, 200, 50) if i % 2 == 0 else (120, 240, 255)
        doc.add(glow(doc, x, y, 26, light(lamp, 0.4), 0.9),
                body(doc, circle(x, y, 12), lamp, depth=(2, 2), outline=3))


@frame("ufo_cap.png", 320, 270, "main_2")
def ufo_cap(doc):
    # Hinged at the lower-right corner: no margin on the right or bottom edge.
    dome = "M0,270 C0,110 70,6 160,6 C250,6 320,110 320,270 Z"
    doc.add(flat(dome, (170, 235, 255), opacity=0.42),
            el("path", d=dome, fill="none", stroke=(60, 130, 170), stroke_width=5),
            stroke("M44,190 C46,110 90,44 150,30", WHITE, 14, opacity=0.7),
            stroke("M60,232 C58,214 58,204 60,196", WHITE, 10, opacity=0.6),
            stroke("M250,60 C270,84 286,120 292,160", WHITE, 5, opacity=0.35),
            flat("M0,252 H320 V270 H0 Z", (120, 128, 168), stroke=(60, 64, 100), stroke_width=4))


@frame("ufo_foot.png", 96, 192, "main_2")
def ufo_foot(doc):
    # Hangs from its top-left corner: the joint sits exactly there.
    metal = (150, 156, 190)
    doc.add(body(doc, "M0,0 L18,0 L70,164 L54,168 Z", metal, depth=(3, 0), outline=4),
            body(doc, "M22,166 C22,150 92,150 92,166 C92,186 22,186 22,166 Z", (120, 128, 168),
                 depth=(3, 3), outline=4, gloss=(40, 160, 10, 3, 0)),
            body(doc, circle(0, 0, 20), (120, 128, 168), depth=(2, 2), outline=4))


def flame(doc, length, sway):
    """Root at the top centre, burning downward; same canvas for every frame."""
    cx = 28
    outer = f"M{cx - 26},0 C{cx - 26},{length * 0.5} {cx + sway},{length * 0.8} {cx + sway * 0.5},{length} " \
            f"C{cx + 14},{length * 0.7} {cx + 26},{length * 0.4} {cx + 26},0 Z"
    mid = f"M{cx - 17},0 C{cx - 17},{length * 0.4} {cx + sway * 0.6},{length * 0.6} " \
          f"{cx + sway * 0.3},{length * 0.78} " \
          f"C{cx + 10},{length * 0.5} {cx + 17},{length * 0.3} {cx + 17},0 Z"
    core = f"M{cx - 9},0 C{cx - 9},{length * 0.25} {cx},{length * 0.42} {cx},{length * 0.48} " \
           f"C{cx + 2},{length * 0.36} {cx + 9},{length * 0.22} {cx + 9},0 Z"
    doc.add(flat(outer, (255, 90, 20), opacity=0.55, filter=doc.blur(3)),
            flat(outer, (255, 110, 20), opacity=0.85),
            flat(mid, (255, 196, 40)),
            flat(core, (255, 252, 220)))


@frame("flame_1.png", 56, 152, "main_2")
def flame_1(doc):
    flame(doc, 140, 4)


@frame("flame_2.png", 56, 152, "main_2")
def flame_2(doc):
    flame(doc, 148, -6)


@frame("flame_3.png", 56, 152, "main_2")
def flame_3(doc):
    flame(doc, 128, 8)


@frame("rocket.png", 140, 336, "main_2")
def rocket(doc):
    white = (240, 242, 252)
    red = (232, 64, 52)
    hull = "M70,8 C112,48 120,130 114,214 C110,256 100,280 96,290 H44 C40,280 30,256 26,214 C20,130 28,48 70,8 Z"
    doc.add(body(doc, rrect(46, 284, 48, 20, 6), (110, 116, 150), depth=(3, 3), outline=4),
            body(doc, "M30,196 C6,220 2,262 4,300 L40,272 Z", red, depth=(3, 3)),
            body(doc, "M110,196 C134,220 138,262 136,300 L100,272 Z", red, depth=(3, 3)),
            body(doc, hull, white, depth=(12, 0), gloss=(50, 110, 7, 40, 0)),
            body(doc, "M70,8 C86,24 98,44 104,66 C82,58 58,58 36,66 C42,44 54,24 70,8 Z", red, depth=(4, 3)),
            body(doc, "M62,196 H78 V298 H62 Z", red, depth=(3, 0), outline=3),
            flat(circle(70, 130, 30), (70, 78, 110)),
            body(doc, circle(70, 130, 22), (110, 220, 255), depth=(3, 3), outline=3, rim=3,
                 gloss=(62, 121, 7, 5, -35)),
            stroke(circle(70, 130, 30), (200, 204, 220), 6))
