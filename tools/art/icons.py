"""Menu and HUD pictures: rewards, store items, stage tiles, stars, the lock, toggles, the spin
wheel, the crosshair, HUD icons, panels and the menu backdrop."""
import math

from svg import (OUTLINE, rect, circle, ellipse, path, poly, line, text, group, linear, radial)

GOLD, GOLD_DARK, GREEN, GREEN_DARK = "#f5c542", "#b8860b", "#3fae5a", "#23703a"
RED, RED_DARK, BLUE, BLUE_DARK = "#d9423a", "#8f231d", "#3d7cc9", "#234a7c"
STEEL, STEEL_DARK, WHITE = "#aeb8c4", "#5b6572", "#f4f6f8"


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * i / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


# --- rewards (128 x 128) -------------------------------------------------------------------
def cash(x=0, y=0, s=1.0):
    items = [rect(14, 40, 100, 56, GREEN_DARK, rx=6, transform="rotate(-8 64 68)"),
             rect(14, 34, 100, 56, GREEN, rx=6),
             rect(22, 42, 84, 40, "none", rx=4, stroke="#bff0c8", sw=2),
             circle(64, 62, 15, "#bff0c8", stroke=GREEN_DARK, sw=3),
             text(64, 63, "$", 22, GREEN_DARK)]
    return group(items, "translate(%g %g) scale(%g)" % (x, y, s))


def coin(cx=64, cy=64, r=46, face=GOLD, edge=GOLD_DARK, mark="G"):
    return group([circle(cx, cy + 4, r, edge), circle(cx, cy, r, face),
                  circle(cx, cy, r * 0.72, "none", stroke=edge, sw=4),
                  text(cx, cy + 1, mark, r * 0.9, edge)])


def medipack(x=0, y=0, s=1.0):
    items = [rect(24, 30, 80, 12, "#c9ced4", rx=4),
             rect(12, 38, 104, 74, WHITE, rx=12),
             rect(52, 50, 24, 52, RED, rx=3, stroke=None),
             rect(38, 64, 52, 24, RED, rx=3, stroke=None),
             rect(12, 96, 104, 16, "#d6dbe0", rx=6, sw=2)]
    return group(items, "translate(%g %g) scale(%g)" % (x, y, s))


def spin_token():
    slices = []
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        p0 = (64 + 44 * math.cos(a0), 64 + 44 * math.sin(a0))
        p1 = (64 + 44 * math.cos(a1), 64 + 44 * math.sin(a1))
        slices.append(path("M64 64 L%.2f %.2f A44 44 0 0 1 %.2f %.2f Z" % (p0 + p1),
                           [RED, GOLD, BLUE, GREEN][i % 4], sw=2))
    return [circle(64, 64, 52, "#2b2f35"), *slices, circle(64, 64, 10, WHITE),
            poly([(54, 4), (74, 4), (64, 24)], WHITE)]


def xp_badge():
    return [poly(star_points(64, 66, 58, 30, 8, -90), BLUE), circle(64, 66, 34, BLUE_DARK),
            text(64, 67, "XP", 30, WHITE)]


def grenade(x=0, y=0, s=1.0):
    items = [ellipse(60, 76, 36, 42, "#55703a", stroke=OUTLINE),
             line(30, 66, 90, 66, "#3b5128", 4), line(28, 88, 92, 88, "#3b5128", 4),
             line(60, 36, 60, 116, "#3b5128", 4),
             rect(48, 24, 28, 16, STEEL_DARK, rx=3),
             path("M76 30 Q104 24 104 54 L96 58 Q96 36 76 38 Z", STEEL),
             circle(44, 24, 10, "none", stroke=STEEL, sw=5)]
    return group(items, "translate(%g %g) scale(%g)" % (x, y, s))


REWARDS = {
    "Rewards/Cash": lambda: [cash(0, 8)],
    "Rewards/Gold": lambda: [coin()],
    "Rewards/MediPack": lambda: [medipack()],
    "Rewards/Spin": spin_token,
    "Rewards/XP": xp_badge,
}


# --- store items (300 x 260) --------------------------------------------------------------
def spotlight():
    return ellipse(150, 222, 120, 18, "#000000", opacity=0.35)


