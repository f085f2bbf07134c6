"""Menu and settings icons. The coloured ones are orange (the design's hue
turns them); the *_bw copies are white and grey and show as drawn."""
import math

from catalogue import frame
from svg import circle, rrect, poly, arc_path, round_star, g
from style import ORANGE, AMBER, WHITE, flat, stroke, dark, light, spot

HUE = {"face": ORANGE, "shade": dark(ORANGE, 0.2), "edge": dark(ORANGE, 0.5), "hi": light(ORANGE, 0.55),
       "alt": AMBER, "mark": WHITE, "mark2": (225, 225, 225)}
BW = {"face": (250, 250, 250), "shade": (205, 205, 205), "edge": (140, 140, 140), "hi": WHITE,
      "alt": (225, 225, 225), "mark": (120, 120, 120), "mark2": (100, 100, 100)}


def scaled(size, parts):
    """Icons are drawn on a 128 grid and scaled to their canvas."""
    k = size / 128
    return g(parts, transform=f"scale({k:.4f})")


def shape(d, c, width=4):
    return flat(d, c["face"], stroke=c["edge"], stroke_width=width, stroke_linejoin="round")


def gear_path(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        for da, r in ((-0.2, r_in), (-0.11, r_out), (0.11, r_out), (0.2, r_in)):
            t = a + da * 2 * math.pi / teeth * 1.6
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return poly(pts)


def gear(c):
    return [shape(gear_path(64, 64, 58, 44, 8), c),
            flat(circle(64, 64, 36), c["shade"]),
            flat(circle(62, 62, 34), c["face"]),
            flat(circle(64, 64, 16), c["edge"]),
            spot(48, 44, 10, 6, c["hi"], 0.8, -35)]


def info_mark(c):
    return [flat(circle(64, 64, 58), c["edge"]), flat(circle(64, 64, 54), c["shade"]),
            flat(circle(62, 62, 52), c["face"]), spot(44, 40, 14, 8, c["hi"], 0.7, -35),
            flat(circle(64, 36, 9), c["mark"]), flat(rrect(56, 52, 16, 46, 8), c["mark"]),
            flat(rrect(64, 52, 8, 46, 4), c["mark2"])]


def tiles(c):
    colours = [c["alt"], c["face"], light(c["face"], 0.3), c["shade"]]
    parts = []
    for i, (x, y) in enumerate(((8, 8), (68, 8), (8, 68), (68, 68))):
        parts.append(flat(rrect(x, y, 52, 52, 12), colours[i], stroke=c["edge"], stroke_width=4))
        parts.append(spot(x + 15, y + 13, 9, 5, c["hi"], 0.7, -30))
    return parts


def speaker(c, waves):
    parts = [shape(poly([(6, 36), (32, 36), (64, 8), (64, 102), (32, 74), (6, 74)]), c),
             flat(poly([(12, 42), (30, 42), (30, 56), (12, 56)]), c["hi"], opacity=0.6)]
    if waves:
        for r in (24, 44):
            parts.append(stroke(arc_path(68, 55, r, -50, 50), c["edge"], 14))
            parts.append(stroke(arc_path(68, 55, r, -50, 50), c["face"], 8))
    return parts


@frame("mm_settings.png", 128, 128, "main_2")
def mm_settings(doc):
    doc.add(gear(HUE))


@frame("mm_settings_bw.png", 96, 96, "main_6")
def mm_settings_bw(doc):
    doc.add(scaled(96, gear(BW)))


@frame("info.png", 128, 128, "main_6")
def info(doc):
    doc.add(info_mark(HUE))


@frame("info_bw.png", 96, 96, "main_6")
def info_bw(doc):
    doc.add(scaled(96, info_mark(BW)))


@frame("games.png", 128, 128, "main_6")
def games(doc):
    doc.add(tiles(HUE))


@frame("games_bw.png", 96, 96, "main_6")
def games_bw(doc):
    doc.add(scaled(96, tiles(BW)))


@frame("mm_sound_on.png", 128, 110, "main_2")
def mm_sound_on(doc):
    doc.add(speaker(HUE, True))


@frame("mm_sound_off.png", 128, 110, "main_2")
def mm_sound_off(doc):
    # The right third stays free: the game lays a cross there.
    doc.add(g(speaker(HUE, False), transform="translate(8,0)"))


@frame("mm_music.png", 128, 128, "main_2")
def mm_music(doc):
    c = HUE
    doc.add(shape(poly([(44, 30), (108, 14), (108, 30), (52, 44)]), c),
            stroke("M48,36 V92 M104,22 V80", c["edge"], 12, cap="butt"),
            stroke("M48,36 V92 M104,22 V80", c["face"], 6, cap="butt"),
            shape("M20,96 a22,16 -20 1,0 44,-8 a22,16 -20 1,0 -44,8 Z", c),
            shape("M76,84 a22,16 -20 1,0 44,-8 a22,16 -20 1,0 -44,8 Z", c),
            spot(34, 88, 7, 4, c["hi"], 0.8, -20), spot(90, 76, 7, 4, c["hi"], 0.8, -20))


@frame("mm_leader.png", 144, 144, "main_2")
def mm_leader(doc):
    c = HUE
    doc.add(shape(rrect(50, 66, 44, 68, 6), c),
            flat(rrect(8, 88, 44, 46, 6), c["shade"], stroke=c["edge"], stroke_width=4),
            flat(rrect(92, 100, 44, 34, 6), light(c["face"], 0.2), stroke=c["edge"], stroke_width=4),
            flat(round_star(72, 36, 28, 12), c["alt"], stroke=c["edge"], stroke_width=4),
            spot(64, 28, 6, 4, c["hi"], 0.9, -30),
            flat(rrect(66, 80, 12, 30, 5), c["hi"], opacity=0.6))


@frame("mm_achiev.png", 128, 128, "main_2")
def mm_achiev(doc):
    c = HUE
    doc.add(flat(poly([(40, 8), (58, 8), (70, 50), (52, 56)]), c["shade"], stroke=c["edge"], stroke_width=4),
            flat(poly([(88, 8), (70, 8), (58, 50), (76, 56)]), c["face"], stroke=c["edge"], stroke_width=4),
            shape(circle(64, 82, 38), c),
            flat(circle(64, 82, 28), c["shade"]),
            flat(round_star(64, 82, 22, 10), c["alt"], stroke=c["edge"], stroke_width=3),
            spot(48, 64, 9, 5, c["hi"], 0.8, -35))
