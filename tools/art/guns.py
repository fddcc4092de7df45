"""Side views of the 22 catalogue guns, muzzle to the right, on a 448 x 256 canvas."""
from svg import OUTLINE, rect, circle, ellipse, path, poly, line, group

W, H = 448, 256
METAL, DARK, LIGHT = "#6d7784", "#434a54", "#9aa5b1"
WOOD, WOOD_DARK = "#a0683a", "#744521"
GRIP = "#33373d"
ORANGE, CYAN, RED = "#f08a24", "#48d8ff", "#d23c32"


def shadow(cx=224, w=170):
    return ellipse(cx, 222, w, 12, "#000000", opacity=0.35)


def pistol(x=0, y=0, scale=1.0, body=METAL):
    s = [
        path("M150 150 L196 150 L206 212 Q207 222 197 222 L166 222 Q156 222 155 212 Z", GRIP),
        line(165, 165, 190, 165, DARK, 3), line(167, 180, 192, 180, DARK, 3),
        line(169, 195, 194, 195, DARK, 3),
        path("M196 150 L236 150 Q238 176 214 176 L204 176", "none", sw=5),
        rect(140, 132, 150, 22, DARK),
        rect(136, 104, 170, 32, body, rx=4),
        rect(300, 110, 14, 16, DARK),
        line(190, 112, 190, 128, DARK, 3), line(200, 112, 200, 128, DARK, 3),
        line(210, 112, 210, 128, DARK, 3),
        rect(286, 96, 10, 10, DARK), rect(146, 96, 12, 10, DARK),
    ]
    return group(s, "translate(%g %g) scale(%g)" % (x, y, scale))


def gun0():
    return [shadow(224, 120), pistol(-40, -50, 1.3)]


def gun1():  # assault rifle
    return [shadow(),
            path("M22 112 L96 104 L104 150 L40 170 Q22 172 22 156 Z", DARK),
            rect(96, 96, 170, 46, METAL, rx=4),
            rect(266, 102, 86, 32, DARK, rx=6),
            line(272, 110, 346, 110, GRIP, 3), line(272, 126, 346, 126, GRIP, 3),
            rect(352, 112, 66, 12, DARK), rect(414, 108, 20, 20, GRIP),
            path("M128 96 L128 78 L222 78 L222 96", LIGHT),
            path("M200 142 L238 142 Q246 186 230 214 L200 208 Q214 176 200 142 Z", GRIP),
            path("M134 142 L162 142 L170 196 L146 198 Z", GRIP),
            path("M162 142 Q170 170 190 160", "none", sw=4),
            rect(330, 88, 8, 14, DARK)]


def gun2():  # shotgun
    return [shadow(),
            path("M20 118 L120 108 L128 142 L88 150 L36 170 Q20 172 20 158 Z", WOOD),
            rect(120, 104, 110, 36, METAL, rx=4),
            rect(230, 108, 196, 14, LIGHT),
            rect(230, 124, 150, 14, DARK),
            rect(268, 120, 76, 26, WOOD, rx=8),
            line(280, 124, 280, 142, WOOD_DARK, 3), line(296, 124, 296, 142, WOOD_DARK, 3),
            line(312, 124, 312, 142, WOOD_DARK, 3), line(328, 124, 328, 142, WOOD_DARK, 3),
            path("M150 140 Q160 170 184 150", "none", sw=4),
            rect(416, 102, 8, 8, DARK)]


def gun3():  # revolver
    return [shadow(224, 130),
            path("M116 136 Q96 176 112 216 L156 216 Q150 180 170 142 Z", WOOD),
            circle(132, 190, 4, "#d8c9a0", sw=2),
            rect(150, 104, 74, 42, METAL, rx=6),
            rect(176, 98, 68, 50, LIGHT, rx=10),
            line(186, 102, 186, 144, DARK, 3), line(200, 100, 200, 146, DARK, 3),
            line(214, 100, 214, 146, DARK, 3), line(228, 102, 228, 144, DARK, 3),
            rect(244, 106, 150, 22, METAL, rx=3), rect(244, 128, 110, 12, DARK),
            rect(382, 96, 8, 10, DARK),
            path("M150 104 L138 88 L152 84 L164 104", DARK),
            path("M170 146 Q180 176 208 160", "none", sw=4)]


