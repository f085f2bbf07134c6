"""The six planets of the journey: home, four way stations and Earth.

Each is a cel-shaded disc with a cyan rim light, centred with a small margin
so it can pulse and orbit about its centre.
"""
import random

from catalogue import frame
from svg import el, g, circle, ellipse, blob
from style import WHITE, flat, stroke, spot, glow, dark, light, line_of, use


def planet(doc, size, r, colour, details, ring=None, halo=None):
    """details(clip) returns the surface marks drawn inside the disc."""
    c = size / 2
    disc = circle(c, c, r)
    sid = doc.shape(disc)
    clip = doc.clip(sid)
    parts = []
    if halo:
        parts.append(glow(doc, c, c, min(r * 1.18, c), halo, 0.55))
    if ring:
        parts.append(ring_half(c, r, ring, back=True))
    parts.append(use(sid, fill=colour))
    parts.append(g(details(c, r), clip_path=clip))
    shade = [use(sid, fill=dark(colour, 0.45), fill_opacity=0.42),
             use(sid, fill=colour, fill_opacity=0, transform="translate(0,0)")]
    lit = doc.shape(circle(c - r * 0.16, c - r * 0.16, r * 1.02))
    mask_id = doc.uid("m")
    doc.defs.append(el("mask", [el("rect", x=0, y=0, width=size, height=size, fill=WHITE),
                                el("use", href="#" + lit, fill="black")], id=mask_id))
    parts.append(g([shade[0]], clip_path=clip, mask=f"url(#{mask_id})"))
    parts.append(g([use(sid, fill="none", stroke=(130, 240, 255), stroke_width=r * 0.035, stroke_opacity=0.8,
                        transform=f"translate({r * 0.03:.1f},{r * 0.03:.1f})")], clip_path=clip))
    parts.append(spot(c - r * 0.45, c - r * 0.5, r * 0.16, r * 0.08, WHITE, 0.45, -40))
    parts.append(use(sid, fill="none", stroke=line_of(colour), stroke_width=4 * size / 336 if size < 600 else 6))
    if ring:
        parts.append(ring_half(c, r, ring, back=False))
    doc.add(g(parts))


def ring_half(c, r, colour, back):
    rx, ry = r * 1.42, r * 0.34
    arc = (f"M{c - rx:.1f},{c:.1f} A{rx:.1f},{ry:.1f} 0 0,1 {c + rx:.1f},{c:.1f}" if back else
           f"M{c + rx:.1f},{c:.1f} A{rx:.1f},{ry:.1f} 0 0,1 {c - rx:.1f},{c:.1f}")
    t = f"rotate(-16,{c:.1f},{c:.1f})"
    return g([stroke(arc, line_of(colour), r * 0.16, cap="butt", transform=t),
              stroke(arc, colour, r * 0.12, cap="butt", transform=t),
              stroke(arc, light(colour, 0.3), r * 0.03, cap="butt", transform=t)])


def craters(rng, c, r, colour, count, size):
    out = []
    for _ in range(count):
        x, y = c + rng.uniform(-0.7, 0.7) * r, c + rng.uniform(-0.7, 0.7) * r
        s = size * rng.uniform(0.6, 1.3)
        out += [flat(ellipse(x, y, s, s * 0.8), dark(colour, 0.2)),
                flat(ellipse(x + s * 0.15, y + s * 0.12, s * 0.8, s * 0.6), light(colour, 0.1))]
    return out


def bands(c, r, colours, tilt=-10):
    out = []
    for i, (y, h, col) in enumerate(colours):
        out.append(flat(ellipse(c, c + y * r, r * 1.4, h * r), col, transform=f"rotate({tilt},{c},{c})"))
    return out


@frame("green_planet.png", 832, 832, "highres_0")
def green_planet(doc):
    rng = random.Random(1)
    base = (92, 196, 88)

    def details(c, r):
        seas = [flat(blob(rng, c + dx * r, c + dy * r, r * s, r * s * 0.7), (60, 170, 150))
                for dx, dy, s in ((-0.3, 0.2, 0.35), (0.35, -0.35, 0.25), (0.2, 0.55, 0.2))]
        return seas + craters(rng, c, r, base, 9, r * 0.08)
    planet(doc, 832, 270, base, details, ring=(200, 240, 140), halo=(120, 255, 160))


@frame("planet2.png", 336, 336, "main_3")
def planet2(doc):
    base = (220, 166, 78)

    def details(c, r):
        return bands(c, r, [(-0.55, 0.12, (238, 196, 120)), (-0.15, 0.1, (196, 130, 60)),
                            (0.25, 0.14, (236, 190, 110)), (0.62, 0.1, (190, 120, 56))])
    planet(doc, 336, 104, base, details, ring=(240, 214, 160), halo=(255, 200, 120))


