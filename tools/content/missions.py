#!/usr/bin/env python3
"""Writes assets/resources/MissionsMeta/Missions.json, the game's mission file.

Five missions of eight stages. Numbers grow through a mission (enemies, waves, rewards) and
from one mission to the next; the clock gets tighter only as far as the enemy count allows.
The output is committed; run this again after changing the tables below:

    python3 tools/content/missions.py
"""
import json
import pathlib

VERSION = 1
STAGES_PER_MISSION = 8

# Mission themes: briefing, where it is fought, base enemy count, base reward.
MISSIONS = [
    ("Retake the airfield from the militia before their reinforcements land.",
     "airfield", 6, 400),
    ("Clear the refinery blocks and cut the enemy's fuel supply.",
     "refinery", 8, 550),
    ("Push through the harbour warehouses and free the captured crews.",
     "harbour", 10, 700),
    ("Hold the mountain pass against armoured columns and gunships.",
     "pass", 12, 850),
    ("Storm the command compound and end the campaign.",
     "compound", 14, 1000),
]

# Per stage of a mission: briefing pattern, stage mode, armour (tanks, helicopters).
STAGE_PLAN = [
    ("Scout the {place} perimeter and take out the sentries.", 0, 0, 0),
    ("Secure the {place} entrance before the patrols regroup.", 0, 0, 0),
    ("Sweep the {place} buildings floor by floor.", 0, 1, 0),
    ("Destroy the vehicles guarding the {place} depot.", 1, 2, 0),
    ("Snipe the officers directing the {place} defence.", 2, 1, 1),
    ("Survive the counter-attack on the {place}.", 0, 2, 1),
    ("Bring down the gunships over the {place}.", 1, 1, 2),
    ("Break the last stand at the {place}.", 0, 2, 2),
]

# Stage modes 3 and 4 bring animals: a hunt (prize animals to bring down beside the soldiers)
# and a stage whose flock must be kept safe from the player's shots and from predators.
HUNT, PROTECT = 3, 4
SECONDS_PER_ENEMY = 18
HUNT_TIME = 90  # seconds more on a hunt: the prize stags flee and must be run down
ANIMAL_STAGES = {
    (1, 3): (HUNT, "Hunt down the prize stags roaming the {place} and clear its guards."),
    (2, 2): (PROTECT, "Keep the {place} flock safe from the wolves while you fight."),
    (4, 2): (HUNT, "Track the prize stags through the {place} before the patrols find you."),
    (5, 1): (PROTECT, "Guard the {place} flock: shoot the wolves, never the sheep."),
}

FAILED_TEXTS = ["You were overrun.", "Time ran out.", "Regroup and try again."]

# Soldier kinds, by model id "uniform_firing_behaviour". Firing: 1 rifle bursts, 2 long bursts,
# 3 short bursts, 4 single heavy rounds, 5 grenades. Behaviour: 1 holds and fires, 2 holds and
# fires without cover, 3 runs to a stop and takes cover, 4 runs from stop to stop, 5 runs to a
# stop and fires from there on, 6 walks and fires at its stops, 7 and 8 fire and duck aside,
# 9 holds until the alert, then fires without cover.
SOLDIERS = {
    "1_1_1": "Soldier_Rifle", "1_1_6": "Soldier_Rifle", "1_2_2": "Soldier_Rifle",
    "1_3_5": "Soldier_Rifle", "2_2_3": "Soldier_Heavy", "2_3_4": "Soldier_Heavy",
    "2_5_9": "Soldier_Grenadier", "3_4_7": "Soldier_Marksman", "3_4_8": "Soldier_Marksman",
    "3_5_4": "Soldier_Grenadier",
}
# The kinds each stage of a mission fields; each mission adds one more, so no two stages match.
STAGE_SOLDIERS = [
    ["1_1_1", "1_1_6"],
    ["1_1_6", "1_2_2", "2_2_3"],
    ["1_1_1", "2_2_3", "2_3_4", "3_4_7"],
    ["1_2_2", "1_3_5", "2_5_9"],
    ["1_1_1", "3_4_7", "3_4_8"],
    ["2_2_3", "2_3_4", "1_3_5", "2_5_9"],
    ["1_2_2", "3_4_8", "3_5_4"],
    ["1_1_6", "2_3_4", "1_3_5", "3_4_7", "2_5_9", "3_5_4"],
]
MISSION_EXTRA = ["1_3_5", "2_5_9", "3_4_8", "3_5_4", "2_3_4"]
# Vehicles drive to their first stop once the stage is alerted (behaviour 5) or take cover
# there (3); the armoured car replaces the tank where the stage calls for fast armour.
TANK_MODEL = ("Tank_Light", "4_1_5")
ARMOURED_CAR_MODEL = ("Armoured_Car", "6_1_3")
HELI_MODEL = ("Heli_Gunship", "5_2_5")
ARMOURED_CAR_STAGES = {6, 8}  # counter-attack and last stand, from mission 2 on
# Armour's health: on foot the soldier has only his guns' rounds and a few grenades for it, so a
# vehicle must fall to about two clips that find it.
TANK_HEALTH, ARMOURED_CAR_HEALTH, HELI_HEALTH = 200, 150, 150
# Soldier round damage. The mounted gun cannot step aside, so every round finds it: its stages
# (the depot armour and the gunships) field soldiers with lighter rounds.
SOLDIER_DAMAGE = 5
MOUNTED_GUN_STAGES = {4, 7}
MOUNTED_SOLDIER_DAMAGE = 1.0
MISSION_DAMAGE_FALL = 0.25