def gun4():  # minigun
    barrels = [rect(250, 92 + 9 * i, 176, 8, LIGHT if i % 2 else METAL, sw=2) for i in range(6)]
    return [shadow(),
            rect(60, 84, 150, 80, DARK, rx=14),
            rect(70, 94, 40, 60, METAL, rx=6),
            path("M110 84 L110 56 L200 56 L200 84", "none", sw=8),
            rect(206, 86, 48, 72, METAL, rx=6),
            *barrels,
            rect(300, 86, 20, 72, DARK, rx=4), rect(400, 86, 20, 72, DARK, rx=4),
            rect(90, 164, 80, 44, "#5a6b3a", rx=4),
            path("M170 178 Q200 190 214 160", "none", stroke="#c8a040", sw=8),
            path("M40 120 L60 120 M40 104 L40 136", "none", sw=8)]


def gun5():  # twin pistols
    return [shadow(224, 160), pistol(-120, -60, 1.2, DARK), pistol(0, -20, 1.2)]


def gun6():  # sniper rifle with scope
    return [shadow(224, 200),
            path("M14 120 L100 112 L108 150 L60 156 L60 178 L24 178 Q14 178 14 166 Z", "#4e5a3c"),
            rect(100, 112, 120, 30, METAL, rx=4),
            rect(220, 118, 210, 10, DARK), rect(420, 114, 18, 18, GRIP),
            path("M160 142 L186 142 L194 190 L168 192 Z", GRIP),
            path("M186 142 Q194 166 210 156", "none", sw=4),
            rect(126, 80, 120, 24, "#2b2f35", rx=10),
            rect(112, 76, 24, 32, GRIP, rx=6), rect(238, 74, 26, 36, GRIP, rx=6),
            line(150, 104, 150, 112, DARK, 6), line(220, 104, 220, 112, DARK, 6),
            ellipse(258, 92, 5, 13, CYAN, stroke=None, opacity=0.8),
            line(330, 128, 310, 196, DARK, 5), line(330, 128, 352, 196, DARK, 5)]


def gun7():  # pump blaster: a short, heavy pump gun
    return [shadow(224, 150),
            path("M98 140 L136 140 L150 206 L116 210 Z", GRIP),
            rect(110, 96, 150, 50, "#3f4650", rx=8),
            rect(260, 100, 140, 22, METAL, rx=3), rect(396, 96, 24, 30, DARK, rx=4),
            rect(262, 122, 110, 28, ORANGE, rx=10),
            line(282, 126, 282, 146, "#a65410", 3), line(302, 126, 302, 146, "#a65410", 3),
            line(322, 126, 322, 146, "#a65410", 3), line(342, 126, 342, 146, "#a65410", 3),
            rect(60, 104, 52, 30, DARK, rx=6),
            rect(150, 106, 70, 10, ORANGE, stroke=None),
            path("M136 146 Q150 176 172 156", "none", sw=4)]


def gun8():  # remote bomb: a charge and its trigger
    return [shadow(200, 170),
            rect(70, 112, 200, 90, "#b9a27a", rx=6), rect(70, 132, 200, 14, "#3d3d3d", sw=2),
            rect(70, 168, 200, 14, "#3d3d3d", sw=2),
            rect(140, 90, 70, 40, "#2b2f35", rx=4), circle(160, 110, 7, RED, sw=2),
            rect(176, 102, 26, 16, "#57e05a", sw=2),
            path("M210 110 Q260 60 300 100", "none", stroke=RED, sw=4),
            rect(300, 80, 70, 120, "#3a3f47", rx=10), rect(312, 96, 46, 26, "#1c2025", rx=3),
            circle(335, 160, 16, RED), line(360, 80, 386, 26, DARK, 5),
            circle(386, 24, 6, DARK)]


def gun9():  # twin-barrel
    return [shadow(),
            path("M18 120 L130 106 Q140 132 132 150 L90 152 L36 172 Q18 174 18 158 Z", WOOD),
            rect(130, 104, 60, 46, METAL, rx=6),
            rect(190, 104, 236, 16, LIGHT, rx=2), rect(190, 122, 236, 16, METAL, rx=2),
            rect(206, 138, 110, 18, WOOD, rx=6),
            path("M148 150 Q156 176 180 160", "none", sw=4),
            circle(426, 112, 4, "#1c2025", sw=1), circle(426, 130, 4, "#1c2025", sw=1)]