def medi_offer(count):
    def draw():
        items = [spotlight()]
        places = {1: [(86, 80)], 2: [(40, 90), (132, 70)], 3: [(20, 100), (86, 60), (152, 100)]}
        for x, y in places[count]:
            items.append(medipack(x, y, 1.0))
        return items
    return draw


def vest(color, trim, plates):
    def draw():
        items = [spotlight(),
                 path("M90 40 L120 30 Q150 56 180 30 L210 40 L236 96 L214 110 L214 214 "
                      "Q150 232 86 214 L86 110 L64 96 Z", color),
                 path("M120 30 Q150 56 180 30 L176 60 Q150 80 124 60 Z", trim)]
        for i in range(plates):
            items.append(rect(104, 100 + 36 * i, 92, 28, trim, rx=5))
        items.append(line(150, 84, 150, 216, OUTLINE, 2))
        return items
    return draw


PACK_PLACES = {1: [(150, 120, 1.5)],
               3: [(80, 110, 1.1), (220, 110, 1.1), (150, 130, 1.25)],
               5: [(60, 95, 0.9), (150, 85, 0.9), (240, 95, 0.9), (100, 150, 1.05),
                   (200, 150, 1.05)]}


def pack(icon, count):
    """Store packs: `count` icons, the front ones bigger."""
    def draw():
        items = [spotlight()]
        for x, y, s in PACK_PLACES[count]:
            items.append(icon(x - 64 * s, y - 64 * s, s))
        return items
    return draw


def missile(x=0, y=0, s=1.0):
    items = [path("M64 6 Q84 30 82 54 L82 100 L46 100 L46 54 Q44 30 64 6 Z", "#d3d8de"),
             path("M64 6 Q80 24 81 40 L47 40 Q48 24 64 6 Z", RED),
             poly([(46, 78), (26, 110), (46, 104)], STEEL_DARK),
             poly([(82, 78), (102, 110), (82, 104)], STEEL_DARK),
             path("M52 100 L76 100 L70 122 L58 122 Z", "#f08a24", stroke=None),
             line(50, 60, 78, 60, STEEL_DARK, 3)]
    return group(items, "translate(%g %g) scale(%g)" % (x, y, s))


def plane(x=0, y=0, s=1.0):
    items = [path("M64 8 Q72 8 72 24 L72 52 L118 74 L118 88 L72 76 L72 102 L88 114 L88 122 "
                  "L64 116 L40 122 L40 114 L56 102 L56 76 L10 88 L10 74 L56 52 L56 24 Q56 8 "
                  "64 8 Z", "#8fa0b4"),
             ellipse(64, 30, 5, 10, "#9fd4ff", stroke=None)]
    return group(items, "translate(%g %g) scale(%g)" % (x, y, s))


STORE = {"ui/medi0": medi_offer(1), "ui/medi1": medi_offer(2), "ui/medi2": medi_offer(3),
         "ui/armour0": vest("#7d8a5a", "#5c6840", 1),
         "ui/armour1": vest("#4f6f8f", "#36506b", 2),
         "ui/armour2": vest("#3b3f46", "#c8a040", 3),
         "ui/missilePack0": pack(missile, 1), "ui/missilePack1": pack(missile, 3),
         "ui/missilePack2": pack(missile, 5),
         "ui/airStrikePack0": pack(plane, 1), "ui/airStrikePack1": pack(plane, 3),
         "ui/airStrikePack2": pack(plane, 5)}


# --- HUD icons (128 x 128) ------------------------------------------------------------------
def air_strike_icon():
    return [plane(0, -6, 0.9),
            *[path("M%d 104 L%d 124" % (x, x - 6), "none", stroke="#f08a24", sw=5)
              for x in (34, 64, 94)]]


def timer_icon():
    hand = line(64, 72, 64, 38, OUTLINE, 6)
    return [rect(50, 4, 28, 14, STEEL_DARK, rx=4), rect(58, 14, 12, 10, STEEL_DARK),
            circle(64, 72, 50, GOLD), circle(64, 72, 40, WHITE),
            path("M64 72 L64 32 A40 40 0 0 1 100 56 Z", "#f3d37a", stroke=None),
            hand, line(64, 72, 88, 82, OUTLINE, 5), circle(64, 72, 6, OUTLINE)]


