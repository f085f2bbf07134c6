"""Currency, big buttons, stars, pointers and the other-games icons."""
from catalogue import frame
from svg import el, g, circle, ellipse, rrect, poly, round_star, star
from style import (GOLD, WHITE, ORANGE, AMBER, body, flat, stroke, spot, glow, dark, light, line_of, mix)

GEM_LIGHT = (120, 230, 255)
GEM_MID = (60, 160, 250)
GEM_VIOLET = (140, 90, 245)
GEM_DEEP = (80, 40, 190)
GEM_LIFT = -12  # the gem's box centred on the canvas, for pulsing about the centre


def gem(parts_colours, k, dx=0.0, dy=0.0, edge=(40, 22, 110)):
    """Faceted gem on a 384 grid, scaled by k: crown, girdle, pavilion."""
    def P(pts):
        return poly([(dx + x * k, dy + y * k) for x, y in pts])
    top, left, right, crown_l, crown_r, pav_l, pav_m, pav_r = parts_colours
    sw = 4 if k > 0.5 else 2
    outline = P([(118, 70), (266, 70), (350, 150), (192, 340), (34, 150)])
    return g([
        flat(outline, top),
        flat(P([(118, 70), (34, 150), (110, 150), (150, 70)]), crown_l),
        flat(P([(266, 70), (350, 150), (274, 150), (234, 70)]), crown_r),
        flat(P([(150, 70), (234, 70), (274, 150), (110, 150)]), top),
        flat(P([(34, 150), (110, 150), (192, 340)]), pav_l),
        flat(P([(110, 150), (274, 150), (192, 340)]), pav_m),
        flat(P([(274, 150), (350, 150), (192, 340)]), pav_r),
        flat(P([(150, 70), (234, 70), (214, 100), (170, 100)]), left),
        flat(P([(120, 160), (150, 160), (184, 290)]), right, opacity=0.7),
        el("path", d=outline, fill="none", stroke=edge, stroke_width=sw * 1.2, stroke_linejoin="round"),
        el("path", d=P([(110, 150), (274, 150)]) + P([(150, 70), (110, 150), (192, 340), (274, 150), (234, 70)]),
           fill="none", stroke=edge, stroke_width=sw * 0.55, stroke_opacity=0.6, stroke_linejoin="round"),
    ])


@frame("crystall-big.png", 384, 384, "main_0")
def crystall_big(doc):
    doc.add(glow(doc, 192, 200, 190, (120, 200, 255), 0.35),
            gem([GEM_LIGHT, WHITE, (230, 250, 255), (170, 240, 255), GEM_MID, GEM_VIOLET, GEM_MID, GEM_DEEP], 1,
                dy=GEM_LIFT),
            flat(round_star(140, 104 + GEM_LIFT, 22, 5, 4), WHITE, opacity=0.9))


@frame("crystal_off.png", 128, 128, "main_0")
def crystal_off(doc):
    greys = [(196, 200, 208), (236, 238, 242), (214, 218, 224), (206, 210, 218),
             (170, 176, 186), (150, 154, 164), (170, 176, 186), (126, 130, 140)]
    doc.add(gem(greys, 1 / 3, dy=GEM_LIFT / 3, edge=(80, 84, 96)))


@frame("ccoin.png", 320, 320, "main_0")
def ccoin(doc):
    rim = dark(GOLD, 0.2)
    doc.add(body(doc, circle(160, 160, 146), GOLD, depth=(12, 12), gloss=(104, 90, 36, 18, -40)),
            stroke(circle(160, 160, 112), rim, 8),
            flat(circle(160, 160, 106), mix(GOLD, (255, 220, 90), 0.4)),
            # the alien glyph
            flat("M160,84 C208,84 226,122 218,160 C210,196 184,232 160,236 C136,232 110,196 102,160 "
                 "C94,122 112,84 160,84 Z", rim),
            flat(ellipse(136, 150, 18, 26), (120, 70, 0), transform="rotate(25,136,150)"),
            flat(ellipse(184, 150, 18, 26), (120, 70, 0), transform="rotate(-25,184,150)"),
            stroke("M146,200 Q160,210 174,200", (120, 70, 0), 6),
            spot(130, 140, 5, 7, WHITE, 0.8), spot(178, 140, 5, 7, WHITE, 0.8),
            stroke("M134,88 L118,56 M186,88 L202,56", rim, 8),
            flat(circle(116, 52, 10), rim), flat(circle(204, 52, 10), rim))