def gun10():  # slug gun: one wide bore and a box magazine
    return [shadow(),
            path("M30 114 L118 106 L118 150 L44 166 Q30 166 30 154 Z", DARK),
            rect(118, 98, 130, 50, METAL, rx=6),
            rect(248, 102, 170, 30, DARK, rx=4), circle(418, 117, 10, "#1c2025", sw=2),
            rect(270, 96, 120, 8, LIGHT, sw=2),
            rect(176, 148, 40, 56, GRIP, rx=4), rect(180, 152, 32, 10, "#c8a040", sw=1),
            path("M134 148 L160 148 L168 200 L142 202 Z", GRIP),
            path("M160 148 Q166 170 176 164", "none", sw=4)]


def gun11():  # pulse gun
    coils = [rect(250 + 22 * i, 102, 14, 40, CYAN, rx=4, sw=2) for i in range(5)]
    return [shadow(),
            path("M40 120 Q40 100 70 98 L250 92 Q262 122 250 150 L70 146 Q40 144 40 120 Z",
                 "#dfe6ee"),
            *coils,
            path("M360 110 L420 116 L420 128 L360 134 Z", "#8a96a6"),
            circle(426, 122, 8, CYAN, sw=2),
            rect(90, 108, 120, 10, CYAN, stroke=None, opacity=0.85),
            path("M130 146 L160 146 L172 200 L144 204 Z", "#59626e"),
            path("M160 146 Q170 170 190 160", "none", sw=4)]


def gun12():  # rocket launcher
    return [shadow(),
            rect(40, 96, 300, 46, "#5a6b3a", rx=8),
            rect(20, 92, 30, 54, DARK, rx=4), rect(330, 90, 24, 58, DARK, rx=4),
            path("M354 98 L398 98 L434 119 L398 140 L354 140 Z", "#c8ccd0"),
            path("M398 98 L434 119 L398 140 Z", RED),
            rect(150, 72, 60, 22, GRIP, rx=4), line(166, 94, 166, 96, DARK, 6),
            path("M130 142 L160 142 L168 196 L140 198 Z", GRIP),
            path("M230 142 L254 142 L258 186 L234 188 Z", GRIP),
            path("M160 142 Q168 164 184 156", "none", sw=4)]


def gun13():  # bow
    return [shadow(224, 150),
            path("M140 22 Q60 128 140 234", "none", stroke=OUTLINE, sw=16),
            path("M140 22 Q60 128 140 234", "none", stroke=WOOD, sw=10),
            rect(84, 108, 22, 40, GRIP, rx=6),
            line(140, 24, 140, 232, "#e8e0d0", 2),
            line(96, 128, 400, 128, "#d8c9a0", 5),
            poly([(400, 118), (432, 128), (400, 138)], LIGHT),
            poly([(96, 128), (120, 114), (140, 114), (118, 128)], RED, sw=2),
            poly([(96, 128), (120, 142), (140, 142), (118, 128)], RED, sw=2)]


def gun14():  # crossbow
    return [shadow(),
            path("M24 130 L140 120 L146 150 L100 156 L40 172 Q24 172 24 160 Z", WOOD),
            rect(140, 116, 220, 20, WOOD_DARK, rx=4),
            path("M340 46 Q384 126 340 206", "none", stroke=OUTLINE, sw=14),
            path("M340 46 Q384 126 340 206", "none", stroke=DARK, sw=8),
            line(340, 48, 214, 126, "#e8e0d0", 2), line(340, 204, 214, 126, "#e8e0d0", 2),
            line(214, 112, 410, 112, "#d8c9a0", 5), poly([(410, 104), (436, 112), (410, 120)],
                                                       LIGHT),
            path("M170 136 L196 136 L200 184 L176 186 Z", GRIP)]


def gun15():  # flamethrower
    return [shadow(),
            rect(40, 126, 130, 62, RED, rx=30),
            line(70, 132, 70, 182, "#9b231b", 3), line(140, 132, 140, 182, "#9b231b", 3),
            rect(150, 104, 130, 30, METAL, rx=6),
            rect(280, 110, 110, 18, DARK, rx=3), rect(384, 104, 20, 30, LIGHT, rx=3),
            path("M404 119 Q430 96 444 119 Q430 142 404 119 Z", ORANGE, stroke=None),
            path("M404 119 Q420 108 430 119 Q420 130 404 119 Z", "#ffe070", stroke=None),
            path("M190 134 L214 134 L222 186 L196 188 Z", GRIP),
            path("M170 156 Q200 150 210 134", "none", stroke="#222", sw=6)]