def armour_icon():
    return [path("M64 8 L112 26 Q112 90 64 122 Q16 90 16 26 Z", BLUE),
            path("M64 22 L98 35 Q98 84 64 108 Z", "#6ea4e6", stroke=None),
            path("M64 8 L112 26 Q112 90 64 122 Q16 90 16 26 Z", "none", sw=5)]


def enemy_badge():
    return [circle(64, 64, 58, RED_DARK), circle(64, 64, 50, RED),
            path("M34 58 Q34 26 64 26 Q94 26 94 58 L94 70 L82 78 L82 96 L46 96 L46 78 L34 70 Z",
                 WHITE),
            path("M42 58 L58 62 L56 72 L44 70 Z", OUTLINE, stroke=None),
            path("M86 58 L70 62 L72 72 L84 70 Z", OUTLINE, stroke=None),
            line(56, 86, 56, 96, OUTLINE, 3), line(64, 86, 64, 96, OUTLINE, 3),
            line(72, 86, 72, 96, OUTLINE, 3)]


def joystick_pad():
    """The move pad: a dark see-through disc with a light rim and an arrow on each side."""
    items = [circle(96, 96, 90, "#0b141e", stroke="#c9ced4", sw=6, opacity=0.55),
             circle(96, 96, 60, "none", stroke="#c9ced4", sw=3, opacity=0.35)]
    for turn in (0, 90, 180, 270):
        items.append(group([path("M84 30 L96 16 L108 30", "none", stroke=WHITE, sw=6)],
                           "rotate(%d 96 96)" % turn, opacity=0.8))
    return items


def joystick_knob():
    return [circle(48, 48, 42, "#aeb8c4", stroke="#5b6572", sw=5),
            circle(48, 48, 30, "#d3d9e0", stroke=None),
            ellipse(40, 36, 14, 9, WHITE, opacity=0.6)]


def glow():
    """The light that sweeps across the play button: a soft white band, clear at both sides."""
    defs = [linear("band", [(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)],
                   0, 0, 1, 0)]
    return [rect(0, 0, 40, 64, "url(#band)", stroke=None)], defs


def auto_fire(on):
    """The auto-fire toggle: a reticle with an "A", lit green when on, grey when off."""
    ring, edge, mark = (GREEN, GREEN_DARK, WHITE) if on else ("#59616b", "#3a4048", "#c9ced4")
    return [circle(64, 64, 56, ring, stroke=edge, sw=5),
            circle(64, 64, 38, "none", stroke=mark, sw=5),
            *[line(x1, y1, x2, y2, mark, 5) for x1, y1, x2, y2 in
              ((64, 8, 64, 28), (64, 100, 64, 120), (8, 64, 28, 64), (100, 64, 120, 64))],
            text(64, 66, "A", 44, mark)]


HUD = {"ui/autoFireOn": lambda: auto_fire(True), "ui/autoFireOff": lambda: auto_fire(False),
       "ui/iconAirStrike": air_strike_icon, "ui/iconMediPack": lambda: [medipack(0, 0, 1.0)],
       "ui/iconMissile": lambda: [missile(0, 0, 1.0)], "ui/iconGrenade": lambda: [grenade()],
       "ui/iconArmour": armour_icon, "ui/timer": timer_icon, "ui/enemyBadge": enemy_badge}


def crosshair():
    """Thin white lines with a dark edge round a gap: the HUD tints it (red on an enemy)."""
    items = []
    for edge, colour in ((6, "#000000"), (2.5, "#ffffff")):
        op = 0.55 if colour == "#000000" else 1
        for x1, y1, x2, y2 in ((32, 4, 32, 24), (32, 40, 32, 60), (4, 32, 24, 32),
                               (40, 32, 60, 32)):
            items.append(line(x1, y1, x2, y2, colour, edge, opacity=op))
        items.append(circle(32, 32, edge / 2 + 0.5, colour, stroke=None, opacity=op))
    return items