def model(prefab, model_id, mission, stage, health, damage):
    grow = 1.0 + 0.1 * (mission - 1) + 0.05 * (stage - 1)
    # A soldier's rounds already grow while he lives, faster each mission (stage x mission x 4%
    # every 15 s, compounding): his starting damage grows with the stage and falls with the
    # mission, so a later mission's soldier starts softer and outgrows an earlier one's the
    # longer he lives; the missions bring more soldiers, more health and faster fire.
    damage_grow = (1.0 + 0.05 * (stage - 1)) / (1.0 + MISSION_DAMAGE_FALL * (mission - 1))
    return {
        "prefabName": prefab,
        "id": model_id,
        "damage": round(damage * damage_grow, 2),
        "health": int(health * grow),
        "speed": round(1.0 + 0.05 * stage, 2),
        "attackTime": round(max(2.0, 5.0 - 0.2 * (stage - 1)), 2),
        "hitFactor": 1.0,
        "fireRate": round(max(0.8, 2.0 - 0.1 * (mission - 1) - 0.05 * (stage - 1)), 2),
        "delayTime": round(max(4.0, 8.0 - 0.4 * (stage - 1)), 2),
    }


def waves(total, per_wave):
    """Splits total enemies into an initial group and waves released by kills."""
    per_wave = max(1, per_wave)
    initial = min(total, per_wave)
    rest = total - initial
    sizes = []
    while rest > 0:
        sizes.append(min(per_wave, rest))
        rest -= sizes[-1]
    # A wave comes when the kills reach this many (the previous group cleared).
    thresholds = []
    killed = initial
    for size in sizes:
        thresholds.append(killed)
        killed += size
    return initial, sizes, thresholds


def enemy_kind(count, per_wave, models):
    initial, sizes, thresholds = waves(count, per_wave)
    return {
        "enemiesCount": count,
        "initialCount": initial,
        "totalWaves": len(sizes),
        "initialMeta": models[:max(1, min(initial, len(models)))],
        "wavesMeta": models,
        "waveGenerationCount": [{"count": t} for t in thresholds],
        "enemiesInWave": [{"count": s} for s in sizes],
    }


def third_task(mission, number, stage_time):
    """Head shots on most stages; a race against the clock on the entrance and gunship stages."""
    if number in (2, 7):
        seconds = int(stage_time * (0.2 + 0.03 * mission))
        return {"objectives": "Finish with {} seconds left".format(seconds),
                "name": "Quick", "type": 3, "count": seconds}
    shots = 1 + number // 2 + mission // 2
    return {"objectives": "Get {} head shots".format(shots), "name": "HeadShots", "type": 2,
            "count": shots}


