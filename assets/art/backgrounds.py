"""The journey backgrounds BG-1 … BG-10 and the splash.

Each picture fades into the navy backdrop at the top, the bottom and the
corners, keeps its middle band dark for the hint desk and its labels, and
puts the brighter nebulae and planets at the sides. Neighbours share a
nebula colour, so each cross-fade reads as travel.
"""
import math
import random

from catalogue import picture
from svg import el, g, blob, ellipse
from style import NAVY, WHITE, flat, stroke, glow
import planets
import craft as saucer_art
import characters

W, H = 1536, 1640
MID_TOP, MID_BOTTOM = 245, 1148   # behind the hint desk: stays dark

TEAL = (0, 150, 170)
VIOLET = (110, 50, 190)
BLUE = (40, 90, 200)
OCHRE = (190, 120, 40)
ICE = (120, 190, 240)
RUST = (190, 60, 40)
SAND = (220, 170, 110)
PINK = (210, 70, 170)
DAWN = (40, 130, 230)


def embed(doc, draw, x, y, scale, opacity=None):
    """Draws a sprite picture into this one, moved and scaled."""
    start = len(doc.body)
    draw(doc)
    items = doc.body[start:]
    del doc.body[start:]
    doc.add(g(items, transform=f"translate({x},{y}) scale({scale})", opacity=opacity))


def haze(doc, cx, cy, rx, ry, colour, strength, core=0.45, core_strength=0.5):
    """A soft elliptical cloud whose falloff reaches zero exactly at its edge."""
    stretch = f"translate({cx:.1f},{cy:.1f}) scale(1,{ry / rx:.4f}) translate({-cx:.1f},{-cy:.1f})"
    fill = doc.radial([(0, colour, strength), (core, colour, strength * core_strength), (1, colour, 0)], cx, cy, rx,
                      transform=stretch)
    return el("ellipse", cx=round(cx, 1), cy=round(cy, 1), rx=round(rx, 1), ry=round(ry, 1), fill=fill)


def nebula(doc, rng, cx, cy, rx, ry, colour, strength=0.5, puffs=5):
    out = []
    for _ in range(puffs):
        px, py = cx + rng.uniform(-0.5, 0.5) * rx, cy + rng.uniform(-0.5, 0.5) * ry
        k = rng.uniform(0.5, 0.9)
        out.append(haze(doc, px, py, rx * k, ry * k * rng.uniform(0.7, 1.2), colour, strength))
    return out


def stars(rng, count, colour=WHITE, bright=0.9):
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        middle = MID_TOP < y < MID_BOTTOM and W * 0.2 < x < W * 0.8
        r = rng.uniform(0.8, 2.2) if middle else rng.uniform(1.0, 3.4)
        a = rng.uniform(0.2, 0.45) if middle else rng.uniform(0.35, bright)
        out.append(el("circle", cx=round(x, 1), cy=round(y, 1), r=round(r, 1), fill=colour, fill_opacity=round(a, 2)))
    return out


def glints(doc, rng, count):
    out = []
    for _ in range(count):
        side = rng.choice((rng.uniform(60, W * 0.2), rng.uniform(W * 0.8, W - 60)))
        x, y = side, rng.uniform(140, H - 140)
        out += [glow(doc, x, y, 26, (200, 230, 255), 0.6),
                stroke(f"M{x - 18:.1f},{y:.1f} H{x + 18:.1f} M{x:.1f},{y - 18:.1f} V{y + 18:.1f}", WHITE, 2, 0.8)]
    return out


def stream(rng, x0, y0, x1, y1, count, spread):
    out = []
    for _ in range(count):
        t = rng.random()
        x = x0 + (x1 - x0) * t + rng.gauss(0, spread)
        y = y0 + (y1 - y0) * t + rng.gauss(0, spread)
        out.append(el("circle", cx=round(x, 1), cy=round(y, 1), r=round(rng.uniform(0.8, 2.4), 1), fill=WHITE,
                      fill_opacity=round(rng.uniform(0.3, 0.8), 2)))
    return out