@frame("planet3.png", 336, 336, "main_3")
def planet3(doc):
    rng = random.Random(3)
    base = (196, 228, 250)

    def details(c, r):
        def crack(a, b, e, width):
            (ax, ay), (bx, by), (ex, ey) = a, b, e
            return stroke(f"M{c + r * ax:.1f},{c + r * ay:.1f} Q{c + r * bx:.1f},{c + r * by:.1f} "
                          f"{c + r * ex:.1f},{c + r * ey:.1f}", (150, 196, 236), width)
        cracks = [crack((-0.8, -0.2), (0, -0.4), (0.7, 0.3), 5), crack((-0.4, 0.6), (-0.1, 0.1), (0.3, -0.7), 4)]
        return cracks + craters(rng, c, r, base, 7, r * 0.11)
    planet(doc, 336, 144, base, details, halo=(160, 220, 255))


@frame("planet4.png", 336, 336, "main_3")
def planet4(doc):
    rng = random.Random(4)
    base = (210, 92, 56)

    def details(c, r):
        return bands(c, r, [(-0.4, 0.08, (230, 130, 80)), (0.1, 0.06, (180, 70, 44)),
                            (0.5, 0.1, (232, 140, 90))], tilt=8) + craters(rng, c, r, base, 6, r * 0.1)
    planet(doc, 336, 144, base, details, halo=(255, 130, 90))


@frame("planet5.png", 336, 336, "main_3")
def planet5(doc):
    base = (196, 104, 200)

    def details(c, r):
        return bands(c, r, [(-0.7, 0.12, (230, 150, 220)), (-0.3, 0.1, (160, 80, 190)),
                            (0.05, 0.12, (236, 140, 200)), (0.45, 0.1, (150, 70, 180)),
                            (0.78, 0.1, (220, 130, 210))], tilt=-6) + [
            flat(ellipse(c + r * 0.3, c + r * 0.25, r * 0.22, r * 0.12), (250, 190, 230))]
    planet(doc, 336, 144, base, details, halo=(240, 140, 255))


def cloud(rng, cx, cy, length, puff):
    """A chain of round puffs with a soft grey underside."""
    out = []
    for i in range(6):
        x = cx - length / 2 + length * i / 5
        r = puff * (1.0 - abs(i - 2.5) / 6) * rng.uniform(0.9, 1.1)
        out.append(flat(circle(x, cy + r * 0.2, r), (200, 220, 240), opacity=0.8))
        out.append(flat(circle(x - r * 0.1, cy, r * 0.92), WHITE, opacity=0.95))
    return out


@frame("earth.png", 1024, 1024, "highres_0")
def earth(doc):
    rng = random.Random(10)
    ocean = (40, 120, 220)
    continents = ((-0.35, -0.3, 0.4, 0.3), (0.42, 0.08, 0.3, 0.42), (-0.2, 0.55, 0.3, 0.18), (0.05, -0.72, 0.2, 0.1))

    def details(c, r):
        out = []
        for dx, dy, sx, sy in continents:
            x, y = c + dx * r, c + dy * r
            state = rng.getstate()
            out.append(flat(blob(rng, x, y, r * sx * 1.12, r * sy * 1.15, 11, 0.35), (90, 170, 240)))
            rng.setstate(state)
            out.append(flat(blob(rng, x, y, r * sx, r * sy, 11, 0.35), (78, 180, 82)))
            out.append(flat(blob(rng, x + r * sx * 0.2, y + r * sy * 0.1, r * sx * 0.4, r * sy * 0.35),
                            (54, 148, 66)))
            out.append(flat(blob(rng, x - r * sx * 0.3, y - r * sy * 0.2, r * sx * 0.25, r * sy * 0.2),
                            (226, 200, 130)))
        out += [flat(ellipse(c, c - r * 0.98, r * 0.5, r * 0.14), WHITE, opacity=0.9),
                flat(ellipse(c, c + r * 0.99, r * 0.4, r * 0.1), WHITE, opacity=0.9)]
        for x0, y0, length in ((-0.45, -0.05, 0.5), (0.3, -0.48, 0.45), (0.15, 0.36, 0.55), (-0.42, 0.74, 0.35)):
            out += cloud(rng, c + x0 * r, c + y0 * r, r * length, r * length * 0.17)
        return out
    c = 512
    air = doc.radial([(0, (150, 225, 255), 0), (0.84, (150, 225, 255), 0), (0.87, (170, 232, 255), 0.75),
                      (1, (110, 200, 255), 0)], c, c, 440)
    doc.add(glow(doc, c, c, 500, (110, 200, 255), 0.4), el("circle", cx=c, cy=c, r=440, fill=air))
    planet(doc, 1024, 379, ocean, details)