def big_round_button(doc, size, face):
    cx, cy, r = size / 2, size * 0.53, size * 0.415
    return [glow(doc, cx, cy, r * 1.12, light(face, 0.3), 0.45),
            flat(circle(cx, cy + size * 0.03, r), dark(face, 0.4), stroke=line_of(face), stroke_width=4),
            body(doc, circle(cx, cy, r), face, depth=(size * 0.02, size * 0.03),
                 gloss=(cx - r * 0.45, cy - r * 0.55, r * 0.28, r * 0.13, -35)),
            stroke(circle(cx, cy, r * 0.82), light(face, 0.35), size * 0.015, opacity=0.6)]


@frame("play_btn.png", 384, 384, "main_2")
def play_btn(doc):
    doc.add(big_round_button(doc, 384, mix(ORANGE, AMBER, 0.35)))


def white_sign(d, width=5):
    return flat(d, WHITE, stroke=(176, 120, 70), stroke_width=width, stroke_linejoin="round")


@frame("play_sign.png", 192, 192, "main_2")
def play_sign(doc):
    doc.add(white_sign(poly([(58, 36), (158, 96), (58, 156)]), 6),
            flat(poly([(66, 136), (146, 96), (158, 96), (58, 156)]), (226, 226, 226)))


@frame("continue_sign.png", 192, 192, "main_2")
def continue_sign(doc):
    arrow = poly([(26, 76), (98, 76), (98, 38), (166, 96), (98, 154), (98, 116), (26, 116)])
    doc.add(white_sign(arrow, 6), flat(poly([(30, 104), (98, 104), (98, 116), (30, 116)]), (226, 226, 226)))


@frame("dlg_close_btn.png", 128, 128, "main_5")
def dlg_close_btn(doc):
    red = (226, 52, 40)
    doc.add(body(doc, circle(64, 64, 58), red, depth=(4, 5), gloss=(44, 38, 14, 7, -35)),
            stroke("M42,42 L86,86 M86,42 L42,86", line_of(red), 20),
            stroke("M42,42 L86,86 M86,42 L42,86", WHITE, 13))


@frame("time_plus_btn.png", 128, 128, "main_0")
def time_plus_btn(doc):
    green = (40, 190, 90)
    doc.add(body(doc, circle(58, 62, 50), (240, 246, 255), depth=(4, 4)),
            stroke("M58,62 V30 M58,62 L80,72", (60, 70, 100), 7),
            flat(circle(58, 62, 6), (60, 70, 100)),
            body(doc, circle(96, 96, 28), green, depth=(3, 3)),
            stroke("M96,82 V110 M82,96 H110", WHITE, 9))


@frame("star1.png", 128, 128, "main_1")
def star1(doc):
    doc.add(glow(doc, 64, 66, 62, (255, 220, 90), 0.8),
            body(doc, round_star(64, 68, 46, 21), GOLD, depth=(4, 4), outline=4,
                 gloss=(50, 50, 9, 5, -35)))


@frame("star2.png", 128, 128, "main_1")
def star2(doc):
    doc.add(glow(doc, 64, 64, 62, (160, 230, 255), 0.85),
            flat(star(64, 64, 56, 9, 4), (200, 245, 255)),
            flat(star(64, 64, 30, 6, 4, -45), WHITE, opacity=0.8),
            flat(circle(64, 64, 10), WHITE))


@frame("vk_btn.png", 184, 120, "main_2")
def vk_btn(doc):
    blue = (74, 118, 168)
    tab = "M0,8 H136 A52,52 0 0,1 136,112 H0 Z"
    doc.add(body(doc, tab, blue, depth=(0, 6), outline=0),
            stroke("M0,10 H136 A50,50 0 0,1 136,110 H0", line_of(blue), 4),
            flat("M60,34 H142 Q152,34 152,44 V76 Q152,86 142,86 H90 L72,100 L76,86 H60 "
                 "Q50,86 50,76 V44 Q50,34 60,34 Z", WHITE),
            flat("M101,76 C86,66 80,58 84,51 C88,45 97,46 101,53 C105,46 114,45 118,51 C122,58 116,66 101,76 Z",
                 (226, 60, 80)))


