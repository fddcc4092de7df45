"""The tiles of our other games on the main menu: a small scene of each game and its name."""
from svg import circle, ellipse, group, linear, path, poly, rect, text

S = 160  # the tile is square


def frame(sky, ground, name, scene):
    defs = [linear("sky", sky)]
    items = [rect(4, 4, S - 8, S - 8, "url(#sky)", rx=18, sw=4),
             path("M6 112 L154 112 L154 138 Q154 154 138 154 L22 154 Q6 154 6 138 Z",
                  ground, stroke=None)]
    items += scene
    items.append(rect(10, 118, S - 20, 30, "#0b0e12", rx=8, stroke=None, opacity=0.55))
    items.append(text(S / 2, 133, name, 15))
    items.append(rect(4, 4, S - 8, S - 8, "none", rx=18, sw=4))
    return items, defs


def sky_patrol():
    jet = group([poly([(30, 70), (120, 58), (134, 62), (120, 68)], "#c8d4e0"),
                 poly([(70, 64), (96, 40), (104, 42), (90, 66)], "#9fb0c2"),
                 poly([(70, 68), (92, 84), (100, 82), (88, 66)], "#9fb0c2"),
                 poly([(30, 70), (36, 54), (44, 56), (42, 68)], "#9fb0c2")])
    clouds = [ellipse(40, 96, 26, 10, "#ffffff", opacity=0.8),
              ellipse(118, 90, 30, 11, "#ffffff", opacity=0.7)]
    return frame([(0, "#2b6fb0"), (1, "#8cc4ec")], "#dfe9f2", "SKY PATROL", clouds + [jet])


def harbour_siege():
    ship = [path("M28 96 L132 96 L120 112 L40 112 Z", "#4a5560"),
            rect(58, 78, 44, 18, "#6b7784"), rect(74, 60, 10, 18, "#6b7784"),
            rect(100, 84, 26, 5, "#3a434c", sw=2)]
    water = [path("M6 108 Q30 100 54 108 T102 108 T154 108 L154 116 L6 116 Z", "#1f4f7a",
                  stroke=None)]
    return frame([(0, "#3c2a3e"), (1, "#e0865a")], "#1f4f7a", "HARBOUR SIEGE",
                 [circle(118, 46, 16, "#f5c542", stroke=None)] + water + ship)


def desert_convoy():
    dunes = [path("M6 100 Q50 78 90 100 T154 94 L154 114 L6 114 Z", "#c9a15a", stroke=None)]
    truck = [rect(34, 76, 58, 24, "#6b6b3a"), rect(92, 82, 28, 18, "#7d7d46"),
             rect(100, 86, 14, 8, "#a8c4d4", sw=2),
             circle(48, 102, 8, "#2a2a2a"), circle(78, 102, 8, "#2a2a2a"),
             circle(108, 102, 8, "#2a2a2a")]
    return frame([(0, "#e8b05a"), (1, "#f6dca0")], "#c9a15a", "DESERT CONVOY",
                 [circle(40, 40, 14, "#fff2c0", stroke=None)] + dunes + truck)


def night_raid():
    heli = [ellipse(80, 70, 30, 13, "#1c2630", stroke="#0b0e12"),
            rect(104, 66, 36, 6, "#1c2630"), rect(46, 52, 70, 4, "#0b0e12", stroke=None),
            rect(78, 54, 4, 6, "#0b0e12", stroke=None),
            rect(66, 84, 30, 3, "#0b0e12", stroke=None)]
    stars = [circle(x, y, 1.8, "#ffffff", stroke=None) for x, y in
             [(22, 24), (50, 36), (120, 22), (140, 44), (96, 30), (30, 60)]]
    return frame([(0, "#070c1a"), (1, "#1e2c52")], "#101826", "NIGHT RAID",
                 stars + [circle(126, 34, 12, "#e8ecf4", stroke=None)] + heli)


# Picture names: ui/game<Name>; the menu scene's promotion lists name them.
GAMES = {"ui/gameSkyPatrol": sky_patrol, "ui/gameHarbourSiege": harbour_siege,
         "ui/gameDesertConvoy": desert_convoy, "ui/gameNightRaid": night_raid}
