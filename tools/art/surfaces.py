"""The world's surface textures: Textures/<name>, 256 x 256, tiling. Light, nearly neutral
detail (grain, joints, planks, seams) that the material's colour tints, so one concrete serves
every concrete wall."""
from svg import rect, line, circle, group

S = 256


def noise(id_, freq, octaves, seed, alpha, colour="#000000"):
    """A filter filling its box with fractal noise of `colour`, at most `alpha` opaque."""
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return ('<filter id="%s" x="0" y="0" width="100%%" height="100%%" filterUnits="userSpaceOnUse">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="%d" seed="%d" '
            'stitchTiles="stitch" result="t"/>'
            '<feColorMatrix in="t" type="matrix" values="0 0 0 0 %.3f 0 0 0 0 %.3f 0 0 0 0 %.3f '
            '%.3f 0 0 0 %.3f"/></filter>') % (id_, freq, octaves, seed, r, g, b, alpha * 2.2, -alpha * 0.6)


def layer(id_):
    return rect(0, 0, S, S, "#000000", stroke=None, filter="url(#%s)" % id_)


def ground():
    defs = [noise("a", "0.03", 4, 2, 0.35), noise("b", "0.2", 2, 5, 0.25, "#ffffff")]
    return [rect(0, 0, S, S, "#d8d4cc", stroke=None), layer("a"), layer("b")], defs


def grass():
    defs = [noise("a", "0.02", 3, 7, 0.3), noise("b", "0.08 0.5", 3, 9, 0.35, "#ffffff"),
            noise("c", "0.3", 2, 4, 0.3)]
    return [rect(0, 0, S, S, "#d6e0cc", stroke=None), layer("a"), layer("b"), layer("c")], defs


def asphalt():
    defs = [noise("a", "0.5", 2, 3, 0.45), noise("b", "0.9", 1, 8, 0.3, "#ffffff"),
            noise("c", "0.015", 3, 1, 0.2)]
    return [rect(0, 0, S, S, "#cfcfcf", stroke=None), layer("a"), layer("b"), layer("c")], defs


def concrete():
    defs = [noise("a", "0.04", 4, 11, 0.14), noise("b", "0.6", 1, 6, 0.12)]
    joints = [line(0, 1, S, 1, "#8a8a8a", sw=3), line(1, 0, 1, S, "#8a8a8a", sw=3),
              line(0, S / 2, S, S / 2, "#9a9a9a", sw=2)]
    return [rect(0, 0, S, S, "#e6e4df", stroke=None), layer("a"), layer("b")] + joints, defs


def metal():
    defs = [noise("a", "0.01 0.3", 2, 13, 0.2), noise("b", "0.05", 3, 2, 0.15)]
    items = [rect(0, 0, S, S, "#dfe3e8", stroke=None), layer("a"), layer("b")]
    for x in (0, S / 2):
        items.append(rect(x + 2, 2, S / 2 - 4, S - 4, "none", stroke="#9aa0a8", sw=3))
        for y in (10, S / 2, S - 10):
            for dx in (10, S / 2 - 10):
                items.append(circle(x + dx, y, 3.5, "#b8bec6", stroke="#7e848c", sw=1.5))
    return items, defs


def planks(n, base):
    defs = [noise("g", "0.004 0.12", 3, 17, 0.35), noise("k", "0.05", 2, 3, 0.12)]
    items = [rect(0, 0, S, S, base, stroke=None), layer("g"), layer("k")]
    h = S / n
    for i in range(n):
        items.append(line(0, i * h + 1, S, i * h + 1, "#6e5a44", sw=3))
        x = (i * 97) % S
        items.append(line(x, i * h, x, (i + 1) * h, "#7a6450", sw=2))
    return items, defs


def wood():
    return planks(5, "#e8d8c0")


def crate():
    items, defs = planks(4, "#ecdcc2")
    frame = "#8c7050"
    items += [rect(10, 10, S - 20, S - 20, "none", stroke=frame, sw=20),
              group([line(20, 20, S - 20, S - 20, frame, sw=18)]),
              rect(2, 2, S - 4, S - 4, "none", stroke="#5a4630", sw=4)]
    return items, defs


SURFACES = {"Textures/Ground": ground, "Textures/Grass": grass, "Textures/Asphalt": asphalt,
            "Textures/Concrete": concrete, "Textures/Metal": metal, "Textures/Wood": wood,
            "Textures/Crate": crate}