def pointing_hand(doc, colour, edge, tip, k, gloss=True):
    """A fist with the index finger stretched to the left; tip is the fingertip point."""
    tx, ty = tip

    def P(x, y):
        return f"{tx + x * k:.1f},{ty + y * k:.1f}"
    finger = (f"M{P(0, 0)} C{P(0, -13)} {P(8, -17)} {P(20, -17)} L{P(86, -19)} L{P(90, 15)} L{P(20, 15)} "
              f"C{P(8, 15)} {P(0, 12)} {P(0, 0)} Z")
    fist = (f"M{P(74, -30)} C{P(100, -52)} {P(150, -48)} {P(156, -10)} C{P(162, 30)} {P(140, 48)} {P(108, 46)} "
            f"C{P(84, 44)} {P(70, 30)} {P(72, 8)} Z")
    thumb = (f"M{P(70, -24)} C{P(64, -40)} {P(84, -50)} {P(112, -44)} C{P(124, -40)} {P(122, -26)} {P(108, -24)} "
             f"C{P(96, -22)} {P(84, -20)} {P(70, -24)} Z")
    curls = stroke(f"M{P(90, 16)} C{P(104, 12)} {P(118, 14)} {P(128, 22)} M{P(94, 32)} C{P(106, 28)} {P(118, 30)} "
                   f"{P(126, 38)}", edge, 3.5 * k)
    return g([body(doc, fist, colour, depth=(6 * k, 6 * k), edge=edge,
                   gloss=(tx + 118 * k, ty - 30 * k, 14 * k, 6 * k, -15) if gloss else None),
              body(doc, finger, colour, depth=(0, 5 * k), edge=edge,
                   gloss=(tx + 36 * k, ty - 8 * k, 16 * k, 4 * k, 0) if gloss else None),
              body(doc, thumb, colour, depth=(3 * k, 3 * k), edge=edge),
              curls,
              flat(rrect(tx + 6 * k, ty - 9 * k, 14 * k, 16 * k, 6 * k), light(colour, 0.5), opacity=0.8)])


@frame("green_finger.png", 168, 132, "main_1")
def green_finger(doc):
    # Fingertip on the left edge, 11 % of the height below the middle; reads upside down too.
    green = (60, 200, 60)
    doc.add(pointing_hand(doc, green, line_of(green), (4, 80), 1.0))


@frame("hand.png", 216, 288, "main_1")
def hand(doc):
    # A white glove pointing up-left; the fingertip sits 7 % in and 13 % down.
    glove = (246, 248, 252)
    edge = (90, 96, 120)
    cuff = body(doc, rrect(180, -58, 54, 116, 20), (214, 220, 234), depth=(4, 4), edge=edge)
    doc.add(g([cuff, pointing_hand(doc, glove, edge, (0, 0), 1.25)], transform="translate(16,37) rotate(52)"))


def store_icon(doc, base, art):
    return [body(doc, rrect(16, 16, 328, 328, 72), base, depth=(0, 10), gloss=(96, 62, 50, 18, -20)), art]


@frame("og_quorbel1.png", 360, 360, "main_6")
def og_quorbel1(doc):
    tiles = []
    marks = [lambda x, y: flat(circle(x, y, 16), (230, 90, 60)),
             lambda x, y: flat(round_star(x, y, 22, 10), GOLD, stroke=(150, 90, 0), stroke_width=2),
             lambda x, y: flat(poly([(x - 18, y + 14), (x, y - 18), (x + 18, y + 14)]), (60, 160, 220))]
    for (x, y), mark in zip(((70, 96), (150, 80), (230, 100)), marks):
        tiles.append(body(doc, rrect(x, y, 70, 76, 16), (255, 240, 210), depth=(3, 5), outline=4))
        tiles.append(mark(x + 35, y + 38))
    doc.add(store_icon(doc, (126, 70, 220), g(tiles + [
        body(doc, round_star(180, 250, 56, 26), GOLD, depth=(4, 4), gloss=(166, 232, 10, 6, -30))])))


@frame("og_quorbel2.png", 360, 360, "main_6")
def og_quorbel2(doc):
    doc.add(store_icon(doc, (20, 150, 170), g([
        stroke(ellipse(180, 190, 120, 50), WHITE, 8, opacity=0.8, transform="rotate(-20,180,190)"),
        body(doc, circle(180, 190, 62), (255, 140, 40), depth=(8, 8), gloss=(160, 162, 16, 8, -30)),
        body(doc, circle(282, 140, 22), (255, 220, 80), depth=(3, 3)),
        body(doc, circle(86, 250, 16), (180, 240, 255), depth=(2, 2))])))