def fade_edges(doc):
    """Top and bottom 6 % and the corners melt into the navy backdrop."""
    edge = int(H * 0.06)
    top = doc.linear([(0, NAVY, 1), (1, NAVY, 0)], 0, 0, 0, edge)
    bottom = doc.linear([(0, NAVY, 0), (1, NAVY, 1)], 0, H - edge, 0, H)
    corners = doc.radial([(0, NAVY, 0), (0.72, NAVY, 0), (1, NAVY, 0.9)], W / 2, H / 2, math.hypot(W, H) / 2)
    band_y, band_h = (MID_TOP + MID_BOTTOM) / 2, (MID_BOTTOM - MID_TOP)
    return [haze(doc, W / 2, band_y, W * 0.56, band_h * 0.85, NAVY, 0.8, core=0.62, core_strength=0.85),
            el("rect", x=0, y=0, width=W, height=H, fill=corners),
            el("rect", x=0, y=0, width=W, height=edge, fill=top),
            el("rect", x=0, y=H - edge, width=W, height=edge, fill=bottom)]


def backdrop(doc, seed, left, right, star_colour=WHITE):
    rng = random.Random(seed)
    doc.add(el("rect", x=0, y=0, width=W, height=H, fill=NAVY),
            nebula(doc, rng, W * 0.08, H * 0.35, 340, 620, left),
            nebula(doc, rng, W * 0.92, H * 0.62, 340, 620, right),
            nebula(doc, rng, W * 0.5, H * 0.12, 600, 160, left, 0.25, 3),
            nebula(doc, rng, W * 0.5, H * 0.9, 600, 160, right, 0.25, 3),
            stars(rng, 420, star_colour))
    return rng


def finish(doc, rng):
    doc.add(glints(doc, rng, 6), fade_edges(doc))


def asteroid_belt(rng, count):
    out = []
    for _ in range(count):
        t = rng.random()
        x = t * W
        y = H * 0.86 - t * H * 0.22 + rng.gauss(0, 22)
        r = rng.uniform(4, 14)
        out += [flat(blob(rng, x, y, r, r * 0.8, 6, 0.3), (110, 80, 60)),
                flat(ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.25), (170, 130, 90))]
    return out


def comets(rng, count):
    out = []
    for _ in range(count):
        x = rng.choice((rng.uniform(80, 360), rng.uniform(W - 360, W - 80)))
        y = rng.uniform(200, H - 300)
        out += [stroke(f"M{x:.1f},{y:.1f} L{x + 180:.1f},{y - 120:.1f}", ICE, 10, 0.18),
                stroke(f"M{x:.1f},{y:.1f} L{x + 120:.1f},{y - 80:.1f}", (220, 240, 255), 4, 0.5),
                el("circle", cx=round(x, 1), cy=round(y, 1), r=7, fill=WHITE)]
    return out


def drifting_crystals(rng, count):
    out = []
    for _ in range(count):
        x = rng.choice((rng.uniform(80, 300), rng.uniform(W - 300, W - 80)))
        y, s = rng.uniform(200, H - 200), rng.uniform(10, 22)
        out.append(flat(f"M{x:.1f},{y - s * 1.6:.1f} L{x + s:.1f},{y:.1f} L{x:.1f},{y + s * 1.6:.1f} "
                        f"L{x - s:.1f},{y:.1f} Z", (150, 210, 255), opacity=0.7,
                        transform=f"rotate({rng.uniform(-30, 30):.1f},{x:.1f},{y:.1f})"))
    return out


def storms(doc, rng):
    """Pink-violet storm bands: long tilted clouds at the sides, a bright core in each."""
    out = []
    for i in range(6):
        x = rng.uniform(0, 380) if i % 2 == 0 else rng.uniform(W - 380, W)
        y = rng.uniform(180, H - 180)
        colour = (240, 150, 220) if i % 3 else (170, 110, 230)
        tilt = f"rotate({rng.uniform(-25, 25):.1f},{x:.1f},{y:.1f})"
        out.append(g([haze(doc, x, y, 300, 60, colour, 0.35), haze(doc, x + 40, y - 6, 120, 22, WHITE, 0.25)],
                     transform=tilt))
    return out


