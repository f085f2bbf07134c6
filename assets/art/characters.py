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
    # The lowest quarter is the seat back, hidden by the hull rim.
    doc.add(body(doc, rrect(14, 118, 84, 54, 18), (96, 104, 140), depth=(3, 3), outline=3),
            body(doc, "M24,170 C24,128 36,104 56,104 C76,104 88,128 88,170 Z", SUIT, depth=(4, 4), outline=3,
                 gloss=(40, 120, 6, 4, -30)),
            flat(circle(56, 134, 7), (255, 200, 60)),
            alien_head(doc, 56, 66, 0.62))


@frame("hint_alien.png", 448, 536, "main_3")
def hint_alien(doc):
    edge = line_of(ALIEN)
    bubble = ("M236,40 H410 Q436,40 436,66 V150 Q436,176 410,176 H320 L292,214 L296,176 H236 "
              "Q210,176 210,150 V66 Q210,40 236,40 Z")
    dots = [flat(circle(x, 108, 14), (60, 120, 170)) for x in (270, 323, 376)]
    doc.add(
        # body and suit
        body(doc, "M90,536 C90,420 120,360 180,356 C240,360 270,420 270,536 Z", SUIT, depth=(12, 10),
             gloss=(140, 400, 20, 10, -30)),
        stroke("M180,370 V536", dark(SUIT, 0.3), 4),
        body(doc, circle(180, 440, 20), (255, 200, 60), depth=(3, 3), outline=3),
        # waving arm on the left
        body(doc, "M110,392 C80,360 50,300 42,250 L76,238 C90,286 116,334 138,362 Z", ALIEN, depth=(4, 4)),
        body(doc, circle(56, 226, 30), ALIEN, depth=(4, 4), gloss=(46, 214, 8, 5, -30)),
        stroke("M30,196 Q22,184 26,170 M52,188 Q48,172 54,160 M78,194 Q82,180 92,172", edge, 5),
        # arm holding the bubble
        body(doc, "M246,392 C280,360 300,300 296,236 L262,236 C262,290 244,336 222,362 Z", ALIEN, depth=(4, 4)),
        body(doc, bubble, WHITE, depth=(6, 6), edge=(60, 90, 140), shadow=(214, 228, 246),
             gloss=(250, 60, 18, 8, -10)),
        *dots,
        body(doc, circle(282, 228, 28), ALIEN, depth=(4, 4)),
        alien_head(doc, 170, 240, 1.5))
