"""The shared look: palette, outlines and the cel-shaded body every object is built from.

Light comes from the upper left; a body gets one shadow tone (about 25 % darker)
on its lower right, one small highlight and a closed outline in a dark shade of
its own colour. Pictures the game recolours get no outline colour of their own.
"""
from svg import el, g, ellipse, num

NAVY = (0, 9, 37)
ORANGE = (255, 114, 0)
AMBER = (255, 187, 0)
GOLD = (254, 184, 1)
WHITE = (255, 255, 255)
ALIEN = (118, 214, 92)

OUTLINE = 4  # closed outline of characters and objects, HD pixels (2 at MD)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def dark(c, t=0.25):
    return mix(c, (0, 0, 0), t)


def light(c, t=0.35):
    return mix(c, WHITE, t)


def line_of(c):
    """Outline colour: a dark shade of the local colour, never black."""
    return mix(dark(c, 0.62), (20, 10, 40), 0.25)


def use(sid, **attrs):
    return el("use", href="#" + sid, **attrs)


def body(doc, d, color, depth=(10, 10), outline=OUTLINE, edge=None, shadow=None, gloss=None, rim=None):
    """A cel-shaded shape: face, lower-right shadow, optional highlight and rim, outline.

    depth: how far the lit face is shifted up-left; the uncovered crescent is the shadow.
    gloss: (cx, cy, rx, ry, rotate) of the highlight spot.
    rim: width of a cyan rim light along the upper-left edge (space objects).
    """
    sid = doc.shape(d)
    clip = doc.clip(sid)
    shade = shadow or dark(color, 0.25)
    parts = [use(sid, fill=color)]
    inner = [use(sid, fill=shade),
             use(sid, fill=color, transform=f"translate({num(-depth[0])},{num(-depth[1])})")]
    if rim:
        inner.append(use(sid, fill="none", stroke=(120, 240, 255), stroke_width=rim, stroke_opacity=0.8,
                         transform=f"translate({num(rim * 0.9)},{num(rim * 0.9)})"))
    if gloss:
        cx, cy, rx, ry, rot = gloss
        inner.append(el("path", d=ellipse(cx, cy, rx, ry), fill=WHITE, fill_opacity=0.55,
                        transform=f"rotate({num(rot)},{num(cx)},{num(cy)})"))
    parts.append(g(inner, clip_path=clip))
    if outline:
        parts.append(use(sid, fill="none", stroke=edge or line_of(color), stroke_width=outline,
                         stroke_linejoin="round"))
    return g(parts)


def flat(d, color, opacity=None, **attrs):
    return el("path", d=d, fill=color, fill_opacity=opacity, **attrs)


def stroke(d, color, width, opacity=None, cap="round", **attrs):
    return el("path", d=d, fill="none", stroke=color, stroke_width=width, stroke_opacity=opacity,
              stroke_linecap=cap, stroke_linejoin="round", **attrs)


def spot(cx, cy, rx, ry, color=WHITE, opacity=0.6, rotate=0):
    return el("path", d=ellipse(cx, cy, rx, ry), fill=color, fill_opacity=opacity,
              transform=f"rotate({num(rotate)},{num(cx)},{num(cy)})" if rotate else None)


def glow(doc, cx, cy, r, color, strength=0.8):
    """Soft falloff painted into the alpha channel."""
    fill = doc.radial([(0, color, strength), (0.35, color, strength * 0.45), (1, color, 0)], cx, cy, r)
    return el("circle", cx=cx, cy=cy, r=r, fill=fill)


def label(x, y, text, size, color=WHITE, weight="bold", family="Comfortaa", anchor="middle", **attrs):
    """Only for numbers and letters that belong to an icon's design."""
    return el("text", [text], x=x, y=y, font_family=family, font_size=size, font_weight=weight,
              text_anchor=anchor, fill=color, **attrs)
