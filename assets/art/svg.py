"""A tiny SVG writer: elements as text, gradients and clips collected in <defs>.

Every picture is drawn in its high-resolution pixel grid (viewBox = canvas),
so the medium set is the same file rasterised at half size.
"""
import math


def num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def rgb(c):
    return f"#{int(c[0]):02x}{int(c[1]):02x}{int(c[2]):02x}"


def el(tag, children=None, **attrs):
    parts = [tag]
    for k, v in attrs.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        if key == "href":
            key = "xlink:href"
        if isinstance(v, tuple) and len(v) == 3:
            v = rgb(v)
        parts.append(f'{key}="{num(v) if isinstance(v, (int, float)) else v}"')
    head = " ".join(parts)
    if not children:
        return f"<{head}/>"
    return f"<{head}>" + "".join(children) + f"</{tag}>"


def g(children, **attrs):
    return el("g", list(children), **attrs)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, prefix):
        self._next += 1
        return f"{prefix}{self._next}"

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.add(*item)
            elif item:
                self.body.append(item)

    def shape(self, d):
        """Registers a path without paint, so <use> can fill or stroke it."""
        sid = self.uid("s")
        self.defs.append(el("path", id=sid, d=d))
        return sid

    def clip(self, sid):
        cid = self.uid("c")
        self.defs.append(el("clipPath", [el("use", href="#" + sid)], id=cid))
        return f"url(#{cid})"

    def _stops(self, stops):
        out = []
        for offset, color, *alpha in stops:
            out.append(el("stop", offset=offset, stop_color=rgb(color),
                          stop_opacity=alpha[0] if alpha else None))
        return out

    def linear(self, stops, x1, y1, x2, y2):
        gid = self.uid("lg")
        self.defs.append(el("linearGradient", self._stops(stops), id=gid, gradientUnits="userSpaceOnUse",
                            x1=x1, y1=y1, x2=x2, y2=y2))
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r, fx=None, fy=None, transform=None):
        gid = self.uid("rg")
        self.defs.append(el("radialGradient", self._stops(stops), id=gid, gradientUnits="userSpaceOnUse",
                            cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientTransform=transform))
        return f"url(#{gid})"

    def blur(self, radius):
        fid = self.uid("f")
        self.defs.append(el("filter", [el("feGaussianBlur", stdDeviation=radius)], id=fid,
                            x="-50%", y="-50%", width="200%", height="200%"))
        return f"url(#{fid})"

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                + el("defs", self.defs) + "".join(self.body) + "</svg>\n")


# Path builders: all return path data strings.

def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return (f"M{num(cx - rx)},{num(cy)} a{num(rx)},{num(ry)} 0 1,0 {num(2 * rx)},0 "
            f"a{num(rx)},{num(ry)} 0 1,0 {num(-2 * rx)},0 Z")


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w - r)},{num(y + h)} "
            f"H{num(x + r)} A{num(r)},{num(r)} 0 0,1 {num(x)},{num(y + h - r)} "
            f"V{num(y + r)} A{num(r)},{num(r)} 0 0,1 {num(x + r)},{num(y)} Z")


def poly(points, closed=True):
    d = "M" + " L".join(f"{num(float(x))},{num(float(y))}" for x, y in points)
    return d + (" Z" if closed else "")


def star_points(cx, cy, r_out, r_in, n, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in, n=5, turn=-90.0):
    return poly(star_points(cx, cy, r_out, r_in, n, turn))


def round_star(cx, cy, r_out, r_in, n=5, turn=-90.0):
    """A star with soft tips: quadratic curves through the outer points."""
    pts = star_points(cx, cy, r_out, r_in, n, turn)
    mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2, (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2)
            for i in range(len(pts))]
    d = f"M{num(mids[-1][0])},{num(mids[-1][1])}"
    for i, p in enumerate(pts):
        d += f" Q{num(p[0])},{num(p[1])} {num(mids[i][0])},{num(mids[i][1])}"
    return d + " Z"


def arc_path(cx, cy, r, a0, a1):
    """Open arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{num(x0)},{num(y0)} A{num(r)},{num(r)} 0 {large},1 {num(x1)},{num(y1)}"


def smooth(points):
    """Closed Catmull-Rom curve through the points, as cubic Béziers."""
    n = len(points)
    d = f"M{num(float(points[0][0]))},{num(float(points[0][1]))}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += (f" C{num(float(c1[0]))},{num(float(c1[1]))} {num(float(c2[0]))},{num(float(c2[1]))} "
              f"{num(float(p2[0]))},{num(float(p2[1]))}")
    return d + " Z"


def blob(rng, cx, cy, rx, ry, n=9, wobble=0.3):
    """An organic closed shape; rng is a seeded random.Random, so output is repeatable."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.2, 0.2)
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts)
