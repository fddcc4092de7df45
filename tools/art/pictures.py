#!/usr/bin/env python3
"""Draws every picture of the game into assets/resources/<name>.png: python3 tools/art/pictures.py

Each picture is an SVG document written here (guns.py, icons.py, promo.py, surfaces.py) and rasterised by librsvg's
rsvg-convert (Debian's librsvg2-bin). The output is committed; the same sources and tools give
the same bytes. PNG files in the picture folders that no longer have a source are removed."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import guns  # noqa: E402
import icons  # noqa: E402
import promo  # noqa: E402
import surfaces  # noqa: E402
from svg import document  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "resources")
# The folders this generator owns under assets/resources.
FOLDERS = ["guns", "Rewards", "Spin", "ui", "Textures"]


def table():
    """name -> (width, height, output width, output height, items, defs)."""
    t = {}

    def put(name, w, h, draw, ow=None, oh=None):
        got = draw()
        items, defs = got if isinstance(got, tuple) else (got, [])
        t[name] = (w, h, ow or w, oh or h, items, defs)
    for i, draw in enumerate(guns.GUNS):
        put("guns/%d" % i, guns.W, guns.H, draw)
    for name, draw in icons.REWARDS.items():
        put(name, 128, 128, draw)
    for name, draw in icons.STORE.items():
        put(name, 300, 260, draw)
    for name, draw in icons.HUD.items():
        put(name, 128, 128, draw)
    put("ui/crosshair", 64, 64, icons.crosshair)
    for name, draw in icons.HURT.items():
        put(name, icons.HURT_W, icons.HURT_H, draw)
    for name, draw in icons.STAGE.items():
        size = {"ui/lock": (128, 128), "ui/starFull": (64, 64), "ui/starEmpty": (64, 64),
                "ui/toggleOn": (192, 96), "ui/toggleOff": (192, 96)}.get(name)
        if name.startswith("ui/armour"):
            size = (240, 88)
        put(name, *(size or (192, 192)), draw)
    put("Spin/Wheel", 512, 512, icons.wheel)
    put("Spin/Pointer", 64, 256, icons.pointer)
    for name, draw in icons.PANELS.items():
        put(name, 96, 96, draw)
    put("ui/menuBackdrop", 640, 360, icons.backdrop)
    put("ui/glow", 40, 64, icons.glow)
    put("ui/joystick", 192, 192, icons.joystick_pad)
    put("ui/joystickHandle", 96, 96, icons.joystick_knob)
    for name, draw in promo.GAMES.items():
        put(name, promo.S, promo.S, draw)
    for name, draw in surfaces.SURFACES.items():
        put(name, surfaces.S, surfaces.S, draw)
    return t


def main():
    if not shutil.which("rsvg-convert"):
        sys.exit("pictures: rsvg-convert is missing (Debian package librsvg2-bin; scripts/deps)")
    pictures = table()
    with tempfile.TemporaryDirectory() as tmp:
        for name, (w, h, ow, oh, items, defs) in sorted(pictures.items()):
            svg = os.path.join(tmp, name.replace("/", "_") + ".svg")
            with open(svg, "w") as f:
                f.write(document(w, h, items, defs))
            png = os.path.join(OUT, name + ".png")
            os.makedirs(os.path.dirname(png), exist_ok=True)
            subprocess.run(["rsvg-convert", "--format=png", "-w", str(ow), "-h", str(oh),
                            "-o", png, svg], check=True)
    wanted = {os.path.join(OUT, n + ".png") for n in pictures}
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(OUT, folder)):
            for f in files:
                p = os.path.join(dirpath, f)
                if f.endswith(".png") and p not in wanted:
                    os.remove(p)
    print("pictures: wrote %d files under %s" % (len(pictures), OUT))


if __name__ == "__main__":
    main()
