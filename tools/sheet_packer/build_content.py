#!/usr/bin/env python3
"""Builds the game's pictures from the SVG sources in assets/art.

  build_content.py ART_DIR WORK_DIR ASSETS_DIR SCREENSHOTS_DIR

Writes images/{md,hd}/<sheet>.plist with the textures as WORK_DIR/<set>_<sheet>.png
(the build then wraps each into a protected <sheet>.ptex beside its plist), the backgrounds
and the splash as WebP (images/ at full size, images/md at half), and contact
sheets of both sets, of the backgrounds and of the design colours into
SCREENSHOTS_DIR.
"""
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from contact import frame_sheet, picture_sheet  # noqa: E402
from designs import design_sheet  # noqa: E402
from previews import final, menu, play  # noqa: E402
from packer import pack  # noqa: E402
from plist import sheet_plist  # noqa: E402
from rasterise import rasterise  # noqa: E402

WORKERS = 8
SETS = {"hd": 1.0, "md": 0.5}
SHEETS = ["main_0", "main_1", "main_2", "main_3", "main_4", "main_5", "main_6",
          "highres_0", "highres_1", "achievements_0", "achievements_1"]


def half(v, scale):
    return max(1, round(v * scale))


def run(cmd):
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{os.path.basename(cmd[0])} failed: {result.stderr.strip()}")


def make_svgs(art_dir, svg_dir):
    run([sys.executable, "-B", os.path.join(art_dir, "make_art.py"), svg_dir])  # no caches in the sources
    with open(os.path.join(svg_dir, "manifest.json"), encoding="utf-8") as f:
        return json.load(f)


def rasterise_all(manifest, svg_dir, png_dir):
    jobs = []
    for set_name, scale in SETS.items():
        os.makedirs(os.path.join(png_dir, set_name), exist_ok=True)
        for item in manifest["frames"] + manifest["pictures"]:
            png = os.path.join(png_dir, set_name, item["svg"][:-4] + ".png")
            jobs.append((os.path.join(svg_dir, item["svg"]), png,
                         half(item["width"], scale), half(item["height"], scale)))
    rasterise(jobs, WORKERS)


def build_sheets(manifest, png_dir, work_dir, assets_dir):
    """Returns {set: [(frame name, image)]} for the contact sheets."""
    by_sheet = {sheet: [] for sheet in SHEETS}
    for item in manifest["frames"]:
        if item["sheet"] not in by_sheet:
            raise RuntimeError(f"{item['name']} is meant for an unknown sheet {item['sheet']}")
        by_sheet[item["sheet"]].append(item)
    empty = [sheet for sheet, items in by_sheet.items() if not items]
    if empty:
        raise RuntimeError(f"no frames for {', '.join(empty)}")
    shown = {}
    for set_name in SETS:
        out_dir = os.path.join(assets_dir, "images", set_name)
        os.makedirs(out_dir, exist_ok=True)
        shown[set_name] = []
        for sheet_name in sorted(by_sheet):
            pictures = [(item["name"], Image.open(os.path.join(png_dir, set_name, item["svg"][:-4] + ".png"))
                         .convert("RGBA")) for item in by_sheet[sheet_name]]
            shown[set_name] += pictures
            texture, frames = pack(pictures)
            texture_png = os.path.join(work_dir, f"{set_name}_{sheet_name}.png")
            texture.save(texture_png, optimize=False, compress_level=6)
            with open(os.path.join(out_dir, sheet_name + ".plist"), "w", encoding="utf-8") as f:
                f.write(sheet_plist(frames, sheet_name + ".ptex", texture.size))
    return shown


def build_pictures(manifest, png_dir, assets_dir):
    """Opaque WebP on the navy backdrop; the full size in images/, half size in images/md."""
    jobs, shown = [], []
    for set_name, folder in (("hd", "images"), ("md", os.path.join("images", "md"))):
        os.makedirs(os.path.join(assets_dir, folder), exist_ok=True)
        for item in manifest["pictures"]:
            png = os.path.join(png_dir, set_name, item["svg"][:-4] + ".png")
            flat = png[:-4] + "_flat.png"
            pic = Image.open(png).convert("RGBA")
            backdrop = Image.new("RGBA", pic.size, (0, 9, 37, 255))
            backdrop.alpha_composite(pic)
            backdrop.convert("RGB").save(flat)
            if set_name == "hd":
                shown.append((item["name"], backdrop))
            jobs.append(["cwebp", "-quiet", "-q", "88", flat, "-o", os.path.join(assets_dir, folder, item["name"])])
    with ThreadPoolExecutor(max_workers=WORKERS) as pool:
        list(pool.map(run, jobs))
    return shown


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    art_dir, work_dir, assets_dir, shots_dir = sys.argv[1:5]
    svg_dir, png_dir = os.path.join(work_dir, "svg"), os.path.join(work_dir, "png")
    os.makedirs(work_dir, exist_ok=True)
    os.makedirs(shots_dir, exist_ok=True)
    try:
        manifest = make_svgs(art_dir, svg_dir)
        rasterise_all(manifest, svg_dir, png_dir)
        shown = build_sheets(manifest, png_dir, work_dir, assets_dir)
        pictures = build_pictures(manifest, png_dir, assets_dir)
    except RuntimeError as e:
        sys.exit(f"sheet_packer: {e}")
    frame_sheet(shown["md"], 160, 11).save(os.path.join(shots_dir, "contact-md.png"))
    frame_sheet(shown["hd"], 256, 13).save(os.path.join(shots_dir, "contact-hd.png"))
    picture_sheet(pictures).save(os.path.join(shots_dir, "backgrounds.png"))
    design_sheet(dict(shown["md"])).save(os.path.join(shots_dir, "designs-md.png"))
    frames, backgrounds = dict(shown["hd"]), dict(pictures)
    menu(frames, backgrounds["BG-1.webp"], frames["en_title.png"]).save(os.path.join(shots_dir, "preview-menu.png"))
    play(frames, backgrounds["BG-4.webp"]).save(os.path.join(shots_dir, "preview-play.png"))
    final(frames, backgrounds["BG-10.webp"]).save(os.path.join(shots_dir, "preview-final.png"))


if __name__ == "__main__":
    main()
