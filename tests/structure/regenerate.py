#!/usr/bin/env python3
"""Regenerates every generated file of assets/ into a scratch copy and compares it with assets/
byte for byte: the mission file, the labels' languages, the pictures, the menu scene, the HUD's
store panel, and contentgen's stage content and sounds; and docs/content.md, whose list of where
each class is placed is written from those scenes and templates.

Usage: regenerate.py ROOT CONTENTGEN [--keep]
ROOT is the repository, CONTENTGEN the built contentgen program. The generators run on a copy of
ROOT's tools/, assets/ and docs/ (they find their root from their own place, and some read files others
wrote), so the repository is never written. Exit 1, with the files named, on any difference.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

# In the order their outputs feed each other (contentgen reads the mission file).
GENERATORS = [
    ("missions", ["python3", "tools/content/missions.py"]),
    ("languages", ["python3", "tools/l10n/tables.py"]),
    ("pictures", ["python3", "tools/art/pictures.py"]),
    ("menu scene", ["python3", "tools/menu/menu_scene.py"]),
    ("HUD store panel", ["python3", "tools/hud/store_panel.py"]),
    ("stage content and sounds", ["{contentgen}", "."]),
    ("class placement list", ["python3", "tools/content/class_index.py"]),
]
DOCS = ["content.md"]  # the generated pages of docs/
SHOWN = 20  # differences named at the most


def files(top):
    out = set()
    for base, _, names in os.walk(top):
        for name in names:
            out.add(os.path.relpath(os.path.join(base, name), top))
    return out


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        print(__doc__)
        return 2
    root, contentgen = (os.path.abspath(a) for a in args)
    scratch = tempfile.mkdtemp(prefix="regenerate-")
    try:
        shutil.copytree(os.path.join(root, "tools"), os.path.join(scratch, "tools"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copytree(os.path.join(root, "assets"), os.path.join(scratch, "assets"))
        shutil.copytree(os.path.join(root, "docs"), os.path.join(scratch, "docs"))
        for name, command in GENERATORS:
            command = [c.format(contentgen=contentgen) for c in command]
            run = subprocess.run(command, cwd=scratch, capture_output=True, text=True)
            if run.returncode != 0:
                print(f"regenerate: the {name} generator failed ({' '.join(command)}):")
                print(run.stderr.strip() or run.stdout.strip())
                return 1
        committed = os.path.join(root, "assets")
        made = os.path.join(scratch, "assets")
        old, new = files(committed), files(made)
        changed = sorted(p for p in old & new
                         if not filecmp.cmp(os.path.join(committed, p), os.path.join(made, p),
                                            shallow=False))
        problems = ([f"differs from its generator: assets/{p}" for p in changed] +
                    [f"removed by its generator: assets/{p}" for p in sorted(old - new)] +
                    [f"written but not committed: assets/{p}" for p in sorted(new - old)] +
                    [f"differs from its generator: docs/{p}" for p in DOCS
                     if not filecmp.cmp(os.path.join(root, "docs", p),
                                        os.path.join(scratch, "docs", p), shallow=False)])
        for line in problems[:SHOWN]:
            print(line)
        if len(problems) > SHOWN:
            print(f"... and {len(problems) - SHOWN} more")
        if problems:
            print("regenerate: run the generators (README, Generated content) and commit their output")
            return 1
        pages = ", ".join("docs/" + p for p in DOCS)
        print(f"regenerate: {len(old)} files of assets/ and {pages} match their generators")
        return 0
    finally:
        if "--keep" in sys.argv:
            print(f"regenerate: scratch copy kept at {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
