#!/usr/bin/env python3
"""Writes assets/scenes/MainMenuNew.json, the menu scene: run it by hand after changing the
tables below (python3 tools/menu/menu_scene.py); the output is committed."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CANVAS = "MainMenuCanvas"
SCREENS = CANVAS + "/Screens"
WHITE, DARK, PANEL = "#ffffff", "#101820e0", "#1c2a38"
# Pictures drawn by tools/art/pictures.py.
BUTTON, BACKDROP = "ui/button", "ui/menuBackdrop"


def framed(raycast=False):
    """A dialog's or panel's box: the framed panel picture, its corners kept unstretched."""
    return image(WHITE, "ui/panel", raycast=raycast, type="Sliced")


def icon(name, sprite, pos, size):
    return obj(name, [rect(pos, size), image(WHITE, sprite)])

MISSIONS = 5
STAGES = 8
MISSION_TEXTS = [  # their own localisation keys
    "Mission 1: the airport", "Mission 2: the works", "Mission 3: the outpost",
    "Mission 4: the depot", "Mission 5: the last stand"]
# The language list: each language by its own name, in the order of game/frontend's
# LanguageTable (its index is the stored choice).
LANGUAGES = ["English", "中文", "Français", "Русский", "Deutsch", "한국어", "Bahasa Indonesia",
             "日本語", "Nederlands", "Italiano", "Türkçe", "Español"]
ROWS = ["ClipSize", "Damage", "ReloadTime", "Zoom", "FireRate", "TotalBullets"]
STAR_SPRITES = ["ui/starEmpty", "ui/starFull"]
ARMOUR_SPRITES = ["ui/armourOwned", "ui/armourWorn", "ui/armourBuy"]
ARMOUR_LABELS = ["Wear", "Worn", "Buy"]
STORE_ICONS = ["ui/iconMediPack", "ui/iconMissile", "ui/iconAirStrike", "ui/iconArmour"]

# Screen ids the switcher knows, in order (None: 11 and 12 are not used). Settings, exit, the
# spin wheel and the tasks screen come from their own templates and keep the template's name.
SCREEN_ORDER = ["MainMenu", "MissionSelection", "LevelSelection", "SettingsScreen", "ExitScreen",
                "Loading", "Store", "Screen7", "Weapons", "DailySpinScreen", "DailyTasksScreen",
                None, None, "Screen13"]
REWARD_POPUP = CANVAS + "/RewardPopup"
FREE_CASH = CANVAS + "/FreeCashScreen"
CALENDAR = SCREENS + "/MainMenu/DailyBonusCalendar"

# The daily bonus calendar, a week: [cash, gold, medipacks, spin tokens] a day.
BONUS_DAYS = [[100, 0, 0, 0], [0, 5, 0, 0], [0, 5, 0, 1], [0, 0, 2, 0], [300, 0, 0, 0],
              [0, 10, 0, 0], [500, 0, 0, 2]]

# Task kinds: 1 ten minutes of play, 2 stage 1 won, 3 a prize animal (species 3) killed,
# 4 a weapon upgrade bought, 8 twenty minutes of play, 9 any stage won (stage 1 counts twice).
# A day: (type, steps, [cash, gold], name, details), at most one task of a kind.
TASK_DAYS = [
    [(4, 1, [200, 0], "Gunsmith", "Buy a weapon upgrade"),
     (9, 3, [300, 5], "Soldier", "Win 3 stages"),
     (1, 1, [0, 5], "On duty", "Play for 10 minutes")],
    [(2, 1, [200, 0], "Back to basics", "Win stage 1"),
     (3, 2, [0, 5], "Hunter", "Kill 2 prize animals"),
     (8, 1, [0, 10], "Long watch", "Play for 20 minutes")],
    [(9, 5, [500, 0], "Campaigner", "Win 5 stages"),
     (4, 2, [300, 0], "Armourer", "Buy 2 weapon upgrades"),
     (3, 3, [0, 10], "Tracker", "Kill 3 prize animals")],
    [(1, 3, [300, 0], "Patrol", "Keep playing after 10 minutes"),
     (2, 2, [0, 10], "Drill", "Win stage 1 twice"),
     (9, 6, [600, 5], "Veteran", "Win 6 stages")],
    [(8, 2, [0, 15], "Night shift", "Keep playing after 20 minutes"),
     (4, 3, [500, 0], "Quartermaster", "Buy 3 weapon upgrades"),
     (9, 8, [800, 10], "Commander", "Win 8 stages")],
]

# Achievement kinds: 1 a prize animal (species 3) killed, 2 stage 1 won, 3 the daily free spin
# used, 6 twenty minutes in one run, 7 thirty minutes in one run or stage 5 won, 9 a head kill
# of an animal. (type, steps, [cash, gold], name, details), ids in order from 1.
ACHIEVEMENTS = [
    (2, 1, [200, 0], "First victory", "Win stage 1"),
    (1, 5, [300, 0], "Hunter", "Kill 5 prize animals"),
    (1, 25, [0, 20], "Big game", "Kill 25 prize animals"),
    (9, 1, [0, 5], "Clean shot", "Kill an animal with a head shot"),
    (9, 10, [0, 15], "Marksman", "Kill 10 animals with head shots"),
    (3, 3, [0, 5], "Lucky spinner", "Use the free spin 3 times"),
    (3, 10, [500, 0], "Wheel master", "Use the free spin 10 times"),
    (6, 1, [300, 0], "Twenty minutes", "Play for 20 minutes in one go"),
    (7, 1, [0, 10], "Half an hour", "Play for 30 minutes in one go, or win stage 5"),
]


def ref(path):
    return {"ref": path}


def bind(target, method, arg=None, component=None):
    b = {"target": ref(target), "method": method}
    if component:
        b["component"] = component
    if arg is not None:
        b["arg"] = arg
    return b


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    f = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "offsetMin": [0, 0], "offsetMax": [0, 0]}}


def image(color=PANEL, sprite=None, raycast=False, **extra):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    f.update(extra)
    return {"type": "Image", "fields": f}


def obj(name, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


# The English texts of the localisation keys (tools/l10n/tables.py writes them).
ENGLISH = json.load(open(os.path.join(ROOT, "assets/l10n/English.json")))


def K(key, *args):
    """A label's text by its localisation key; args fill {0}, {1}, ... (counts, prices)."""
    assert key in ENGLISH, "no English text for key " + key
    return (key,) + tuple(str(a) for a in args)