@picture("BG-1.webp", W, H)
def bg1(doc):
    rng = backdrop(doc, 101, TEAL, VIOLET)
    embed(doc, planets.green_planet, -300, H - 620, 1.0, 0.9)
    doc.add(glow(doc, 120, H - 200, 620, (120, 255, 160), 0.25))
    finish(doc, rng)


@picture("BG-2.webp", W, H)
def bg2(doc):
    rng = backdrop(doc, 102, VIOLET, BLUE)
    doc.add(stream(rng, -100, H * 0.1, W + 100, H * 0.45, 500, 40),
            stream(rng, -100, H * 0.95, W * 0.5, H * 0.7, 260, 30))
    embed(doc, planets.green_planet, W - 300, 120, 0.25, 0.8)
    finish(doc, rng)


@picture("BG-3.webp", W, H)
def bg3(doc):
    rng = backdrop(doc, 103, BLUE, OCHRE)
    doc.add(asteroid_belt(rng, 70))
    embed(doc, planets.planet2, W - 330, 140, 0.8, 0.85)
    finish(doc, rng)


@picture("BG-4.webp", W, H)
def bg4(doc):
    rng = backdrop(doc, 104, OCHRE, SAND)
    doc.add(nebula(doc, rng, W * 0.2, H * 0.8, 300, 200, (220, 140, 50), 0.3))
    doc.add(asteroid_belt(rng, 90))
    embed(doc, planets.planet2, -120, 80, 1.6, 0.9)
    finish(doc, rng)


@picture("BG-5.webp", W, H)
def bg5(doc):
    rng = backdrop(doc, 105, SAND, ICE, (215, 236, 255))
    doc.add(comets(rng, 5), drifting_crystals(rng, 12))
    embed(doc, planets.planet3, W - 310, H - 520, 0.8, 0.85)
    finish(doc, rng)


@picture("BG-6.webp", W, H)
def bg6(doc):
    rng = backdrop(doc, 106, ICE, VIOLET, (215, 236, 255))
    doc.add(comets(rng, 4), drifting_crystals(rng, 16))
    embed(doc, planets.planet3, -150, H - 640, 1.7, 0.9)
    finish(doc, rng)


@picture("BG-7.webp", W, H)
def bg7(doc):
    rng = backdrop(doc, 107, VIOLET, RUST, (255, 226, 180))
    doc.add(nebula(doc, rng, W * 0.85, H * 0.3, 300, 300, SAND, 0.25))
    embed(doc, planets.planet4, W - 320, 150, 0.8, 0.85)
    finish(doc, rng)


@picture("BG-8.webp", W, H)
def bg8(doc):
    rng = backdrop(doc, 108, RUST, SAND, (255, 226, 180))
    doc.add(stream(rng, 0, H * 0.2, W, H * 0.1, 200, 60))
    embed(doc, planets.planet4, W - 460, H - 660, 1.7, 0.9)
    finish(doc, rng)


@picture("BG-9.webp", W, H)
def bg9(doc):
    rng = backdrop(doc, 109, SAND, PINK)
    doc.add(nebula(doc, rng, W * 0.15, H * 0.7, 380, 500, VIOLET, 0.4), storms(doc, rng))
    embed(doc, planets.planet5, -200, 60, 2.0, 0.9)
    finish(doc, rng)


