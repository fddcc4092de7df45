#!/usr/bin/env python3
"""Writes assets/l10n/English.json, French.json and German.json, the texts of every label the
menu, the HUD and the dialogs show: run it by hand after changing TEXTS (python3
tools/l10n/tables.py); the output is committed. A label placed in a scene or template has a
short key naming its text; texts that code or data put on a label (messages, gun names, tasks,
missions) are their own English text as the key, so a rig without tables still reads English. {0}, {1}, ... are filled at
run time (counts, prices, times) and must stay in every language."""
import importlib.util
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGUAGES = ["English", "French", "German"]

# key: (English, French, German)
TEXTS = {
    # Shared buttons and words
    "Play": ("Play", "Jouer", "Spielen"),
    "Back": ("Back", "Retour", "Zurück"),
    "Next": ("Next", "Suivant", "Weiter"),
    "OK": ("OK", "OK", "OK"),
    "Close": ("Close", "Fermer", "Schließen"),
    "CloseMark": ("X", "X", "X"),
    "Yes": ("Yes", "Oui", "Ja"),
    "No": ("No", "Non", "Nein"),
    "Buy": ("Buy", "Acheter", "Kaufen"),
    "Video": ("Video", "Vidéo", "Video"),
    "Watch": ("Watch", "Regarder", "Ansehen"),
    "NoThanks": ("No thanks", "Non merci", "Nein danke"),
    "Continue": ("Continue", "Continuer", "Weiter"),
    "Locked": ("Locked", "Verrouillé", "Gesperrt"),
    "Language": ("Language", "Langue", "Sprache"),
    "Loading": ("Loading...", "Chargement...", "Wird geladen..."),
    "On": ("On", "Activé", "An"),
    "Off": ("Off", "Désactivé", "Aus"),
    "FrameTime": ("{0} ms ({1} fps)", "{0} ms ({1} i/s)", "{0} ms ({1} fps)"),
    # Main menu
    "MainMenuTitle": ("MAIN MENU", "MENU PRINCIPAL", "HAUPTMENÜ"),
    "Weapons": ("Weapons", "Armes", "Waffen"),
    "Store": ("Store", "Boutique", "Shop"),
    "Settings": ("Settings", "Paramètres", "Einstellungen"),
    "Exit": ("Exit", "Quitter", "Beenden"),
    "DailySpin": ("Daily spin", "Roue du jour", "Tagesrad"),
    "DailyTasks": ("Daily tasks", "Défis du jour", "Tagesaufgaben"),
    "DailyBonus": ("Daily bonus", "Bonus du jour", "Tagesbonus"),
    "FreeCash": ("Free cash", "Billets gratuits", "Gratis-Bargeld"),
    "RateUs": ("Rate us", "Note-nous", "Bewerte uns"),
    "MoreGames": ("More games", "Plus de jeux", "Mehr Spiele"),
    "WatchVideoOffer": ("Watch a video for {0} cash?", "Regarder une vidéo pour {0} billets ?",
                        "Ein Video ansehen für {0} Bargeld?"),
    # Top bar
    "Gold": ("Gold", "Or", "Gold"),
    "Cash": ("Cash", "Billets", "Bargeld"),
    "XP": ("XP", "XP", "EP"),
    "Ranks": ("Ranks", "Classement", "Rangliste"),
    "Trophies": ("Trophies", "Trophées", "Trophäen"),
    "Rate": ("Rate", "Noter", "Bewerten"),
    # Daily bonus calendar
    "DailyBonusTitle": ("DAILY BONUS", "BONUS DU JOUR", "TAGESBONUS"),
    "Day": ("DAY", "JOUR", "TAG"),
    "DAY {0}": ("DAY {0}", "JOUR {0}", "TAG {0}"),
    "Collect": ("COLLECT", "RÉCUPÉRER", "ABHOLEN"),
    "Come back tomorrow for the next bonus !!!": ("Come back tomorrow for the next bonus !!!",
                                                  "Reviens demain pour le prochain bonus !",
                                                  "Komm morgen für den nächsten Bonus wieder!"),
    "NothingToCollect": ("Nothing to collect today", "Rien à récupérer aujourd'hui",
                         "Heute gibt es nichts abzuholen"),
    # Missions and stages
    "SelectMission": ("SELECT MISSION", "CHOISIS UNE MISSION", "MISSION WÄHLEN"),
    "MissionNumber": ("Mission {0}", "Mission {0}", "Mission {0}"),
    "SelectStage": ("SELECT STAGE", "CHOISIS UNE ÉTAPE", "ETAPPE WÄHLEN"),
    "Mission 1: the airport": ("Mission 1: the airport", "Mission 1 : l'aéroport",
                               "Mission 1: der Flughafen"),
    "Mission 2: the works": ("Mission 2: the works", "Mission 2 : l'usine", "Mission 2: das Werk"),
    "Mission 3: the outpost": ("Mission 3: the outpost", "Mission 3 : l'avant-poste",
                               "Mission 3: der Außenposten"),
    "Mission 4: the depot": ("Mission 4: the depot", "Mission 4 : le dépôt",
                             "Mission 4: das Depot"),
    "Level is locked": ("Level is locked", "Cette étape est verrouillée",
                        "Diese Etappe ist gesperrt"),
    "Please select level": ("Please select level", "Choisis une étape", "Wähle eine Etappe"),
    "Mission 5: the last stand": ("Mission 5: the last stand", "Mission 5 : le dernier combat",
                                  "Mission 5: das letzte Gefecht"),
    # Store
    "StoreTitle": ("STORE", "BOUTIQUE", "SHOP"),
    "Medipacks": ("Medipacks", "Trousses de soin", "Medipacks"),
    "Missiles": ("Missiles", "Missiles", "Raketen"),
    "AirStrikes": ("Air strikes", "Frappes aériennes", "Luftangriffe"),
    "Armour": ("Armour", "Armure", "Panzerung"),
    "ArmourNumber": ("Armour {0}", "Armure {0}", "Panzerung {0}"),
    "All": ("All", "Tout", "Alle"),
    "PackForGold": ("{0} for {1} gold", "{0} pour {1} or", "{0} für {1} Gold"),
    "PriceCash": ("{0} cash", "{0} billets", "{0} Bargeld"),
    "Wear": ("Wear", "Porter", "Anlegen"),
    "Worn": ("Worn", "Portée", "Angelegt"),
    "StoreAbout": ("Medipacks and armour cost cash; missiles and air strikes cost gold.",
                   "Les trousses de soin et les armures se paient en billets, les missiles et "
                   "les frappes aériennes en or.",
                   "Medipacks und Panzerung kosten Bargeld, Raketen und Luftangriffe kosten Gold."),
    "NotEnoughGold": ("Not enough gold coins", "Pas assez de pièces d'or",
                      "Nicht genug Goldmünzen"),
    # Weapons screen
    "WeaponsTitle": ("WEAPONS", "ARMES", "WAFFEN"),
    "ClipSize": ("Clip size", "Chargeur", "Magazin"),
    "Damage": ("Damage", "Dégâts", "Schaden"),
    "ReloadTime": ("Reload time", "Rechargement", "Nachladezeit"),
    "Zoom": ("Zoom", "Zoom", "Zoom"),
    "FireRate": ("Fire rate", "Cadence de tir", "Feuerrate"),
    "TotalBullets": ("Total bullets", "Munitions", "Munition gesamt"),
    "Pistol": ("Pistol", "Pistolet", "Pistole"),
    "Assault Rifle": ("Assault Rifle", "Fusil d'assaut", "Sturmgewehr"),
    "Shotgun": ("Shotgun", "Fusil à pompe", "Schrotflinte"),
    "Revolver": ("Revolver", "Revolver", "Revolver"),
    "Minigun": ("Minigun", "Minigun", "Minigun"),
    "Twin Pistols": ("Twin Pistols", "Pistolets jumeaux", "Doppelpistolen"),
    "Sniper Rifle": ("Sniper Rifle", "Fusil de précision", "Scharfschützengewehr"),
    "Pump Blaster": ("Pump Blaster", "Blaster à pompe", "Pump-Blaster"),
    "Remote Bomb": ("Remote Bomb", "Bombe télécommandée", "Ferngezündete Bombe"),
    "Twin-Barrel": ("Twin-Barrel", "Double canon", "Doppelflinte"),
    "Slug Gun": ("Slug Gun", "Fusil à balle unique", "Flintenlaufgewehr"),
    "Pulse Gun": ("Pulse Gun", "Fusil à impulsions", "Pulsgewehr"),
    "Rocket Launcher": ("Rocket Launcher", "Lance-roquettes", "Raketenwerfer"),
    "Bow": ("Bow", "Arc", "Bogen"),
    "Crossbow": ("Crossbow", "Arbalète", "Armbrust"),
    "Flamethrower": ("Flamethrower", "Lance-flammes", "Flammenwerfer"),
    "Chainsaw": ("Chainsaw", "Tronçonneuse", "Kettensäge"),
    "Knife": ("Knife", "Couteau", "Messer"),
    "Baseball Bat": ("Baseball Bat", "Batte de baseball", "Baseballschläger"),
    "Flashlight": ("Flashlight", "Lampe torche", "Taschenlampe"),
    "Fire Bottle": ("Fire Bottle", "Cocktail incendiaire", "Brandflasche"),
    "Shield": ("Shield", "Bouclier", "Schild"),
    # Daily spin
    "DailySpinTitle": ("DAILY SPIN", "ROUE DU JOUR", "TAGESRAD"),
    "X {0}": ("X {0}", "X {0}", "X {0}"),
    "Spin": ("SPIN", "TOURNER", "DREHEN"),
    "BuySpin": ("SPIN FOR {0} GOLD", "TOURNER POUR {0} OR", "DREHEN FÜR {0} GOLD"),
    "You have got {0} cash": ("You have got {0} cash", "Tu as reçu {0} billets", "Du hast {0} Bargeld erhalten"),
    "You have got a shield": ("You have got a shield", "Tu as reçu un bouclier",
                  "Du hast einen Schild erhalten"),
    "You have got {0} MediKits": ("You have got {0} MediKits", "Tu as reçu {0} trousses de soin",
                    "Du hast {0} Medipacks erhalten"),
    "You have got free spin": ("You have got free spin", "Tu as reçu un tour gratuit",
                    "Du hast eine Gratis-Drehung erhalten"),
    "You have got {0} golds": ("You have got {0} golds", "Tu as reçu {0} pièces d'or",
                "Du hast {0} Gold erhalten"),
    # Daily tasks and achievements
    "DailyTasksTab": ("DAILY TASKS", "DÉFIS DU JOUR", "TAGESAUFGABEN"),
    "AchievementsTab": ("ACHIEVEMENTS", "SUCCÈS", "ERFOLGE"),
    "Claim": ("CLAIM", "RÉCLAMER", "ABHOLEN"),
    "Claimed": ("CLAIMED", "RÉCLAMÉ", "ABGEHOLT"),
    "Gunsmith": ("Gunsmith", "Armurier", "Büchsenmacher"),
    "Buy a weapon upgrade": ("Buy a weapon upgrade", "Achète une amélioration d'arme",
                             "Kaufe eine Waffenverbesserung"),
    "Soldier": ("Soldier", "Soldat", "Soldat"),
    "Win 3 stages": ("Win 3 stages", "Gagne 3 étapes", "Gewinne 3 Etappen"),
    "On duty": ("On duty", "En service", "Im Dienst"),
    "Play for 10 minutes": ("Play for 10 minutes", "Joue pendant 10 minutes",
                            "Spiele 10 Minuten"),
    "Back to basics": ("Back to basics", "Retour aux sources", "Zurück zu den Wurzeln"),
    "Win stage 1": ("Win stage 1", "Gagne l'étape 1", "Gewinne Etappe 1"),
    "Hunter": ("Hunter", "Chasseur", "Jäger"),
    "Kill 2 prize animals": ("Kill 2 prize animals", "Abats 2 animaux à prime",
                             "Erlege 2 Prämientiere"),
    "Long watch": ("Long watch", "Longue garde", "Lange Wache"),
    "Play for 20 minutes": ("Play for 20 minutes", "Joue pendant 20 minutes",
                            "Spiele 20 Minuten"),
    "Campaigner": ("Campaigner", "Vétéran de campagne", "Kämpfer"),
    "Win 5 stages": ("Win 5 stages", "Gagne 5 étapes", "Gewinne 5 Etappen"),
    "Armourer": ("Armourer", "Maître d'armes", "Waffenmeister"),
    "Buy 2 weapon upgrades": ("Buy 2 weapon upgrades", "Achète 2 améliorations d'arme",
                              "Kaufe 2 Waffenverbesserungen"),
    "Tracker": ("Tracker", "Pisteur", "Fährtenleser"),
    "Kill 3 prize animals": ("Kill 3 prize animals", "Abats 3 animaux à prime",
                             "Erlege 3 Prämientiere"),
    "Patrol": ("Patrol", "Patrouille", "Patrouille"),
    "Keep playing after 10 minutes": ("Keep playing after 10 minutes",
                                      "Continue à jouer après 10 minutes",
                                      "Spiele nach 10 Minuten weiter"),
    "Drill": ("Drill", "Exercice", "Drill"),
    "Win stage 1 twice": ("Win stage 1 twice", "Gagne l'étape 1 deux fois",
                          "Gewinne Etappe 1 zweimal"),
    "Veteran": ("Veteran", "Vétéran", "Veteran"),
    "Win 6 stages": ("Win 6 stages", "Gagne 6 étapes", "Gewinne 6 Etappen"),
    "Night shift": ("Night shift", "Service de nuit", "Nachtschicht"),
    "Keep playing after 20 minutes": ("Keep playing after 20 minutes",
                                      "Continue à jouer après 20 minutes",
                                      "Spiele nach 20 Minuten weiter"),
    "Quartermaster": ("Quartermaster", "Intendant", "Quartiermeister"),
    "Buy 3 weapon upgrades": ("Buy 3 weapon upgrades", "Achète 3 améliorations d'arme",
                              "Kaufe 3 Waffenverbesserungen"),
    "Commander": ("Commander", "Commandant", "Kommandant"),
    "Win 8 stages": ("Win 8 stages", "Gagne 8 étapes", "Gewinne 8 Etappen"),
    "First victory": ("First victory", "Première victoire", "Erster Sieg"),
    "Kill 5 prize animals": ("Kill 5 prize animals", "Abats 5 animaux à prime",
                             "Erlege 5 Prämientiere"),
    "Big game": ("Big game", "Gros gibier", "Großwild"),
    "Kill 25 prize animals": ("Kill 25 prize animals", "Abats 25 animaux à prime",
                              "Erlege 25 Prämientiere"),
    "Clean shot": ("Clean shot", "Tir net", "Sauberer Schuss"),
    "Kill an animal with a head shot": ("Kill an animal with a head shot",
                                        "Abats un animal d'un tir à la tête",
                                        "Erlege ein Tier mit einem Kopfschuss"),
    "Marksman": ("Marksman", "Tireur d'élite", "Meisterschütze"),
    "Kill 10 animals with head shots": ("Kill 10 animals with head shots",
                                        "Abats 10 animaux d'un tir à la tête",
                                        "Erlege 10 Tiere mit Kopfschüssen"),
    "Lucky spinner": ("Lucky spinner", "Main heureuse", "Glückspilz"),
    "Use the free spin 3 times": ("Use the free spin 3 times", "Utilise le tour gratuit 3 fois",
                                  "Nutze die Gratis-Drehung 3-mal"),
    "Wheel master": ("Wheel master", "Maître de la roue", "Radmeister"),
    "Use the free spin 10 times": ("Use the free spin 10 times",
                                   "Utilise le tour gratuit 10 fois",
                                   "Nutze die Gratis-Drehung 10-mal"),
    "Twenty minutes": ("Twenty minutes", "Vingt minutes", "Zwanzig Minuten"),
    "Play for 20 minutes in one go": ("Play for 20 minutes in one go",
                                      "Joue 20 minutes d'affilée", "Spiele 20 Minuten am Stück"),
    "Half an hour": ("Half an hour", "Une demi-heure", "Eine halbe Stunde"),
    "Play for 30 minutes in one go, or win stage 5": (
        "Play for 30 minutes in one go, or win stage 5",
        "Joue 30 minutes d'affilée, ou gagne l'étape 5",
        "Spiele 30 Minuten am Stück oder gewinne Etappe 5"),
    # Settings
    "SettingsTitle": ("SETTINGS", "PARAMÈTRES", "EINSTELLUNGEN"),
    "Sound": ("Sound", "Son", "Ton"),
    "Music": ("Music", "Musique", "Musik"),
    "LookSensitivity": ("Look sensitivity", "Sensibilité de la visée", "Blickempfindlichkeit"),
    # Exit and rate-us dialogs
    "Are you sure, you want to quit !!": ("Are you sure, you want to quit !!", "Veux-tu vraiment quitter ?",
                     "Willst du das Spiel wirklich beenden?"),
    "GameNumber": ("Game {0}", "Jeu {0}", "Spiel {0}"),
    "DID YOU LIKE OUR GAME, RATE US !!!": ("DID YOU LIKE OUR GAME, RATE US !!!", "TU AIMES NOTRE JEU ? NOTE-LE !",
                     "GEFÄLLT DIR UNSER SPIEL? BEWERTE ES!"),
    "RateNow": ("Rate now", "Noter", "Jetzt bewerten"),
    "Later": ("Later", "Plus tard", "Später"),
    "ToMenu": ("Menu", "Menu", "Menü"),
    # Welcome, reward and refusal dialogs
    "Welcome": ("WELCOME", "BIENVENUE", "WILLKOMMEN"),
    "You have got {0} free Cash and {1} Gold Coins": ("You have got {0} free Cash and {1} Gold Coins",
                     "Tu as reçu {0} billets et {1} pièces d'or offerts",
                     "Du hast {0} Bargeld und {1} Goldmünzen geschenkt bekommen"),
    "RewardTitle": ("REWARD", "RÉCOMPENSE", "BELOHNUNG"),
    "Congratulations": ("CONGRATULATIONS", "FÉLICITATIONS", "GLÜCKWUNSCH"),
    "RewardedWith": ("You have been rewarded with", "Ta récompense :", "Deine Belohnung:"),
    "Not Enough Cash !!!": ("Not Enough Cash !!!", "Pas assez de billets !", "Nicht genug Bargeld!"),
    "NotEnoughCashTitle": ("NOT ENOUGH CASH", "PAS ASSEZ DE BILLETS", "NICHT GENUG BARGELD"),
    "VideoForCash": ("Watch a video to get {0} cash", "Regarde une vidéo pour gagner {0} billets",
                     "Sieh dir ein Video an und erhalte {0} Bargeld"),
    "Video Not Available !!!": ("Video Not Available !!!", "Vidéo indisponible !",
                                "Video nicht verfügbar!"),
    "Video Not Available!!!": ("Video Not Available!!!", "Vidéo indisponible !",
                               "Video nicht verfügbar!"),
    "Video Not Available !!!!": ("Video Not Available !!!!", "Vidéo indisponible !",
                                 "Video nicht verfügbar!"),
    "Air Strike Not Ready !!!": ("Air Strike Not Ready !!!", "Frappe aérienne pas encore prête !",
                                 "Luftangriff noch nicht bereit!"),
    "Not Enough Items !!!": ("Not Enough Items !!!", "Pas assez d'objets !",
                             "Nicht genug Gegenstände!"),
    "WatchVideoCaps": ("WATCH VIDEO", "VOIR LA VIDÉO", "VIDEO ANSEHEN"),
    # HUD
    "PauseMark": ("II", "II", "II"),
    # One line over the HUD button, so the short words.
    "AirStrikeCaps": ("AIR STRIKE", "RAID AÉRIEN", "LUFTANGRIFF"),
    "MedipackCaps": ("MEDIPACK", "SOINS", "MEDIPACK"),
    "ArmourCaps": ("ARMOUR", "ARMURE", "PANZERUNG"),
    "MissilesCaps": ("MISSILES", "MISSILES", "RAKETEN"),
    "GrenadesCaps": ("GRENADES", "GRENADES", "GRANATEN"),
    "AnimalsInDanger": ("Animals in danger !!!", "Animaux en danger !", "Tiere in Gefahr!"),
    "ReloadCaps": ("RELOAD", "RECHARGER", "NACHLADEN"),
    "BuyAmmo": ("BUY AMMO ({0})", "MUNITIONS ({0})", "MUNITION KAUFEN ({0})"),
    "FireCaps": ("FIRE", "TIR", "FEUER"),
    "GrenadeCaps": ("GRENADE", "GRENADE", "GRANATE"),
    "GunCaps": ("GUN", "ARME", "WAFFE"),
    "DuckCaps": ("DUCK", "BAISSE-TOI", "DUCKEN"),
    "AimCaps": ("AIM", "VISER", "ZIELEN"),
    "JumpCaps": ("JUMP", "SAUTER", "SPRINGEN"),
    "CrouchCaps": ("CROUCH", "ACCROUPI", "HOCKE"),
    "RunCaps": ("RUN", "COURIR", "RENNEN"),
    "WeaponCaps": ("WEAPON", "ARME", "WAFFE"),
    "MeleeCaps": ("MELEE", "MÊLÉE", "NAHKAMPF"),
    "ActionCaps": ("ACTION", "ACTION", "AKTION"),
    "Tap to leave cover and go on foot": ("Tap to leave cover and go on foot",
                                          "Touche pour quitter l'abri et partir à pied",
                                          "Tippen, um die Deckung zu verlassen"),
    "Blow up the red fuel tank ahead": ("Blow up the red fuel tank ahead",
                                        "Fais sauter la citerne rouge devant toi",
                                        "Spreng den roten Tank vor dir"),
    "Supply shed: tap Action to open its door": (
        "Supply shed: tap Action to open its door",
        "Abri de ravitaillement : touche Action pour ouvrir sa porte",
        "Vorratsschuppen: Aktion tippen, um die Tür zu öffnen"),
    "RocketCaps": ("ROCKET", "ROQUETTE", "RAKETE"),
    "CannonCaps": ("CANNON", "CANON", "KANONE"),
    "Machine": ("Machine", "Mitrailleuse", "MG"),
    "Rockets": ("Rockets", "Roquettes", "Raketen"),
    "Air strike": ("Air strike", "Frappe aérienne", "Luftangriff"),
    "Health": ("Health", "Santé", "Gesundheit"),
    "TapCaps": ("TAP", "TOUCHE", "TIPPEN"),
    "WatchCaps": ("WATCH", "REGARDER", "ANSEHEN"),
    "StoreOffer": ("Not enough items. Buy more in the store?",
                   "Plus assez d'objets. En acheter à la boutique ?",
                   "Nicht genug Gegenstände. Im Shop nachkaufen?"),
    "CancelCaps": ("CANCEL", "ANNULER", "ABBRECHEN"),
    "ContinueQuestion": ("CONTINUE?", "CONTINUER ?", "WEITERSPIELEN?"),
    "{0} CASH": ("{0} CASH", "{0} BILLETS", "{0} BARGELD"),
    "NoThanksCaps": ("NO THANKS", "NON MERCI", "NEIN DANKE"),
    "Times Up !!!": ("Times Up !!!", "Temps écoulé !", "Die Zeit ist um!"),
    "Out of Health, Enemies attacked on you badly": ("Out of Health, Enemies attacked on you badly",
                    "Plus de santé : les ennemis t'ont durement touché",
                    "Keine Gesundheit mehr: Die Feinde haben dich schwer getroffen"),
    "The terrorists are strong enough, fight with some plan!!": (
        "The terrorists are strong enough, fight with some plan!!",
        "Les terroristes sont puissants : il te faut un plan !",
        "Die Terroristen sind stark, kämpfe mit einem Plan!"),
    "You run out of Time!!": ("You run out of Time!!", "Tu n'as plus de temps !",
                              "Deine Zeit ist abgelaufen!"),
    "You have to save animals, not to kill by your own!!": (
        "You have to save animals, not to kill by your own!!",
        "Tu dois sauver les animaux, pas les tuer toi-même !",
        "Du sollst die Tiere retten, nicht selbst töten!"),
    "You could not save other animals from Beasts!!": (
        "You could not save other animals from Beasts!!",
        "Tu n'as pas pu sauver les autres animaux des bêtes !",
        "Du konntest die anderen Tiere nicht vor den Bestien retten!"),
    "Objectives not achieved!!": ("Objectives not achieved!!", "Objectifs non atteints !",
                                  "Ziele nicht erreicht!"),
    "You were overrun.": ("You were overrun.", "Tu as été submergé.", "Du wurdest überrannt."),
    "Time ran out.": ("Time ran out.", "Le temps est écoulé.", "Die Zeit ist abgelaufen."),
    "Regroup and try again.": ("Regroup and try again.", "Regroupe-toi et réessaie.",
                               "Sammle dich und versuch es noch einmal."),
    "MissionFailed": ("MISSION FAILED", "MISSION ÉCHOUÉE", "MISSION GESCHEITERT"),
    "VideoBonusCaps": ("WATCH VIDEO: +{0} CASH", "VIDÉO : +{0} BILLETS", "VIDEO: +{0} BARGELD"),
    "CONTINUE ({0} CASH)": ("CONTINUE ({0} CASH)", "CONTINUER ({0} BILLETS)",
                         "WEITER ({0} BARGELD)"),
    "ContinueVideoCaps": ("CONTINUE (VIDEO)", "CONTINUER (VIDÉO)", "WEITER (VIDEO)"),
    "ReplayCaps": ("REPLAY", "REJOUER", "NOCHMAL"),
    "MenuCaps": ("MENU", "MENU", "MENÜ"),
    "YouGotCash": ("You got {0} cash", "Tu as reçu {0} billets", "Du hast {0} Bargeld erhalten"),
    "MissionComplete": ("MISSION COMPLETE", "MISSION ACCOMPLIE", "MISSION ERFÜLLT"),
    "AllTargetsDown": ("All targets down", "Toutes les cibles sont à terre",
                       "Alle Ziele ausgeschaltet"),
    "Successful": ("SUCCESSFUL", "RÉUSSIE", "ERFOLGREICH"),
    "StageBonus": ("Stage bonus", "Bonus d'étape", "Etappenbonus"),
    "HeadShots": ("Head shots", "Tirs à la tête", "Kopfschüsse"),
    "Total": ("Total", "Total", "Gesamt"),
    "ObjectivesCaps": ("OBJECTIVES", "OBJECTIFS", "ZIELE"),
    "DoubleReward": ("x2 REWARD", "RÉCOMPENSE x2", "BELOHNUNG x2"),
    "NextCaps": ("NEXT", "SUIVANT", "WEITER"),
    "Paused": ("PAUSED", "PAUSE", "PAUSE"),
    "Resume": ("RESUME", "REPRENDRE", "FORTSETZEN"),
    "MoreNumber": ("MORE {0}", "PLUS {0}", "MEHR {0}"),
    "StageCaps": ("STAGE", "ÉTAPE", "ETAPPE"),
    "Briefing": ("BRIEFING", "BRIEFING", "EINSATZBESPRECHUNG"),
    "TapToContinue": ("TAP TO CONTINUE", "TOUCHE POUR CONTINUER", "TIPPEN ZUM FORTFAHREN"),
    "Skip": ("SKIP", "PASSER", "ÜBERSPRINGEN"),
    "LoadingCaps": ("LOADING...", "CHARGEMENT...", "WIRD GELADEN..."),
    "TutorialFire": ("Hold to fire", "Maintiens pour tirer", "Halten zum Feuern"),
    "TutorialAim": ("Tap to aim", "Touche pour viser", "Tippen zum Zielen"),
    "TutorialReload": ("Reload your gun", "Recharge ton arme", "Lade deine Waffe nach"),
    "TutorialGrenade": ("Throw a grenade", "Lance une grenade", "Wirf eine Granate"),
    "TutorialJump": ("Jump", "Saute", "Spring"),
    "TutorialCrouch": ("Crouch behind cover", "Accroupis-toi à couvert",
                       "Geh hinter einer Deckung in die Hocke"),
    "TutorialSwitch": ("Switch weapons", "Change d'arme", "Wechsle die Waffe"),
    "TutorialMelee": ("Melee attack", "Attaque au corps à corps", "Nahkampfangriff"),
    "TutorialLook": ("Drag here to look around", "Fais glisser ici pour regarder autour de toi",
                     "Hier ziehen, um dich umzusehen"),
    "TutorialMedipack": ("A medipack fills your health", "Une trousse de soin remplit ta santé",
                         "Ein Medipack füllt deine Gesundheit auf"),
    "TutorialAirStrike": ("Call an air strike", "Appelle une frappe aérienne",
                          "Fordere einen Luftangriff an"),
    # The updater at start-up; its progress lines are their own English text
    "UpdaterTitle": ("Checking for updates", "Recherche de mises à jour", "Suche nach Updates"),
    "{0}/{1} Checking Update... {2}%": ("{0}/{1} Checking Update... {2}%",
                                        "{0}/{1} Recherche de mise à jour... {2}%",
                                        "{0}/{1} Suche nach Update... {2}%"),
    "{0}/{1} Installing Update {2}%": ("{0}/{1} Installing Update {2}%",
                                       "{0}/{1} Installation de la mise à jour {2}%",
                                       "{0}/{1} Update wird installiert {2}%"),
    "{0}/{1} Check your internet connection!": ("{0}/{1} Check your internet connection!",
                                                "{0}/{1} Vérifie ta connexion internet !",
                                                "{0}/{1} Prüfe deine Internetverbindung!"),
    "{0}/{1} Downloaded 100%": ("{0}/{1} Downloaded 100%", "{0}/{1} Téléchargé 100%",
                                "{0}/{1} Heruntergeladen 100%"),
    "{0}/{1} Successfully Updated ... 100%": ("{0}/{1} Successfully Updated ... 100%",
                                              "{0}/{1} Mise à jour réussie ... 100%",
                                              "{0}/{1} Erfolgreich aktualisiert ... 100%"),
    "{0}/{1} Update file is damaged!": ("{0}/{1} Update file is damaged!",
                                        "{0}/{1} Fichier de mise à jour endommagé !",
                                        "{0}/{1} Update-Datei ist beschädigt!"),
    "{0}/{1} Could not save the update!": ("{0}/{1} Could not save the update!",
                                           "{0}/{1} Impossible d'enregistrer la mise à jour !",
                                           "{0}/{1} Update konnte nicht gespeichert werden!"),
    "Refresh": ("Refresh", "Actualiser", "Aktualisieren"),
    # Sharing and the other games
    "Share": ("Share", "Partager", "Teilen"),
    "Sharing is not available on this device": (
        "Sharing is not available on this device",
        "Le partage n'est pas disponible sur cet appareil",
        "Teilen ist auf diesem Gerät nicht verfügbar"),
    "OtherGames": ("Our other games", "Nos autres jeux", "Unsere anderen Spiele"),
}