# --- stage map -----------------------------------------------------------------------------
def tile(fill, edge, glow=None):
    def draw():
        items = []
        if glow:
            items.append(rect(2, 2, 188, 188, glow, rx=30, stroke=None))
        items += [rect(10, 10, 172, 172, fill, rx=24, stroke=edge, sw=6),
                  rect(20, 20, 152, 70, "#ffffff", rx=18, stroke=None, opacity=0.10)]
        return items
    return draw


def locked_tile():
    defs = ['<clipPath id="tile"><rect x="10" y="10" width="172" height="172" rx="24"/>'
            '</clipPath>']
    stripes = [line(10 + 40 * i, 182, 10 + 40 * i + 172, 10, "#343a41", 10)
               for i in range(-4, 5)]
    items = [rect(10, 10, 172, 172, "#3a4048", rx=24, stroke=None),
             '<g clip-path="url(#tile)">%s</g>' % "".join(stripes),
             rect(10, 10, 172, 172, "none", rx=24, stroke="#23272d", sw=6)]
    return items, defs


def lock():
    return [path("M36 58 L36 40 Q36 10 64 10 Q92 10 92 40 L92 58", "none", stroke=OUTLINE,
                 sw=16),
            path("M36 58 L36 40 Q36 10 64 10 Q92 10 92 40 L92 58", "none", stroke=STEEL, sw=10),
            rect(20, 56, 88, 64, GOLD, rx=10),
            circle(64, 82, 9, OUTLINE, stroke=None), rect(60, 84, 8, 20, OUTLINE, rx=3,
                                                          stroke=None)]


def star(full):
    pts = star_points(32, 34, 29, 13)
    if full:
        return [poly(pts, GOLD, stroke=GOLD_DARK, sw=3),
                poly(star_points(30, 30, 14, 6), "#fff0a0", stroke=None, opacity=0.6)]
    return [poly(pts, "#2a3038", stroke="#8a94a0", sw=3)]


def toggle(on):
    if on:
        return [rect(6, 10, 180, 76, GREEN, rx=38, stroke=GREEN_DARK, sw=5),
                path("M40 48 L58 66 L90 30", "none", stroke=WHITE, sw=10),
                circle(146, 48, 30, WHITE, stroke=GREEN_DARK, sw=4)]
    return [rect(6, 10, 180, 76, "#59616b", rx=38, stroke="#3a4048", sw=5),
            path("M114 32 L146 64 M146 32 L114 64", "none", stroke="#c9ced4", sw=9),
            circle(46, 48, 30, "#c9ced4", stroke="#3a4048", sw=4)]


def state_button(fill, edge):
    def draw():
        return [rect(4, 4, 232, 80, fill, rx=22, stroke=edge, sw=5),
                rect(14, 10, 212, 30, "#ffffff", rx=14, stroke=None, opacity=0.18)]
    return draw


STAGE = {"ui/stageLocked": locked_tile,
         "ui/stageCleared": tile("#2e5a88", "#7fb2e8"),
         "ui/stageSelected": tile("#3f7fc0", GOLD, glow="#f5c54280"),
         "ui/lock": lock, "ui/starFull": lambda: star(True), "ui/starEmpty": lambda: star(False),
         "ui/toggleOn": lambda: toggle(True), "ui/toggleOff": lambda: toggle(False),
         "ui/armourOwned": state_button("#2e5a88", "#7fb2e8"),
         "ui/armourWorn": state_button(GREEN, GREEN_DARK),
         "ui/armourBuy": state_button("#d49a22", "#8a6210")}


# --- spin wheel (512 x 512) ----------------------------------------------------------------
# Slot k (1..8) sits where the pointer points after turning 45 * (k - 1) degrees, the
# pointer's turn running counter-clockwise from straight up.
SPIN_PRIZES = {1: ("cash", "300"), 2: ("shield", ""), 3: ("cash", "500"), 4: ("medi", "3"),
               5: ("medi", "2"), 6: ("spin", "1"), 7: ("gold", "5"), 8: ("gold", "10")}
SLOT_COLOURS = ["#2e5a88", "#c0392b", "#2e8a4e", "#d49a22"]