@picture("BG-10.webp", W, H)
def bg10(doc):
    # The final scene's sky: the Earth's dawn at the bottom, the Moon high
    # at the side; the middle third and the firework zones stay dark.
    rng = backdrop(doc, 110, PINK, DAWN)
    dawn = doc.radial([(0, (120, 200, 255), 0.8), (0.3, DAWN, 0.55), (1, DAWN, 0)], W / 2, H + 500, 1200)
    sun = doc.radial([(0, (255, 250, 220), 1), (0.15, (255, 220, 140), 0.8), (1, (255, 160, 60), 0)],
                     W * 0.78, H - 250, 260)
    horizon = doc.radial([(0, DAWN, 0), (0.9, DAWN, 0), (0.95, (150, 220, 255), 0.55), (1, DAWN, 0)],
                         W / 2, H + 2300, 2560)
    doc.add(el("rect", x=0, y=0, width=W, height=H, fill=dawn),
            el("rect", x=0, y=H - 400, width=W, height=400, fill=horizon),
            el("circle", cx=W * 0.78, cy=H - 250, r=260, fill=sun),
            stroke(f"M{W * 0.6:.1f},{H - 250} H{W * 0.96:.1f}", (255, 240, 200), 4, 0.7))
    embed(doc, planets.planet3, 700, 60, 0.55, 0.9)  # the Moon, clear of the firework zones
    finish(doc, rng)


@picture("splash.webp", W, H)
def splash(doc):
    rng = random.Random(7)
    doc.add(el("rect", x=0, y=0, width=W, height=H, fill=NAVY),
            nebula(doc, rng, W * 0.5, H * 0.45, 560, 420, VIOLET, 0.35),
            nebula(doc, rng, W * 0.3, H * 0.6, 400, 300, TEAL, 0.3),
            stars(rng, 260))
    arc_stars = []
    for i in range(26):
        a = math.radians(200 + i * 140 / 25)
        x, y = W / 2 + 620 * math.cos(a), H * 0.72 + 620 * math.sin(a)
        arc_stars.append(glow(doc, x, y, 24, (255, 220, 140), 0.7))
        arc_stars.append(el("circle", cx=round(x, 1), cy=round(y, 1), r=4 + (i % 3) * 2, fill=(255, 240, 200)))
    doc.add(arc_stars)
    embed(doc, planets.green_planet, W * 0.5 - 416 * 0.8, H - 560, 0.8, 1.0)
    # the saucer, laid out as the game lays it out: legs, flame, hull, pilot, dome
    sx, sy, sw = W / 2 - 400, H * 0.28, 800
    embed(doc, saucer_art.flame_1, sx + sw * 0.5 - 56 * 1.4 / 2 * 1.0, sy + sw * 0.9 * 0.72, 1.4)
    embed(doc, saucer_art.ufo, sx, sy + sw * 0.9 * 0.25, sw / 536)
    embed(doc, characters.ufo_pilot, sx + sw * 0.5 - 112 * 1.5 / 2, sy + sw * 0.9 * 0.12, 1.5)
    embed(doc, characters.waving_arm, sx + sw * 0.5 - 112 * 1.5 / 2, sy + sw * 0.9 * 0.12, 1.5)
    embed(doc, saucer_art.ufo_cap, sx + sw * 0.19, sy + sw * 0.9 * -0.13, sw * 0.6 / 320)
    doc.add(fade_edges_all(doc))


def fade_edges_all(doc):
    """The splash is fitted, not cut: every edge must be the navy backdrop."""
    ring = doc.radial([(0, NAVY, 0), (0.78, NAVY, 0), (1, NAVY, 1)], W / 2, H / 2, math.hypot(W, H) / 2)
    edge = 90
    out = [el("rect", x=0, y=0, width=W, height=H, fill=ring)]
    for x1, y1, x2, y2, rx, ry, rw, rh in ((0, 0, 0, edge, 0, 0, W, edge), (0, H, 0, H - edge, 0, H - edge, W, edge),
                                           (0, 0, edge, 0, 0, 0, edge, H), (W, 0, W - edge, 0, W - edge, 0, edge, H)):
        out.append(el("rect", x=rx, y=ry, width=rw, height=rh,
                      fill=doc.linear([(0, NAVY, 1), (1, NAVY, 0)], x1, y1, x2, y2)))
    return out