# Texts of the mission file and the stage list: their English text is the key, and the first
# number in a text is its place {0} ("Get 3 head shots" shows "Get {0} head shots" with 3).
# Stage briefings are the mission generator's patterns said of each mission's place, so the
# rows follow tools/content/missions.py; each language says the place in the case it needs.
PLACE_FORMS = {
    # English: (French: le, de, à), (German: accusative, genitive, dative, where)
    "airfield": (("l'aérodrome", "de l'aérodrome", "à l'aérodrome"),
                 ("das Flugfeld", "des Flugfelds", "dem Flugfeld", "auf dem Flugfeld")),
    "refinery": (("la raffinerie", "de la raffinerie", "à la raffinerie"),
                 ("die Raffinerie", "der Raffinerie", "der Raffinerie", "in der Raffinerie")),
    "harbour": (("le port", "du port", "au port"),
                ("den Hafen", "des Hafens", "dem Hafen", "im Hafen")),
    "pass": (("le col", "du col", "au col"),
             ("den Pass", "des Passes", "dem Pass", "am Pass")),
    "compound": (("le camp", "du camp", "au camp"),
                 ("das Lager", "des Lagers", "dem Lager", "im Lager")),
}
STAGE_BRIEFINGS = {
    "Scout the {place} perimeter and take out the sentries.": (
        "Reconnais les abords {de} et élimine les sentinelles.",
        "Erkunde die Umgebung {gen} und schalte die Wachposten aus."),
    "Secure the {place} entrance before the patrols regroup.": (
        "Tiens l'entrée {de} avant que les patrouilles ne se regroupent.",
        "Sichere den Eingang {gen}, bevor sich die Patrouillen sammeln."),
    "Sweep the {place} buildings floor by floor.": (
        "Fouille les bâtiments {de} étage par étage.",
        "Durchkämme die Gebäude {gen} Stockwerk für Stockwerk."),
    "Destroy the vehicles guarding the {place} depot.": (
        "Détruis les véhicules qui gardent le dépôt {de}.",
        "Zerstöre die Fahrzeuge, die das Depot {gen} bewachen."),
    "Snipe the officers directing the {place} defence.": (
        "Abats de loin les officiers qui dirigent la défense {de}.",
        "Nimm die Offiziere ins Visier, die die Verteidigung {gen} leiten."),
    "Survive the counter-attack on the {place}.": (
        "Survis à la contre-attaque sur {le}.",
        "Überstehe den Gegenangriff auf {acc}."),
    "Bring down the gunships over the {place}.": (
        "Abats les hélicoptères de combat au-dessus {de}.",
        "Hol die Kampfhubschrauber über {dat} vom Himmel."),
    "Break the last stand at the {place}.": (
        "Brise la dernière résistance {a}.",
        "Brich den letzten Widerstand {where}."),
    "Hunt down the prize stags roaming the {place} and clear its guards.": (
        "Traque les cerfs à prime qui rôdent sur {le} et élimine ses gardes.",
        "Jage die Prämienhirsche, die {where} umherziehen, und schalte die Wachen aus."),
    "Keep the {place} flock safe from the wolves while you fight.": (
        "Protège des loups le troupeau {de} pendant que tu combats.",
        "Schütze die Herde {gen} vor den Wölfen, während du kämpfst."),
    "Track the prize stags through the {place} before the patrols find you.": (
        "Piste les cerfs à prime à travers {le} avant que les patrouilles ne te trouvent.",
        "Verfolge die Prämienhirsche durch {acc}, bevor dich die Patrouillen finden."),
    "Guard the {place} flock: shoot the wolves, never the sheep.": (
        "Garde le troupeau {de} : tire sur les loups, jamais sur les moutons.",
        "Bewache die Herde {gen}: Schieß auf die Wölfe, nie auf die Schafe."),
}
MISSION_TEXTS = {
    "Retake the airfield from the militia before their reinforcements land.": (
        "Reprends l'aérodrome à la milice avant que ses renforts n'atterrissent.",
        "Erobere das Flugfeld von der Miliz zurück, bevor ihre Verstärkung landet."),
    "Clear the refinery blocks and cut the enemy's fuel supply.": (
        "Nettoie les blocs de la raffinerie et coupe le carburant de l'ennemi.",
        "Säubere die Blöcke der Raffinerie und schneide den Feind vom Treibstoff ab."),
    "Push through the harbour warehouses and free the captured crews.": (
        "Traverse les entrepôts du port et libère les équipages capturés.",
        "Kämpfe dich durch die Lagerhallen des Hafens und befreie die gefangenen Besatzungen."),
    "Hold the mountain pass against armoured columns and gunships.": (
        "Tiens le col face aux colonnes blindées et aux hélicoptères de combat.",
        "Halte den Gebirgspass gegen Panzerkolonnen und Kampfhubschrauber."),
    "Storm the command compound and end the campaign.": (
        "Prends d'assaut le camp de commandement et mets fin à la campagne.",
        "Stürme das Kommandolager und beende den Feldzug."),
    # Objectives
    "Complete the stage": ("Termine l'étape", "Schließe die Etappe ab"),
    "Finish with at least {0} health": ("Termine avec au moins {0} de santé",
                                        "Beende sie mit mindestens {0} Gesundheit"),
    "Get {0} head shots": ("Réussis {0} tirs à la tête", "Erziele {0} Kopfschüsse"),
    "Finish with {0} seconds left": ("Termine avec {0} secondes restantes",
                                     "Beende sie mit {0} Sekunden Restzeit"),
    # Stage titles of the stage list
    "Mission {0}": ("Mission {0}", "Mission {0}"),
    "Stage {0} - Sentries": ("Étape {0} - Sentinelles", "Etappe {0} - Wachposten"),
    "Stage {0} - The Entrance": ("Étape {0} - L'entrée", "Etappe {0} - Der Eingang"),
    "Stage {0} - Floor by Floor": ("Étape {0} - Étage par étage",
                                   "Etappe {0} - Stockwerk für Stockwerk"),
    "Stage {0} - Depot Armour": ("Étape {0} - Blindés du dépôt", "Etappe {0} - Panzer am Depot"),
    "Stage {0} - Officers": ("Étape {0} - Officiers", "Etappe {0} - Offiziere"),
    "Stage {0} - Counter-Attack": ("Étape {0} - Contre-attaque", "Etappe {0} - Gegenangriff"),
    "Stage {0} - Gunships": ("Étape {0} - Hélicoptères", "Etappe {0} - Kampfhubschrauber"),
    "Stage {0} - Last Stand": ("Étape {0} - Dernier combat", "Etappe {0} - Letztes Gefecht"),
}