def label_fields(txt):
    """Text fields of a label: a K(...) carries its key (and arguments) and shows the English
    text until the language is applied; a plain string is for labels without words."""
    if not isinstance(txt, tuple):
        return {"text": txt}
    shown = ENGLISH[txt[0]]
    for i, a in enumerate(txt[1:]):
        shown = shown.replace("{%d}" % i, a)
    f = {"text": shown, "localizationKey": txt[0]}
    if len(txt) > 1:
        f["localizationArgs"] = list(txt[1:])
    return f


def text(name, txt, pos=(0, 0), size=(300, 40), font=24, active=True, anchor=(0.5, 0.5)):
    f = label_fields(txt)
    f.update({"fontSize": font, "color": WHITE, "alignment": "MiddleCenter",
              "raycastTarget": False})
    return obj(name, [rect(pos, size, anchor), {"type": "Text", "fields": f}], active=active)


def button(name, label, pos, size, clicks, children=(), color="#2e5a88", active=True,
           anchor=(0.5, 0.5), sprite=BUTTON):
    kids = [text("Label", label, size=size, font=22)] if label is not None else []
    face = image(color, sprite, raycast=True, **({"type": "Sliced"} if sprite == BUTTON else {}))
    return obj(name, [rect(pos, size, anchor), face,
                      {"type": "Button", "fields": {"onClick": clicks}}],
               kids + list(children), active)


def screen(name, components, children):
    return obj(name, [stretch(), image(WHITE, BACKDROP, raycast=True)] + components, children,
               active=False)


def template(path, active=False):
    """A copy of a template, placed as it is (its name is the template's)."""
    return {"template": path, "active": active}


def inline(path, where, fields):
    """A template written out in place, so fields pointing outside it can be set: its references
    are moved from the template's root to `where`; `fields` are {component: {field: value}} of
    its root."""
    t = json.load(open(os.path.join(ROOT, "assets/resources", path + ".json")))
    root = t["name"]

    def moved(v):
        if isinstance(v, dict):
            r = v.get("ref")
            if len(v) == 1 and isinstance(r, str) and (r == root or r.startswith(root + "/")):
                return {"ref": where + r[len(root):]}
            return {k: moved(x) for k, x in v.items()}
        if isinstance(v, list):
            return [moved(x) for x in v]
        return v
    t = moved(t)
    for kind, values in fields.items():
        comp = next(c for c in t["components"] if c["type"] == kind)
        comp.setdefault("fields", {}).update(values)
    return t


# The main menu's button columns, top to bottom, and the side each slides in from whenever the
# menu is shown: each button waits for the one above it.
SLIDE_LEFT, SLIDE_RIGHT = 0, 1
MENU_COLUMNS = [
    (SLIDE_LEFT, ["Play", "Weapon", "StoreInApp", "Settings", "Exit"]),
    (SLIDE_LEFT, ["DailyLogin", "DailyTask", "DailyBonus", "Share"]),
    (SLIDE_RIGHT, ["FreeCash", "RateUs", "MoreGames"]),
]
GLOW = "Glow"  # the light that sweeps across the play button


def slide_ins(menu_path, children):
    """Adds a chained slide to every button of the columns."""
    by_name = {c["name"]: c for c in children}
    for side, names in MENU_COLUMNS:
        for i, name in enumerate(names):
            f = {"slideFrom": side, "actWhenEnabled": True}
            if i:
                f["playWhenThisEnds"] = ref(menu_path + "/" + names[i - 1])
            by_name[name]["components"].append({"type": "Kpw_ButtonSlideAnimation", "fields": f})
    return children


def glow(button_path, width):
    """A pale bar that crosses the button, then waits a second and crosses again."""
    half = width / 2 - 20
    return obj(GLOW, [rect((-half, 0), (40, 56)), image("#ffffffa0", "ui/glow"),
                      {"type": "TweenPosition", "fields": {
                          "from": [-half, 0, 0], "to": [half, 0, 0], "duration": 0.8,
                          "finishedMessage": "OnFinished"}},
                      {"type": "GlowMoveSelf", "fields": {
                          "_tweenPos": ref(button_path + "/" + GLOW), "delay": 1}}])


# Our other games, shown on the main menu: (name, picture by tools/art/promo.py, store page).
# The featured tile changes among the first list; the row shows the second.
FEATURED_GAMES = [
    ("Sky Patrol", "ui/gameSkyPatrol", "market://details?id=org.example.skypatrol"),
    ("Harbour Siege", "ui/gameHarbourSiege", "market://details?id=org.example.harboursiege"),
    ("Desert Convoy", "ui/gameDesertConvoy", "market://details?id=org.example.desertconvoy"),
    ("Night Raid", "ui/gameNightRaid", "market://details?id=org.example.nightraid"),
]
HOT_GAMES = FEATURED_GAMES[1:]


