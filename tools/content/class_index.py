#!/usr/bin/env python3
"""Rewrites the "Where each class is placed" section of docs/content.md from the shipped scenes
and templates under assets/: each component class with the scenes, then the templates, that
carry it. Run it by hand after changing what the scenes place (python3
tools/content/class_index.py); the output is committed."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DOC = os.path.join(ROOT, "docs", "content.md")
HEADING = "## Where each class is placed"


def types(node, out):
    if isinstance(node, dict):
        for c in node.get("components", []) if isinstance(node.get("components"), list) else []:
            if isinstance(c, dict) and isinstance(c.get("type"), str):
                out.add(c["type"])
        for v in node.values():
            types(v, out)
    elif isinstance(node, list):
        for v in node:
            types(v, out)


def places():
    where = {}
    assets = os.path.join(ROOT, "assets")
    for folder, _, files in sorted(os.walk(assets)):
        for f in sorted(files):
            if not f.endswith(".json"):
                continue
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, assets)[:-5]
            try:
                with open(path, encoding="utf-8") as src:
                    data = json.load(src)
            except ValueError:
                continue
            found = set()
            types(data, found)
            name = rel[len("scenes/"):] if rel.startswith("scenes/") else rel[len("resources/"):]
            for t in found:
                where.setdefault(t, []).append((not rel.startswith("scenes/"), name))
    return where


def section(where):
    lines = [HEADING,
             "Written by `python3 tools/content/class_index.py` from assets/: each component class",
             "with the scenes (by name) and then the templates (by path) that carry it, at most four;",
             "\"+N\" counts the rest. Classes the game only makes in play, and those no scene places,",
             "are in the section above.",
             ""]
    for t in sorted(where, key=str.lower):
        spots = sorted(set(where[t]))
        shown = ", ".join(n for _, n in spots[:4])
        more = f" +{len(spots) - 4}" if len(spots) > 4 else ""
        lines.append(f"- `{t}`: {shown}{more}")
    return "\n".join(lines) + "\n"


def main():
    with open(DOC, encoding="utf-8") as f:
        text = f.read()
    body = section(places())
    start = text.find(HEADING)
    if start < 0:
        anchor = text.find("## The content validator")
        text = text[:anchor] + body + "\n" + text[anchor:]
    else:
        end = text.find("\n## ", start + len(HEADING))
        text = text[:start] + body + (text[end:] if end >= 0 else "")
    with open(DOC, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", DOC)


if __name__ == "__main__":
    main()
