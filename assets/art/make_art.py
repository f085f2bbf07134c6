#!/usr/bin/env python3
"""Writes every SVG source and manifest.json: make_art.py OUT_DIR

A picture is a function drawing into an Svg in its high-resolution pixel
grid, registered with @frame(name, width, height, sheet) (sheet frames) or
@picture(name, width, height) (backgrounds) in the module of its family;
style.py holds the shared palette, outlines and cel shading. The output
depends only on this folder and is the same on every run, so the build can
skip it when nothing here changed.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalogue import FRAMES, PICTURES  # noqa: E402
from svg import Svg  # noqa: E402
# Importing a module registers the pictures it draws.
import panels, signs, icons, objects, craft, characters, planets, effects, gifts, dialogs  # noqa: E402,F401
import titles, achievements, backgrounds  # noqa: E402,F401


def render(draw, w, h):
    doc = Svg(w, h)
    draw(doc)
    return doc.text()


def stem(name):
    return os.path.splitext(name)[0]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    manifest = {"frames": [], "pictures": []}
    names = set()
    for name, w, h, sheet, draw in FRAMES:
        if name in names:
            sys.exit(f"make_art: {name} is drawn twice")
        names.add(name)
        svg = stem(name) + ".svg"
        with open(os.path.join(out, svg), "w", encoding="utf-8") as f:
            f.write(render(draw, w, h))
        manifest["frames"].append({"name": name, "svg": svg, "width": w, "height": h, "sheet": sheet})
    for name, w, h, draw in PICTURES:
        svg = stem(name) + ".svg"
        with open(os.path.join(out, svg), "w", encoding="utf-8") as f:
            f.write(render(draw, w, h))
        manifest["pictures"].append({"name": name, "svg": svg, "width": w, "height": h})
    with open(os.path.join(out, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