def game_icons(games):
    return [{"name": n, "urlLink": url, "icon": icon} for n, icon, url in games]


def share_button(path, pos):
    """Shares the game's name and store page; it says so when the device cannot share."""
    b = button("Share", K("Share"), pos, (260, 60), [bind(path, "CallToShare", component="Share")])
    b["components"].append({"type": "Share"})
    return b


def other_games(path):
    """The featured game (it changes every few seconds) and a row of three, each opening its
    store page when tapped."""
    def tile(name, tile_path, pos, game):
        return obj(name, [rect(pos, (84, 84)), image(WHITE, game[1], raycast=True),
                          {"type": "Button", "fields": {"onClick": [
                              bind(tile_path, "Clicked", component="GamePromoItem")]}},
                          {"type": "GamePromoItem", "fields": {"iconImage": ref(tile_path)}}])
    featured, row = path + "/Featured", path + "/HotGames"
    return obj("OtherGames", [rect((0, -290), (480, 130)), framed(),
                              {"type": "PromotionalSplashUIController", "fields": {
                                  "splashPromoRoot": ref(featured), "gamesPromoRoot": ref(row),
                                  "showFeature": True, "showHotGames": True}}], [
        text("Caption", K("OtherGames"), (0, 48), (460, 22), 16),
        obj("Featured", [rect((-170, -10), (96, 96)), image("#f5c542", "ui/panel", type="Sliced")],
            [tile("Tile", featured + "/Tile", (0, 0), FEATURED_GAMES[0])]),
        obj("HotGames", [rect((60, -10), (300, 96))],
            [tile("Tile%d" % i, row + "/Tile%d" % i, (-100 + 100 * i, 0), g)
             for i, g in enumerate(HOT_GAMES)]),
    ])


def main_menu():
    p = SCREENS + "/MainMenu"

    def act(name, action, key, pos, children=()):
        return button(name, K(key), pos, (260, 60),
                      [bind(p, "ButtonClick", action, "MainMenuUIController")], children)
    caption = p + "/Language/Caption"
    watch = p + "/WatchVideoScreen"
    return obj("MainMenu", [stretch(), image(WHITE, BACKDROP, raycast=True),
                            {"type": "AudioSource", "fields": {"playOnAwake": False}},
                            {"type": "MainMenuUIController", "fields": {
                                "clickClip": {"clip": "Sounds/ButtonClick"},
                                "freeCashScreen": ref(FREE_CASH),
                                "watchVideoScreen": ref(watch),
                                "loadingGamePlay": ref(SCREENS + "/Loading"),
                                "dropdown": ref(p + "/Language")}}], slide_ins(p, [
        text("Title", K("MainMenuTitle"), (0, 230), (600, 70), 48),
        act("Play", "Play", "Play", (0, 130), [glow(p + "/Play", 260)]),
        act("Weapon", "Weapon", "Weapons", (0, 55)),
        act("StoreInApp", "StoreInApp", "Store", (0, -20)),
        act("Settings", "Settings", "Settings", (0, -95)),
        act("Exit", "Exit", "Exit", (0, -170)),
        act("DailyLogin", "DailyLogin", "DailySpin", (-420, 60)),
        act("DailyTask", "DailyTask", "DailyTasks", (-420, -20)),
        button("DailyBonus", K("DailyBonus"), (-420, -100), (260, 60),
               [bind(CALENDAR, "SetActive", True, "GameObject")]),
        share_button(p + "/Share", (-420, -190)),
        button("FreeCash", K("FreeCash"), (420, 60), (260, 60),
               [bind(p, "ShowWatchScreen", component="MainMenuUIController")]),
        button("RateUs", K("RateUs"), (420, -20), (260, 60),
               [bind(p, "ratePressed", component="MainMenuUIController")]),
        button("MoreGames", K("MoreGames"), (420, -100), (260, 60),
               [bind(p, "moreGamesPressed", component="MainMenuUIController")]),
        obj("Language", [rect((420, -190), (260, 50)),
                         image("#2e5a88", BUTTON, raycast=True, type="Sliced"),
                         {"type": "Dropdown", "fields": {
                             "options": LANGUAGES, "value": 0, "captionText": ref(caption),
                             "onValueChanged": [bind(p, "FuctionDropdown",
                                                     component="MainMenuUIController")]}}],
            [text("Caption", "English", size=(240, 44), font=22)]),
        obj("WatchVideoScreen", [rect((0, 0), (640, 300)), framed(raycast=True),
                                 {"type": "BackClickedResponse"}], [
            text("Offer", K("WatchVideoOffer", 500), (0, 70), (600, 60), 28),
            button("Watch", K("Watch"), (-140, -70), (220, 60),
                   [bind(p, "ButtonClick", "WatchVideo", "MainMenuUIController")]),
            button("Close", K("NoThanks"), (140, -70), (220, 60),
                   [bind(p, "HideWatchScreen", component="MainMenuUIController")]),
        ], active=False),
        other_games(p + "/OtherGames"),
        back_closes(inline("Menu/DailyBonusCalendar", CALENDAR,
                           {"DailyBonusUIController": {"rewardClaimUI": ref(REWARD_POPUP)}})),
    ]), active=True)