def wheel():
    c, r = 256, 236
    items = [circle(c, c, 250, "#1c2025", stroke=GOLD, sw=8)]
    for k in range(1, 9):
        mid = 45 * (k - 1)
        a0, a1 = mid - 22.5, mid + 22.5

        def at(a, rr):
            t = math.radians(a)
            return (round(c - rr * math.sin(t), 2), round(c - rr * math.cos(t), 2))
        p0, p1 = at(a0, r), at(a1, r)
        items.append(path("M%d %d L%g %g A%d %d 0 0 0 %g %g Z" % (c, c, p0[0], p0[1], r, r,
                                                                    p1[0], p1[1]),
                          SLOT_COLOURS[(k - 1) % 4], stroke="#f4f6f8", sw=4))
        kind, label = SPIN_PRIZES[k]
        x, y = at(mid, 150)
        icon = {"cash": lambda: cash(-64, -64, 1), "gold": lambda: coin(0, 0, 40),
                "medi": lambda: medipack(-64, -64, 1),
                "spin": lambda: group(spin_token(), "translate(-64 -64)"),
                "shield": lambda: group(armour_icon(), "translate(-64 -64)")}[kind]()
        parts = [group([icon], "scale(0.55)")]
        if label:
            parts.append(text(0, 52, label, 34, WHITE, stroke=OUTLINE, sw=6))
        items.append(group(parts, "translate(%g %g) rotate(%g)" % (x, y - 10, -mid)))
    for k in range(16):
        x, y = (round(c - 244 * math.sin(math.radians(22.5 * k)), 2),
                round(c - 244 * math.cos(math.radians(22.5 * k)), 2))
        items.append(circle(x, y, 5, "#fff6b0", stroke=None))
    items += [circle(c, c, 46, "#2b2f35", stroke=GOLD, sw=6)]
    return items


def pointer():
    """A needle up from the wheel's centre (the picture's middle) to its top edge."""
    return [path("M32 6 L50 96 Q50 110 32 110 Q14 110 14 96 Z", "#f4f6f8", stroke=OUTLINE,
                 sw=4),
            circle(32, 128, 22, "#f4f6f8", stroke=OUTLINE, sw=4),
            circle(32, 128, 8, OUTLINE, stroke=None)]


# --- panels and the backdrop ---------------------------------------------------------------
def panel():
    return [rect(4, 4, 88, 88, "#1c2a38", rx=18, stroke="#5d7fa3", sw=4),
            rect(10, 10, 76, 20, "#ffffff", rx=10, stroke=None, opacity=0.06)]


def dialog():
    return [rect(4, 4, 88, 88, "#16212d", rx=16, stroke=GOLD, sw=4),
            rect(8, 8, 80, 22, "#2e5a88", rx=12, stroke=None)]


def button_face():
    """White so each button keeps its colour as a tint; light top, shaded bottom edge."""
    return [rect(3, 3, 90, 90, "#e6e9ee", rx=20, stroke="#8b929c", sw=4),
            rect(9, 8, 78, 34, "#ffffff", rx=14, stroke=None),
            rect(9, 70, 78, 16, "#c4cad2", rx=8, stroke=None)]


def backdrop():
    defs = [linear("sky", [(0, "#0c1a2c"), (0.6, "#1d3a5a"), (1, "#2c4a5c")]),
            radial("sun", [(0, "#f5c542", 0.55), (1, "#f5c542", 0)], 0.72, 0.62, 0.35)]
    items = [rect(0, 0, 640, 360, "url(#sky)", stroke=None),
             rect(0, 0, 640, 360, "url(#sun)", stroke=None)]
    # a far ridge, an airfield's hangars and a control tower against the dusk
    items.append(path("M0 250 L80 220 L160 236 L260 204 L360 232 L460 210 L560 230 L640 214 "
                      "L640 360 L0 360 Z", "#16283a", stroke=None))
    items.append(path("M40 290 L40 262 Q100 226 160 262 L160 290 Z", "#0f1c29", stroke=None))
    items.append(path("M180 290 L180 266 Q230 236 280 266 L280 290 Z", "#0f1c29", stroke=None))
    items.append(rect(470, 196, 22, 94, "#0f1c29", stroke=None))
    items.append(rect(456, 180, 50, 22, "#0f1c29", stroke=None))
    items.append(rect(462, 186, 38, 8, "#f5c542", stroke=None, opacity=0.5))
    items.append(rect(0, 288, 640, 72, "#0b141e", stroke=None))
    for i in range(10):
        items.append(rect(20 + 64 * i, 318, 34, 5, "#3a4a58", stroke=None))
    return items, defs