def stage(mission, number, theme):
    text, mode, tanks, helis = STAGE_PLAN[number - 1]
    mode, text = ANIMAL_STAGES.get((mission, number), (mode, text))
    _, place, base_enemies, base_reward = theme
    soldiers = base_enemies + 2 * (number - 1)
    tanks += mission // 3
    helis += mission // 4 if helis else 0
    total = soldiers + tanks + helis
    # Some seconds per enemy plus a minute, tightening a little through the campaign.
    stage_time = int(round((total * SECONDS_PER_ENEMY + 60) * (1.0 - 0.03 * (mission - 1)), -1))
    if mode == HUNT:
        stage_time += HUNT_TIME
    kinds = STAGE_SOLDIERS[number - 1] + [MISSION_EXTRA[mission - 1]]
    kinds = list(dict.fromkeys(kinds))  # once each, in order
    if mission > 1 and len(kinds) < 3 + mission // 2:
        kinds.append(MISSION_EXTRA[(mission + number) % len(MISSION_EXTRA)])
        kinds = list(dict.fromkeys(kinds))
    damage = MOUNTED_SOLDIER_DAMAGE if number in MOUNTED_GUN_STAGES else SOLDIER_DAMAGE
    soldier_models = [model(SOLDIERS[i], i, mission, number, 100, damage) for i in kinds]
    organiser = {
        "shouldReadMeta": False,
        "totalEnemies": total,
        "soldierEnemies": enemy_kind(soldiers, 2 + (number + 1) // 3, soldier_models),
    }
    if tanks:
        armour = ARMOURED_CAR_MODEL if (mission > 1 and number in ARMOURED_CAR_STAGES) \
            else TANK_MODEL
        health = ARMOURED_CAR_HEALTH if armour is ARMOURED_CAR_MODEL else TANK_HEALTH
        organiser["tankEnemies"] = enemy_kind(
            tanks, 1, [model(*armour, mission, number, health, 20)])
    if helis:
        organiser["heliEnemies"] = enemy_kind(
            helis, 1, [model(*HELI_MODEL, mission, number, HELI_HEALTH, 15)])
    reward = base_reward + 75 * (number - 1)
    return {
        "PlayerMeta": {"index": 1 + (number - 1) % 3},
        "stageBriefings": text.format(place=place),
        "totalEnemies": total,
        "stage": mode,
        "fpsY": 3.0,
        "rotationX": 0.0,
        "stageTime": float(stage_time),
        "saveMeTime": 5.0,
        "timeForWaveGeneration": 60.0,
        "timeDecreasingFactor": 10.0,
        "playerPosX": float(2 * number),
        "playerPosY": 0.0,
        "playerPosZ": float(-5 - number),
        "bonus": reward,
        "bonusCoins": 1 + (number - 1) // 3 + (mission - 1),
        "buyPrice": 10 + 5 * (mission - 1),
        "saveMeCost": 2 + (mission - 1) // 2,
        "LevelFailedStrings": [{"failedText": t} for t in FAILED_TEXTS],
        "Bonus": {"gold": 1 + number // 4 + mission // 2, "cash": reward,
                  "xp": 50 * mission + 10 * number},
        "Tasks": [
            {"objectives": "Complete the stage", "name": "Finish", "type": 0, "count": 1},
            {"objectives": "Finish with at least {} health".format(40 + 5 * mission),
             "name": "Health", "type": 1, "count": 40 + 5 * mission},
            third_task(mission, number, stage_time),
        ],
        "levelOrganiserMeta": organiser,
    }


def mission(number, theme):
    stages = [stage(number, s, theme) for s in range(1, STAGES_PER_MISSION + 1)]
    return {
        "MissionBriefings": theme[0],
        "MissionBonusPoints": 500 * number,
        "isTimeDependent": 1,
        "totalEnemies": sum(s["totalEnemies"] for s in stages),
        "missionMode": 0,
        "fpsY": 3.0,
        "timeForWaveGeneration": 60.0,
        "timeDecreasingFactor": 10.0,
        "playerPosX": 0.0,
        "playerPosY": 0.0,
        "playerPosZ": 0.0,
        "Stages": stages,
    }


def ads():
    # One value per screen; the ads manager decides what a value means.
    return {"MainMenu": -1, "LevelSelection": -1, "MissionSelection": -1,
            "StoreSelection": -1, "LoadingGamePlay": 0, "Pause": 0, "GameOver": 1,
            "LevelClear": 1, "Replay": 0, "Next": 0, "Exit": 0, "Home": 0}


def main():
    root = {"Mission%d" % (i + 1): mission(i + 1, t) for i, t in enumerate(MISSIONS)}
    root["Ads"] = ads()
    root["Version"] = VERSION
    out = (pathlib.Path(__file__).resolve().parents[2] /
           "assets/resources/MissionsMeta/Missions.json")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(root, indent=2) + "\n", encoding="utf-8")
    print("wrote", out)


if __name__ == "__main__":
    main()