def back_closes(panel):
    """A panel over the main menu that the back key closes, as its own Close does."""
    panel["components"].append({"type": "BackClickedResponse"})
    return panel


def mission_selection():
    p = SCREENS + "/MissionSelection"
    missions = []
    for m in range(1, MISSIONS + 1):
        x = -480 + (m - 1) * 240
        missions.append(button("Mission%d" % m, K("MissionNumber", m), (x, 40), (220, 260),
                               [bind(p, "MissionClicked", m, "MissionSelectionUI")], [
            obj("Selected", [stretch(), image("#f0c04060")], active=False),
            obj("Lock", [stretch(), image("#000000b0", raycast=False)], [
                icon("Icon", "ui/lock", (0, 62), (90, 90)),  # above the mission's name
                text("Locked", K("Locked"), (0, -90), (200, 40), 22)]),
        ]))
    return screen("MissionSelection", [{"type": "MissionSelectionUI", "fields": {
        "missions": [ref(p + "/Missions/Mission%d/Lock" % m) for m in range(1, MISSIONS + 1)],
        "selectedImages": [ref(p + "/Missions/Mission%d/Selected" % m)
                           for m in range(1, MISSIONS + 1)],
        "MissionRoot": ref(p + "/Missions"),
        "missionsText": ref(p + "/Details"),
        "missionDetails": MISSION_TEXTS,
        "nextBtn": ref(p + "/Next")}}], [
        text("Title", K("SelectMission"), (0, 260), (600, 60), 40),
        obj("Missions", [rect((0, 0), (1240, 320))], missions),
        text("Details", K(MISSION_TEXTS[0]), (0, -170), (900, 50), 26),
        button("Next", K("Next"), (440, -260), (220, 60),
               [bind(p, "NextButton", component="MissionSelectionUI")]),
        button("Back", K("Back"), (-440, -260), (220, 60),
               [bind(p, "MissionBtnsClicked", "Back", "MissionSelectionUI")]),
    ])


def stage_button(p, m, s):
    path = "%s/Maps/Map%d/Stage%d" % (p, m, s)
    col, row = (s - 1) % 4, (s - 1) // 4
    return obj("Stage%d" % s, [
        rect((-390 + col * 170, 80 - row * 190), (150, 150)),
        image(WHITE, "ui/stageLocked", raycast=True),
        {"type": "Button", "fields": {"onClick": [
            bind(path, "LevelClicked", component="LevelSelectionItem")]}},
        {"type": "LevelSelectionItem", "fields": {
            "lvlNumb": s, "lvlNumbtxt": ref(path + "/Number"), "thumb": ref(path),
            "lockImage": ref(path + "/Lock"), "refLevelSelection": ref(p),
            "starsSprite": STAR_SPRITES,
            "starImages": [ref(path + "/Stars/Star%d" % j) for j in range(3)]}}], [
        text("Number", str(s), (0, 15), (140, 60), 40),
        obj("Lock", [rect((0, 15), (70, 70)), image(WHITE, "ui/lock")], active=False),
        obj("Stars", [rect((0, -50), (140, 36))], [
            obj("Star%d" % j, [rect((-44 + 44 * j, 0), (36, 36)), image(WHITE, STAR_SPRITES[0])])
            for j in range(3)]),
    ])


def level_selection():
    p = SCREENS + "/LevelSelection"
    panel = p + "/DetailsPanel/SidePanel"
    maps = [obj("Map%d" % m, [rect((-120, -20), (720, 420)),
                              {"type": "MapSelectionItem", "fields": {"missionId": m}}],
                [stage_button(p, m, s) for s in range(1, STAGES + 1)], active=(m == 1))
            for m in range(1, MISSIONS + 1)]
    lines = [text("Objective%d" % j, "", (0, -60 - 50 * j), (180, 44), 16) for j in range(3)]
    return screen("LevelSelection", [{"type": "LevelSelectionUI", "fields": {
        "objectives": ref(p + "/Objectives"), "cash": ref(p + "/Cash"),
        "lvlNumbText": ref(p + "/StageNumber"),
        "selectedSprite": "ui/stageSelected", "clearedLevel": "ui/stageCleared",
        "lockedLvl": "ui/stageLocked",
        "maps": [ref(p + "/Maps/Map%d" % m) for m in range(1, MISSIONS + 1)],
        "levelDetailsPanel": ref(p + "/DetailsPanel")}}], [
        text("Title", K("SelectStage"), (0, 270), (600, 60), 40),
        text("StageNumber", "# 1", (-480, 210), (200, 50), 30),
        text("Objectives", "", (-120, 210), (600, 50), 22),
        text("Cash", "", (300, 210), (200, 50), 26),
        obj("Maps", [stretch()], maps),
        obj("DetailsPanel", [stretch(), {"type": "LevelDetailsPanel", "fields": {
            "heading": ref(panel + "/Heading"), "desc": ref(panel + "/Desc"),
            "cash": ref(panel + "/Cash"), "gold": ref(panel + "/Gold"),
            "starsDesc": [ref(panel + "/Objective%d" % j) for j in range(3)],
            "sidePanel": ref(panel)}}], [
            obj("SidePanel", [rect((0, 0), (190, 560), anchor=(1, 0.5), pivot=(0, 0.5)),
                              framed()], [
                text("Heading", "", (0, 240), (180, 50), 24),
                text("Desc", "", (0, 140), (180, 120), 16),
                text("Cash", "", (0, 40), (180, 40), 20),
                text("Gold", "", (0, 0), (180, 40), 20)] + lines)]),
        button("Back", K("Back"), (-440, -290), (220, 60),
               [bind(p, "BackClicked", component="LevelSelectionUI")]),
        button("Play", K("Play"), (200, -290), (220, 60),
               [bind(p, "NextButton", component="LevelSelectionUI")]),
    ])


