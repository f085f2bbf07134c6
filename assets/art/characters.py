"""The alien: one head and body shared by the pilot, the mascot and the badges."""
from catalogue import frame
from svg import g, circle, ellipse, rrect
from style import ALIEN, WHITE, body, flat, stroke, spot, dark, line_of

EYE = (24, 20, 60)
SUIT = (40, 170, 210)


def alien_head(doc, cx, cy, k=1.0, mood="smile"):
    """Head on a 100-unit grid centred at (cx, cy): antennae, big eyes, small smile."""
    def P(x, y):
        return cx + x * k, cy + y * k
    edge = line_of(ALIEN)
    parts = []
    for side in (-1, 1):
        x0, y0 = P(side * 22, -50)
        x1, y1 = P(side * 40, -86)
        parts.append(stroke(f"M{x0:.1f},{y0:.1f} Q{P(side * 26, -76)[0]:.1f},{P(side * 26, -76)[1]:.1f} "
                            f"{x1:.1f},{y1:.1f}", edge, 9 * k))
        parts.append(stroke(f"M{x0:.1f},{y0:.1f} Q{P(side * 26, -76)[0]:.1f},{P(side * 26, -76)[1]:.1f} "
                            f"{x1:.1f},{y1:.1f}", ALIEN, 4.5 * k))
        parts.append(body(doc, circle(x1, y1, 11 * k), (255, 200, 60), depth=(2 * k, 2 * k), outline=3 * k))
    head = (f"M{P(0, -62)[0]:.1f},{P(0, -62)[1]:.1f} "
            f"C{P(52, -62)[0]:.1f},{P(52, -62)[1]:.1f} {P(64, -16)[0]:.1f},{P(64, -16)[1]:.1f} "
            f"{P(56, 14)[0]:.1f},{P(56, 14)[1]:.1f} "
            f"C{P(46, 50)[0]:.1f},{P(46, 50)[1]:.1f} {P(20, 62)[0]:.1f},{P(20, 62)[1]:.1f} "
            f"{P(0, 62)[0]:.1f},{P(0, 62)[1]:.1f} "
            f"C{P(-20, 62)[0]:.1f},{P(-20, 62)[1]:.1f} {P(-46, 50)[0]:.1f},{P(-46, 50)[1]:.1f} "
            f"{P(-56, 14)[0]:.1f},{P(-56, 14)[1]:.1f} "
            f"C{P(-64, -16)[0]:.1f},{P(-64, -16)[1]:.1f} {P(-52, -62)[0]:.1f},{P(-52, -62)[1]:.1f} "
            f"{P(0, -62)[0]:.1f},{P(0, -62)[1]:.1f} Z")
    parts.append(body(doc, head, ALIEN, depth=(8 * k, 8 * k), outline=4 * max(k, 0.6),
                      gloss=(P(-30, -40)[0], P(-30, -40)[1], 14 * k, 8 * k, -35)))
    for side in (-1, 1):
        ex, ey = P(side * 24, 0)
        parts.append(flat(ellipse(ex, ey, 17 * k, 23 * k), EYE,
                          transform=f"rotate({side * 18},{ex:.1f},{ey:.1f})"))
        parts.append(spot(ex - 5 * k, ey - 9 * k, 6 * k, 7 * k, WHITE, 0.95))
        parts.append(spot(ex + 6 * k, ey + 8 * k, 3 * k, 3 * k, WHITE, 0.8))
    mx, my = P(0, 34)
    if mood == "smile":
        parts.append(stroke(f"M{mx - 14 * k:.1f},{my - 4 * k:.1f} Q{mx:.1f},{my + 10 * k:.1f} "
                            f"{mx + 14 * k:.1f},{my - 4 * k:.1f}", edge, 4.5 * k))
    else:
        parts.append(flat(ellipse(mx, my, 9 * k, 8 * k), dark(ALIEN, 0.6)))
    parts.append(spot(*P(-40, 26), 8 * k, 5 * k, (255, 140, 140), 0.45))
    parts.append(spot(*P(40, 26), 8 * k, 5 * k, (255, 140, 140), 0.45))
    return g(parts)


@frame("ufo_pilot.png", 112, 172, "main_2")
def ufo_pilot(doc):
    # Drawn in front of the hull: below the dome's rim (the lowest 14 %) it
    # stays transparent, above it the seat back shows behind the glass.
    doc.add(body(doc, "M14,148 V128 Q14,112 30,112 H82 Q98,112 98,128 V148 Z", (96, 104, 140), depth=(3, 3),
                 outline=3),
            body(doc, "M24,148 C24,124 36,104 56,104 C76,104 88,124 88,148 Z", SUIT, depth=(4, 4), outline=3,
                 gloss=(40, 120, 6, 4, -30)),
            flat(circle(56, 134, 7), (255, 200, 60)),
            alien_head(doc, 56, 66, 0.62))


def waving_arm(doc):
    """The pilot's raised hand, for pictures where the alien greets the player."""
    doc.add(body(doc, "M78,124 C90,110 98,92 100,74 L112,76 C112,98 102,120 88,134 Z", ALIEN, depth=(2, 2), outline=3),
            body(doc, circle(106, 66, 13), ALIEN, depth=(2, 2), outline=3),
            stroke("M120,50 Q128,60 126,72 M114,40 Q126,42 132,52", line_of(ALIEN), 3))


@frame("hint_alien.png", 448, 536, "main_3")
def hint_alien(doc):
    # The lowest 28 % hides below the screen edge in the settings, so the
    # face, the wave and the bubble all sit in the upper part.
    edge = line_of(ALIEN)
    bubble = ("M300,30 H416 Q440,30 440,54 V150 Q440,174 416,174 H356 L326,206 L334,174 H300 "
              "Q276,174 276,150 V54 Q276,30 300,30 Z")
    dots = [flat(circle(x, 102, 13), (60, 120, 170)) for x in (316, 358, 400)]
    doc.add(
        body(doc, rrect(174, 290, 40, 70, 16), ALIEN, depth=(4, 0)),
        body(doc, "M104,536 C104,420 136,352 194,348 C252,352 284,420 284,536 Z", SUIT, depth=(12, 10),
             gloss=(150, 392, 20, 10, -30)),
        stroke("M194,362 V536", dark(SUIT, 0.3), 4),
        body(doc, circle(194, 430, 20), (255, 200, 60), depth=(3, 3), outline=3),
        # waving arm on the left, motion lines beside the hand
        body(doc, "M128,392 C96,370 66,322 56,276 L90,264 C102,306 124,342 150,362 Z", ALIEN, depth=(4, 4)),
        body(doc, circle(66, 250, 30), ALIEN, depth=(4, 4), gloss=(56, 238, 8, 5, -30)),
        stroke("M22,230 Q14,212 22,196 M40,198 Q38,180 48,168", edge, 5),
        # the other arm holds up the speech bubble
        body(doc, "M262,392 C296,366 320,300 326,236 L358,240 C352,306 328,364 286,400 Z", ALIEN, depth=(4, 4)),
        body(doc, bubble, WHITE, depth=(6, 6), edge=(60, 90, 140), shadow=(214, 228, 246),
             gloss=(308, 50, 16, 7, -10)),
        *dots,
        body(doc, circle(340, 222, 28), ALIEN, depth=(4, 4), gloss=(332, 212, 7, 4, -30)),
        alien_head(doc, 190, 226, 1.42))