PANELS = {"ui/panel": panel, "ui/dialog": dialog, "ui/button": button_face}


# --- hurt overlays ---------------------------------------------------------------------------
# Full-screen pictures the HUD fades over the view when the player is hit: colour only near the
# edges, the middle clear, so the fight stays in sight. 640 x 360, stretched to the screen.
HURT_W, HURT_H = 640, 360
BLOOD, BLOOD_DARK = "#b0141a", "#5e0508"


def vignette(id_, colour, inner, edge_alpha):
    """A red rim that thickens toward the corners; clear inside `inner` (fraction of the half
    diagonal)."""
    defs = [radial(id_, [(0, colour, 0), (inner, colour, 0), (0.86, colour, edge_alpha * 0.7),
                         (1, colour, edge_alpha)], 0.5, 0.5, 0.72)]
    return [rect(0, 0, HURT_W, HURT_H, "url(#%s)" % id_, stroke=None)], defs


def splat(cx, cy, r, seed, colour=BLOOD, drops=7):
    """A splash: a round blot, lobes round its edge and a few thrown drops."""
    items = [circle(cx, cy, r, colour, stroke=None)]
    for k in range(drops):
        a = (seed * 2.399 + k * 2.0 * math.pi / drops) % (2 * math.pi)
        d = r * (0.8 + 0.35 * ((seed + k * 7) % 5) / 4)
        items.append(circle(cx + d * math.cos(a), cy + d * math.sin(a),
                            r * (0.28 + 0.1 * ((k + seed) % 3)), colour, stroke=None))
        far = r * (1.5 + 0.5 * ((k * 3 + seed) % 4) / 3)
        items.append(circle(cx + far * math.cos(a + 0.3), cy + far * math.sin(a + 0.3),
                            r * 0.1 + 1.5, colour, stroke=None))
    return items


def hurt_splash(kind):
    def draw():
        if kind == 0:  # a soft red rim
            return vignette("rim0", "#c00000", 0.5, 0.55)
        if kind == 1:  # a darker rim with blots in two corners
            items, defs = vignette("rim1", "#a01010", 0.55, 0.6)
            items += splat(28, 26, 30, 3, BLOOD_DARK) + splat(612, 334, 34, 5, BLOOD_DARK)
            return items, defs
        # blots thrown at the left and top-right edges
        items, defs = vignette("rim2", "#d02000", 0.62, 0.35)
        items += splat(14, 210, 32, 1) + splat(64, 334, 18, 4) + splat(600, 22, 28, 2)
        return items, defs
    return draw


def blood_edge(side):
    """Blood run down one side of the view: a smear along the edge and drips reaching in."""
    def draw():
        x0 = 0 if side == 0 else HURT_W
        inward = 1 if side == 0 else -1
        defs = [linear("smear%d" % side, [(0, BLOOD_DARK, 0.85), (1, BLOOD_DARK, 0)],
                       0 if side == 0 else 1, 0, 1 if side == 0 else 0, 0)]
        band = 64
        items = [rect(min(x0, x0 + inward * band), 0, band, HURT_H, "url(#smear%d)" % side,
                      stroke=None)]
        for k, (y, length, w) in enumerate(((0, 120, 14), (0, 210, 10), (0, 80, 18),
                                            (150, 140, 9), (240, 90, 12))):
            x = x0 + inward * (10 + 15 * k)
            items.append(path("M%g %g L%g %g" % (x, y, x, y + length), "none", stroke=BLOOD_DARK,
                              sw=w, opacity=0.9))
            items.append(circle(x, y + length, w * 0.75, BLOOD_DARK, stroke=None, opacity=0.9))
        items += splat(x0 + inward * 18, 40, 30, 6 + side, BLOOD_DARK, 5)
        return items, defs
    return draw


HURT = {"ui/hurtSplash0": hurt_splash(0), "ui/hurtSplash1": hurt_splash(1),
        "ui/hurtSplash2": hurt_splash(2), "ui/bloodLeft": blood_edge(0),
        "ui/bloodRight": blood_edge(1)}