def loading():
    p = SCREENS + "/Loading"
    return screen("Loading", [{"type": "LoadingGamePlay", "fields": {
        "loadingSlider": ref(p + "/Bar")}}], [
        text("Label", K("Loading"), (0, 60), (600, 60), 36),
        obj("Bar", [rect((0, -40), (700, 30)), image("#203040"),
                    {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                                  "fillRect": ref(p + "/Bar/Fill")}}],
            [obj("Fill", [stretch(), image("#40a0ff")])]),
    ])


def store():
    p = SCREENS + "/Store"
    inner = p + "/Inner"

    def S(method, arg=None):
        return [bind(p, method, arg, "StoreUIController")]

    def carousel(kind, picked, buy_inside):
        items = []
        for i in range(3):
            kids = []
            if buy_inside:
                kids.append(button("Buy", K("Buy"), (0, -110), (180, 50),
                                   S("ArmourPackBuyClicked", i)))
            items.append(obj("%sBig%d" % (kind, i), [rect((0, 40), (300, 260)),
                                                    image(WHITE, "ui/%s%d" % (kind.lower(), i))],
                             kids, active=(i == 0)))
        for i in range(3):
            items.append(button("%sPick%d" % (kind, i), str(i + 1), (-120 + 120 * i, -170),
                                (100, 50), S(picked, i), [
                obj("Selected", [stretch(), image("#f0c04080")], active=(i == 0))]))
        return items

    medi = carousel("Medi", "MediPackClicked", False) + [
        button("Left", "<", (-260, 40), (70, 70), S("MediPackLeftClicked")),
        button("Right", ">", (260, 40), (70, 70), S("MediPackRightClicked")),
        # The price in cash and the medipacks it buys, each by its picture.
        icon("CostIcon", "Rewards/Cash", (-185, -240), (34, 34)),
        text("Cost", "200", (-90, -240), (150, 40)),
        icon("ValueIcon", "ui/iconMediPack", (25, -240), (34, 34)),
        text("Value", "1", (110, -240), (150, 40)),
        button("BuyMedi", K("Buy"), (330, -170), (160, 60), S("MediPackBuyClicked"))]
    armour_path = inner + "/Armour"
    armour = carousel("Armour", "ArmourPackClicked", True) + [
        button("Left", "<", (-260, 40), (70, 70), S("ArmourPackLeftClicked")),
        button("Right", ">", (260, 40), (70, 70), S("ArmourRightClicked")),
        icon("CostIcon", "Rewards/Cash", (-185, -240), (34, 34)),
        text("Cost", "200", (-90, -240), (150, 40)),
        icon("ValueIcon", "ui/iconArmour", (25, -240), (34, 34)),
        text("Value", "120", (110, -240), (150, 40)),
        obj("State", [rect((330, 40), (160, 60)), image(WHITE, ARMOUR_SPRITES[2])],
            [text(l, K(l), size=(150, 50), active=(k == 2)) for k, l in enumerate(ARMOUR_LABELS)]),
        obj("Owned", [rect((330, -100), (160, 160))], [
            obj("ArmourBtn%d" % i, [rect((0, 50 - 50 * i), (150, 44)),
                                    image(WHITE, ARMOUR_SPRITES[0], raycast=True),
                                    {"type": "Button", "fields": {
                                        "onClick": S("ArmourPackClicked", i)}}],
                [text("Label", K("ArmourNumber", i + 1), size=(150, 44), font=18)], active=False)
            for i in range(3)])]

    def packs(kind, method, prices):
        picture = {"Missile": "ui/missilePack%d", "AirStrike": "ui/airStrikePack%d"}[kind]
        return [button("Pack%d" % i, None, (-300 + 300 * i, 0), (260, 200), S(method, i), [
            icon("Picture", picture % i, (0, 20), (180, 156)),
            text("Label", K("PackForGold", q, c), (0, -75), (260, 40), 22)])
            for i, (q, c) in enumerate(prices)]

    no_coins = inner + "/NoCoins"
    screens = [
        obj("MediPacks", [stretch()], medi, active=False),
        obj("Missiles", [stretch()], packs("Missile", "MissilePackClicked",
                                           [(1, 100), (3, 500), (5, 1000)]), active=False),
        obj("AirStrikes", [stretch()], packs("AirStrike", "AirStrikePackClicked",
                                             [(1, 100), (3, 500), (5, 1000)]), active=False),
        obj("Armour", [stretch()], armour, active=False),
        obj("AllItems", [stretch()], [
            button("Go%d" % i, None, (-450 + 300 * i, 0), (260, 200), S("MainScreenitemClicked", i),
                   [icon("Picture", STORE_ICONS[i], (0, 20), (120, 120)),
                    text("Label", n, (0, -75), (260, 40), 22)])
            for i, n in enumerate([K("Medipacks"), K("Missiles"), K("AirStrikes"), K("Armour")])],
            active=False),
        obj("Info", [stretch()], [
            text("About", K("StoreAbout"),
                 (0, 40), (900, 80), 24),
            button("Close", K("Close"), (0, -120), (200, 60), S("BackClicked"))], active=False),
        obj("Spare", [stretch()], active=False),
        obj("NoCoins", [stretch(), image("#000000c0", raycast=True),
                        {"type": "NotEnoughCoinsUI", "fields": {
                            "videoBtn": ref(no_coins + "/Video"), "refStoreUI": ref(p),
                            "congratsWindow": ref(no_coins + "/Congrats")}}], [
            text("Say", K("NotEnoughGold"), (0, 80), (700, 60), 32),
            button("Ok", K("OK"), (-130, -60), (200, 60),
                   [bind(no_coins, "OkBtnClicked", component="NotEnoughCoinsUI")]),
            button("Video", K("Video"), (130, -60), (200, 60),
                   [bind(no_coins, "WatchVideo", component="NotEnoughCoinsUI")]),
            obj("Congrats", [rect((0, 0), (500, 200)), framed()], active=False)],
            active=False),
    ]
    tabs = []
    for i, n in enumerate([K("Medipacks"), K("Missiles"), K("AirStrikes"), K("Armour"),
                          K("All")]):
        tabs.append(button("Tab%d" % i, n, (-480 + 200 * i, 200), (190, 56),
                           S("MainScreenitemClicked", i), [
            obj("Selected", [stretch(), image("#f0c04080")], active=False)]))
    names = [s["name"] for s in screens]
    return screen("Store", [{"type": "StoreUIController", "fields": {
        "storeScreens": [ref(inner + "/" + n) for n in names],
        "selectedPanel": [ref(p + "/Tabs/Tab%d/Selected" % i) for i in range(5)]
                         + [None, None, None],
        "mediPackTotalCount": ref(p + "/Counts/MediPacks"),
        "missilePackTotalCount": ref(p + "/Counts/Missiles"),
        "airStrikePackTotalCount": ref(p + "/Counts/AirStrikes"),
        "mediPackSingleCost": ref(inner + "/MediPacks/Cost"),
        "mediPackSingleValue": ref(inner + "/MediPacks/Value"),
        "mediItemsBig": [ref(inner + "/MediPacks/MediBig%d" % i) for i in range(3)],
        "mediSelectedItem": [ref(inner + "/MediPacks/MediPick%d/Selected" % i)
                             for i in range(3)],
        "armourPackSingleCost": ref(armour_path + "/Cost"),
        "armourSingleValue": ref(armour_path + "/Value"),
        "armourItemsBig": [ref(armour_path + "/ArmourBig%d" % i) for i in range(3)],
        "armourSelectedItem": [ref(armour_path + "/ArmourPick%d/Selected" % i)
                               for i in range(3)],
        "armourEquipBtns": [ref(armour_path + "/Owned/ArmourBtn%d" % i) for i in range(3)],
        "armourEquipBtnNew": ref(armour_path + "/State"),
        "armourEquippedTextures": ARMOUR_SPRITES,
        "armourEquppedText": [ref(armour_path + "/State/" + l) for l in ARMOUR_LABELS],
        "continueBtn": ref(p + "/Continue"), "backBtn": ref(p + "/Back"),
        "loadingGamePlay": ref(SCREENS + "/Loading")}}], [
        text("Title", K("StoreTitle"), (0, 270), (400, 60), 40),
        obj("Tabs", [stretch()], tabs),
        obj("Counts", [rect((0, 140), (900, 40))], [
            icon("MediPacksIcon", STORE_ICONS[0], (-350, 0), (40, 40)),
            text("MediPacks", "0", (-300, 0), (200, 40)),
            icon("MissilesIcon", STORE_ICONS[1], (-50, 0), (40, 40)),
            text("Missiles", "0", (0, 0), (200, 40)),
            icon("AirStrikesIcon", STORE_ICONS[2], (250, 0), (40, 40)),
            text("AirStrikes", "0", (300, 0), (200, 40))]),
        obj("Inner", [stretch()], screens),
        button("Info", "?", (560, 200), (60, 56), S("MainScreenitemClicked", 5)),
        button("Back", K("Back"), (-440, -290), (220, 60), S("BackClicked")),
        button("Continue", K("Continue"), (440, -290), (220, 60), S("ContinuePressed"),
               active=False),
    ])