def missions_module():
    path = os.path.join(ROOT, "tools/content/missions.py")
    spec = importlib.util.spec_from_file_location("missions", path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def mission_texts():
    """Rows for the mission file's texts, each stage briefing said of its mission's place."""
    rows = {k: (k,) + v for k, v in MISSION_TEXTS.items()}
    missions = missions_module()
    for m, theme in enumerate(missions.MISSIONS, start=1):
        assert theme[0] in rows, theme[0]
        place = theme[1]
        fr, de = PLACE_FORMS[place]
        forms = {"le": fr[0], "de": fr[1], "a": fr[2],
                 "acc": de[0], "gen": de[1], "dat": de[2], "where": de[3]}
        for n in range(1, missions.STAGES_PER_MISSION + 1):
            pattern = missions.STAGE_PLAN[n - 1][0]
            pattern = missions.ANIMAL_STAGES.get((m, n), (None, pattern))[1]
            french, german = STAGE_BRIEFINGS[pattern]
            english = pattern.format(place=place)
            french, german = french.format(**forms), german.format(**forms)
            # A French "de le" or "à le" is never written.
            assert " de le " not in french and " à le " not in french, french
            rows[english] = (english, french[0].upper() + french[1:], german)
    return rows


def places(text):
    return sorted(set(re.findall(r"\{\d+\}", text)))


def tables():
    out = {lang: {} for lang in LANGUAGES}
    rows = dict(TEXTS)
    for key, texts in mission_texts().items():
        assert key not in rows or rows[key] == texts, key
        rows[key] = texts
    for key, texts in rows.items():
        assert len(texts) == len(LANGUAGES), key
        for lang, text in zip(LANGUAGES, texts):
            assert text.strip(), (key, lang)
            # A run-time number or name must have its place in every language.
            assert places(text) == places(texts[0]), (key, lang)
            out[lang][key] = text
    return out


if __name__ == "__main__":
    for lang, table in tables().items():
        path = os.path.join(ROOT, "assets/l10n", lang + ".json")
        with open(path, "w") as f:
            json.dump(dict(sorted(table.items())), f, ensure_ascii=False, indent=2)
            f.write("\n")
        print("wrote", path, len(table))
