#!/usr/bin/env python3
"""Writes the in-level store panel `GameplayHUD/Store` into assets/resources/HUD/GameplayHUD.json:
the menu's store screen (tools/menu/menu_scene.py, same layout and names) as the store inside a
level. Run it by hand after changing the menu's store (python3 tools/hud/store_panel.py); the
output is committed. The rest of the HUD template is hand-written and left as it is."""
import importlib.util
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HUD = "GameplayHUD"
HUD_FILE = os.path.join(ROOT, "assets/resources/HUD/GameplayHUD.json")
# Drawn over the pause screen, which opens it, and under the briefing and loading panels.
AFTER = "Pause"
WIDTH = 120


def menu_scene():
    path = os.path.join(ROOT, "tools/menu/menu_scene.py")
    spec = importlib.util.spec_from_file_location("menu_scene", path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def store_panel():
    menu = menu_scene()
    menu.SCREENS = HUD  # the panel sits at the HUD's root: GameplayHUD/Store
    panel = menu.store()
    fields = next(c for c in panel["components"] if c["type"] == "StoreUIController")["fields"]
    del fields["loadingGamePlay"]  # a level starts no stage: Continue closes the panel
    fields["isGamePlay"] = True
    # Leaving the panel refreshes the HUD's counters with what was bought.
    labels = menu.bind(HUD, "UpdateAllLabels", component="UIController")
    for child in panel["children"]:
        if child["name"] in ("Back", "Continue"):
            button = next(c for c in child["components"] if c["type"] == "Button")
            button["fields"]["onClick"].append(labels)
    return panel


def fmt(v, indent, lead=0):
    """Compact when it fits the line (after `lead` characters of key), else one entry a line."""
    s = json.dumps(v, separators=(", ", ": "), ensure_ascii=False)
    if indent + lead + len(s) <= WIDTH or not isinstance(v, (dict, list)) or not v:
        return s
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        items = [pad + json.dumps(k) + ": " + fmt(x, indent + 2, len(json.dumps(k)) + 2)
                 for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(pad + fmt(x, indent + 2) for x in v) + "\n" + " " * indent + "]"


def root_children(lines):
    """The root's children as (name, block lines), and the lines before and after them."""
    start = lines.index('  "children": [') + 1
    end = len(lines) - 1
    while lines[end] != "  ]":
        end -= 1
    blocks, i = [], start
    while i < end:
        assert lines[i] == "    {", lines[i]
        j = i
        while lines[j].rstrip(",") != "    }":
            j += 1
        block = lines[i:j + 1]
        block[-1] = "    }"
        name = json.loads("\n".join(block))["name"]
        blocks.append((name, block))
        i = j + 1
    return lines[:start], blocks, lines[end:]


def main():
    lines = open(HUD_FILE).read().split("\n")
    head, blocks, tail = root_children(lines)
    blocks = [b for b in blocks if b[0] != "Store"]
    at = next(k for k, b in enumerate(blocks) if b[0] == AFTER) + 1
    panel = ("    " + fmt(store_panel(), 4)).split("\n")
    blocks.insert(at, ("Store", panel))
    body = []
    for k, (_, block) in enumerate(blocks):
        body += block[:-1] + [block[-1] + ("," if k + 1 < len(blocks) else "")]
    text = "\n".join(head + body + tail)
    json.loads(text)
    with open(HUD_FILE, "w") as f:
        f.write(text)
    print("wrote", HUD_FILE)


if __name__ == "__main__":
    main()