def weapons(gun_names):
    p = SCREENS + "/Weapons"

    def W(method, arg=None):
        return [bind(p, method, arg, "WeaponsUIController")]
    count = len(gun_names)
    # The shown gun's name is the screen's GunName above the picture.
    models = [obj("Gun%d" % i, [rect((0, 0), (420, 240)), image(WHITE, "guns/%d" % i)],
                  active=(i == 0))
              for i in range(len(gun_names))]
    picks = [button("Pick%d" % i, str(i + 1), (-560 + 102 * (i % 12), -200 - 60 * (i // 12)),
                    (92, 52), W("GunClicked", i),
                    [obj("Selected", [stretch(), image("#f0c04080")], active=(i == 0))])
             for i in range(count)]
    rows = []
    for i, label in enumerate(ROWS):
        r = "%s/Rows/Row%d" % (p, i)
        rows.append(obj("Row%d" % i, [rect((0, 150 - 55 * i), (560, 50)),
                                      {"type": "UpgradeItemUI", "fields": {
                                          "weaponsUI": ref(p), "upgradeBtn": ref(r + "/Upgrade"),
                                          "upgradeCost": ref(r + "/Upgrade/Cost"),
                                          "currentVal": ref(r + "/Bar/Current"),
                                          "afterUpgradeVal": ref(r + "/Bar/After")}}], [
            text("Name", K(label), (-200, 0), (150, 44), 18),
            obj("Bar", [rect((20, 0), (260, 24)), image("#203040")], [
                obj("After", [stretch(), image("#80c0ff", type="Filled",
                                               fillMethod="Horizontal", fillAmount=0)]),
                obj("Current", [stretch(), image("#40a0ff", type="Filled",
                                                 fillMethod="Horizontal", fillAmount=0)])]),
            button("Upgrade", None, (220, 0), (110, 44),
                   [bind(r, "upgradeBtnPressed", component="UpgradeItemUI")],
                   [text("Cost", "0", size=(110, 44), font=18)])]))
    return screen("Weapons", [{"type": "WeaponsUIController", "fields": {
        "guns": [ref(p + "/Guns/Gun%d" % i) for i in range(count)],
        "purchaseBtn": ref(p + "/Buy"), "purchaseCost": ref(p + "/Buy/Cost"),
        "GunName": ref(p + "/GunName"),
        "upgradeItemsArray": [ref(p + "/Rows/Row%d" % i) for i in range(len(ROWS))],
        "selectedItem": [ref(p + "/Picks/Pick%d/Selected" % i) for i in range(count)]}}], [
        text("Title", K("WeaponsTitle"), (0, 270), (400, 60), 40),
        text("GunName", K(gun_names[0]), (-300, 230), (420, 50), 30),
        # The showcase turns with a finger's sweep, and slowly by itself, about the picture's
        # middle and never so far that the flat picture shows its edge.
        obj("Guns", [rect((-300, 80), (420, 240)),
                     {"type": "CharacterRotation", "fields": {"speed": 2, "maxAngle": 25}}],
            models),
        button("Left", "<", (-560, 80), (70, 70), W("LeftClicked")),
        button("Right", ">", (-40, 80), (70, 70), W("RightClicked")),
        button("Buy", None, (-300, -90), (240, 60), W("GunBuyClicked"),
               [text("Cost", "0", size=(240, 60), font=26)]),
        obj("Rows", [rect((330, 0), (560, 400))], rows),
        obj("Picks", [stretch()], picks),
    ])


def top_bar():
    p = CANVAS + "/TopBar"

    def T(action):
        return [bind(p, "ButtonClicks", action, "TopBarUiController")]
    watch = p + "/WatchVideoScreen"
    return obj("TopBar", [{"type": "RectTransform", "fields": {
                              "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "anchoredPosition": [0, 0], "sizeDelta": [0, 64]}},
                          image("#0a1018d0"),
                          {"type": "TopBarUiController", "fields": {
                              "exitBtn": ref(p + "/Exit"), "backBtn": ref(p + "/Back"),
                              "watchVideoScreen": ref(watch),
                              "coinsCount": ref(p + "/Coins"), "cashCount": ref(p + "/Cash"),
                              "xpCount": ref(p + "/XP")}}], [
        button("Back", K("Back"), (-560, 0), (130, 50), T("Back"), active=False),
        button("Exit", K("Exit"), (-560, 0), (130, 50),
               [bind(SCREENS + "/MainMenu", "ButtonClick", "Exit", "MainMenuUIController")]),
        # The counters sit left of centre so the buttons on the right have room for their
        # French and German words ("Classement", "Bewerten").
        icon("CoinsIcon", "Rewards/Gold", (-455, 0), (34, 34)),
        icon("CashIcon", "Rewards/Cash", (-253, 0), (34, 34)),
        icon("XPIcon", "Rewards/XP", (-52, 0), (34, 34)),
        text("CoinsLabel", K("Gold"), (-400, 0), (80, 40), 18), text("Coins", "0", (-320, 0), (120, 40)),
        text("CashLabel", K("Cash"), (-200, 0), (80, 40), 18), text("Cash", "0", (-120, 0), (120, 40)),
        text("XPLabel", K("XP"), (-10, 0), (60, 40), 18), text("XP", "0", (60, 0), (120, 40)),
        button("FreeCash", "+500", (189, 0), (90, 50),
               [bind(p, "ShowWatchScreen", component="TopBarUiController")]),
        button("LeaderBoard", K("Ranks"), (312, 0), (144, 50), T("LeaderBoard")),
        button("Achievement", K("Trophies"), (450, 0), (120, 50), T("Achievement")),
        button("RateUs", K("Rate"), (576, 0), (120, 50), T("RateUs")),
        obj("WatchVideoScreen", [rect((0, -300), (640, 260)), framed(raycast=True)], [
            text("Offer", K("WatchVideoOffer", 500), (0, 60), (600, 60), 28),
            button("Watch", K("Watch"), (-140, -60), (220, 60),
                   [bind(p, "WatchVideo", component="TopBarUiController")]),
            button("Close", K("NoThanks"), (140, -60), (220, 60),
                   [bind(p, "HideWatchScreen", component="TopBarUiController")]),
        ], active=False),
    ])


def fps_label():
    """The frame time and rate, small, in the bottom-right corner, over everything."""
    return obj("FPSShow", [rect((-10, 10), (220, 24), anchor=(1, 0), pivot=(1, 0)),
                           {"type": "Text", "fields": {"text": "", "fontSize": 14,
                                                       "color": WHITE, "alignment": "LowerRight",
                                                       "raycastTarget": False}},
                           {"type": "FPSShow", "fields": {"textLbl": ref(CANVAS + "/FPSShow")}}])


def debug_console():
    """The developer overlay: the log and the frame rate, on its own canvas over the menu."""
    return obj("DebugConsole", [{"type": "Console", "fields": {
        "fpsCalculator": {"updateInterval": 0.5}, "toggleKey": "BackQuote",
        "textStyle": {"fontSize": 11, "textColor": [1, 1, 1, 1]},
        "backGroundColor": [0, 0, 0, 0.75], "showUI_Console": False}}])


def holder(name):
    return obj(name, [stretch()], active=False)


def managers():
    """The long-lived managers: each keeps its object across loads, and a copy met when the
    menu is loaded again removes itself. The notifications come first: the daily managers
    schedule their reminders through it as they wake."""
    def record(i, entry):
        t, n, r, name, details = entry
        return {"id": i + 1, "type": t, "totalSteps": n, "rewardType": r, "name": name,
                "details": details}

    def day(i, tasks):
        return {"id": i + 1, "dailyTaskModelsList": [record(k, t) for k, t in enumerate(tasks)]}
    return [
        obj("CustomNotificationManager", [{"type": "CustomNotificationManager"}]),
        obj("AdsManager", [{"type": "VxAdsManager"}, {"type": "AdMobHandler"}]),
        obj("RateUsController", [{"type": "RateUsController"}]),
        obj("PromotionalSplashScreenController", [{"type": "PromotionalSplashScreenController",
                                                   "fields": {
            "featuredGamesList": game_icons(FEATURED_GAMES),
            "hotGamesList": game_icons(HOT_GAMES)}}]),
        obj("DailyBonusManager", [{"type": "DailyBonusManager", "fields": {
            "rewardItemsList": [{"id": i + 1, "reward": r} for i, r in enumerate(BONUS_DAYS)]}}]),
        obj("DailyLoginManager", [{"type": "DailyLoginManager"}]),
        obj("UserLevelStatusManager", [{"type": "UserLevelStatusManager"}]),
        obj("DailyTaskManager", [{"type": "DailyTaskManager", "fields": {
            "dailyTaskGroupList": [day(i, t) for i, t in enumerate(TASK_DAYS)]}}]),
        obj("AchievementsManager", [{"type": "AchievementsManager", "fields": {
            "achievementModels": [record(i, a) for i, a in enumerate(ACHIEVEMENTS)]}}]),
    ]


def menu_scene():
    gun_path = os.path.join(ROOT, "assets/resources/Managers/WeaponManagerStore.json")
    guns = json.load(open(gun_path))["components"][0]["fields"]["gunModels"]
    gameplay = json.load(open(os.path.join(ROOT, "assets/scenes/GamePlayNewFPS.json")))
    sounds = next(o for o in gameplay["objects"] if o.get("name") == "SoundController")
    built = {"MainMenu": main_menu(), "MissionSelection": mission_selection(),
             "LevelSelection": level_selection(), "Loading": loading(), "Store": store(),
             "Weapons": weapons([g["name"] for g in guns]),
             "SettingsScreen": template("Menu/SettingsScreen"),
             "ExitScreen": template("Menu/ExitScreen"),
             "DailySpinScreen": template("Menu/DailySpinScreen"),
             "DailyTasksScreen": inline("Menu/DailyTasksScreen", SCREENS + "/DailyTasksScreen",
                                        {"TaskPanelUI": {"rewardScreen": ref(REWARD_POPUP)}})}
    screens = [built.get(n) or holder(n) for n in SCREEN_ORDER if n]
    canvas = obj(CANVAS, [
        {"type": "Canvas", "fields": {"scaleMode": "ScaleWithScreenSize",
                                      "referenceResolution": [1280, 720],
                                      # 720 units tall on every screen: a wider phone
                                      # gets more width, never less height.
                                      "matchWidthOrHeight": 1}},
        {"type": "GraphicRaycaster"},
        {"type": "UIScreensHandler", "fields": {
            "allScreens": [ref(SCREENS + "/" + n) if n else None for n in SCREEN_ORDER],
            "screenFader": ref(CANVAS + "/Fader")}}], [
        obj("Screens", [stretch()], screens),
        top_bar(),
        template("Menu/FreeCashScreen"),
        template("Menu/RewardPopup"),
        obj("PopUps", [stretch(), {"type": "UIPopUpManager"}]),
        obj("Fader", [stretch(), image("#000000", raycast=False),
                      {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                      {"type": "ScreenFader", "fields": {"isForward": False, "speed": 0.01,
                                                         "autoHide": True}}], active=False),
        fps_label(),
    ])
    return {"objects": [
        {"name": "Main Camera", "position": [0, 1, -10]},
        {"template": "Managers/GameDataLoader"},
        {"template": "Managers/WeaponManagerStore"},
        obj("EventManager", [{"type": "EventManager"}]),
        sounds,
        obj("StoreManager", [{"type": "StoreManager"}]),
    ] + managers() + [obj("GameServices", [{"type": "LeaderBoardController"}]), canvas,
                      debug_console()]}


def dump(o, depth):
    """One object a line: its own data compact, its children below it, indented."""
    pad = " " * depth
    head = {k: v for k, v in o.items() if k != "children"}
    line = json.dumps(head, separators=(", ", ": "))
    if "children" not in o:
        return pad + line
    kids = ",\n".join(dump(c, depth + 1) for c in o["children"])
    return pad + line[:-1] + ', "children": [\n' + kids + "\n" + pad + "]}"


if __name__ == "__main__":
    out = os.path.join(ROOT, "assets/scenes/MainMenuNew.json")
    roots = ",\n".join(dump(o, 1) for o in menu_scene()["objects"])
    with open(out, "w") as f:
        f.write('{"objects": [\n' + roots + "\n]}\n")
    print("wrote", out)