def gun16():  # chainsaw
    teeth = "".join("L%d 98 L%d 92 " % (200 + 14 * i, 207 + 14 * i) for i in range(16))
    lower = "".join("L%d 146 L%d 152 " % (424 - 14 * i, 417 - 14 * i) for i in range(16))
    return [shadow(),
            path("M196 98 " + teeth + "L430 98 Q446 122 430 146 " + lower + "L196 146 Z",
                 LIGHT),
            rect(204, 110, 220, 24, METAL, rx=10, sw=2),
            rect(60, 86, 150, 86, ORANGE, rx=14),
            rect(80, 100, 60, 34, DARK, rx=4),
            line(86, 108, 134, 108, GRIP, 3), line(86, 118, 134, 118, GRIP, 3),
            path("M40 120 Q30 70 90 66 L170 66", "none", sw=10),
            path("M40 120 Q30 70 90 66 L170 66", "none", stroke=GRIP, sw=5),
            rect(86, 172, 90, 24, GRIP, rx=8)]


def gun17():  # knife
    return [shadow(224, 150),
            path("M210 112 L380 108 Q420 110 436 128 L210 140 Z", "#cfd6de"),
            path("M210 128 L420 124", "none", stroke="#9aa5b1", sw=2),
            rect(196, 98, 16, 56, DARK, rx=3),
            rect(70, 108, 128, 36, GRIP, rx=12),
            line(100, 112, 100, 140, "#555b63", 3), line(130, 112, 130, 140, "#555b63", 3),
            line(160, 112, 160, 140, "#555b63", 3), circle(72, 126, 8, DARK)]


def gun18():  # baseball bat
    return [shadow(224, 190),
            path("M30 120 L170 116 Q320 96 420 104 Q440 126 420 148 Q320 156 170 136 L30 132 Z",
                 "#d9a864"),
            rect(20, 112, 18, 28, WOOD_DARK, rx=6),
            rect(40, 117, 80, 18, "#2b2b2b", rx=4, sw=2),
            path("M300 106 Q360 100 410 108", "none", stroke="#f0c890", sw=4)]


def gun19():  # flashlight
    return [path("M300 94 L446 20 L446 236 L300 160 Z", "#fff6b0", stroke=None, opacity=0.45),
            shadow(180, 140),
            rect(60, 104, 180, 48, DARK, rx=10),
            path("M240 96 L300 84 L300 172 L240 160 Z", METAL),
            ellipse(300, 128, 10, 44, "#fff6b0", stroke=OUTLINE),
            rect(120, 96, 30, 10, RED, rx=3),
            line(80, 110, 80, 146, GRIP, 3), line(100, 110, 100, 146, GRIP, 3),
            line(200, 110, 200, 146, GRIP, 3)]


def gun20():  # fire bottle
    return [shadow(224, 90), group([
            path("M190 92 L190 60 L250 60 L250 92 Q300 110 300 160 L300 206 Q300 218 288 218 "
                 "L152 218 Q140 218 140 206 L140 160 Q140 110 190 92 Z", "#4c9a52",
                 opacity=0.95),
            path("M146 150 L294 150 L294 206 Q294 212 288 212 L152 212 Q146 212 146 206 Z",
                 "#c87a2a", stroke=None, opacity=0.8),
            rect(196, 40, 48, 24, "#e8dcc0", rx=4),
            path("M220 40 Q190 10 214 -10 Q218 18 236 8 Q246 28 220 40 Z", ORANGE, stroke=None),
            path("M220 40 Q208 22 218 10 Q224 26 232 22 Q234 34 220 40 Z", "#ffe070",
                 stroke=None),
            path("M160 110 Q170 100 186 98", "none", stroke="#bfe8c2", sw=5)],
        "translate(0 14)")]  # the flame's tip inside the picture


def gun21():  # shield with a pistol beside it
    return [shadow(200, 170),
            rect(120, 18, 160, 212, "#2f3a48", rx=24),
            rect(136, 34, 128, 180, "#3f4f63", rx=18, sw=2),
            rect(154, 56, 92, 26, "#9fd4ff", rx=6, opacity=0.9),
            line(136, 120, 264, 120, "#6b7f99", 4), line(136, 160, 264, 160, "#6b7f99", 4),
            pistol(140, 22, 0.95)]


GUNS = [gun0, gun1, gun2, gun3, gun4, gun5, gun6, gun7, gun8, gun9, gun10, gun11, gun12,
        gun13, gun14, gun15, gun16, gun17, gun18, gun19, gun20, gun21]
