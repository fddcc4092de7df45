/*
 * Walks the menu toward one stage, making at most one move per tick: a tap through BotHands or a
 * press of the back key. A tick first waits out the last tap, then tries to close a dialog, and
 * only then acts on the menu's screenId. The choice of stage is worked out anew each time, so a
 * refused tap is simply tried again on a later tick.
 */
#include "app/MenuBot.h"

#include <utility>

#include "app/BotHands.h"
#include "engine/input/Input.h"
#include "game/data/GameController.h"
#include "game/frontend/UIScreensHandler.h"

namespace {

const std::string kScreens = "MainMenuCanvas/Screens/";

// Missions before the newest unlocked one are open in full: with mission 2 and stage 3 unlocked,
// 1-9 and 2-3 pass and 2-4 does not.
bool unlocked(int mission, int stage) {
    GameController* gc = GameController::Instance();
    const int m = gc->getUnlockedMissions(), s = gc->getUnlockedLevels();
    return mission < m || (mission == m && stage <= s);
}

}  // namespace

// A locked wish falls back to 1-1, not to the nearest open stage. Mission 2 with stage 0 asks for
// 2-1.
std::pair<int, int> MenuBot::choice() const {
    const int m = wantedMission > 0 ? wantedMission : 1;
    const int s = wantedStage > 0 ? wantedStage : 1;
    if (unlocked(m, s)) return {m, s};
    return {1, 1};
}

// Dialogs that open over the menu by themselves (welcome cash, rewards, the daily calendar,
// the rate-us offer, video offers), each with the button that closes it.
bool MenuBot::closeDialogs(BotHands& hands, double now) {
    static const std::pair<const char*, const char*> kDialogs[] = {
        {"FreeCashScreen", "Box/OK"},    {"RewardPopup", "Box/OK"},
        {"RateUsScreen", "Cancel"},      {"RateUsScreen", "No"},
        {"DailyBonusCalendar", "Close"}, {"WatchVideoScreen", "Close"},
    };
    // A dialog that is not active gives an empty path, which tap refuses, so the loop moves on to
    // the next pair.
    for (auto [dialog, button] : kDialogs)
        if (hands.tap(BotHands::pathBelow(dialog, button), now)) return true;
    return false;
}

std::string MenuBot::tick(UIScreensHandler& menu, BotHands& hands, double now) {
    if (!hands.ready(now)) return "menu: waiting for the last tap (" + hands.lastTap() + ")";
    if (closeDialogs(hands, now)) return "menu: closing " + hands.lastTap();
    const auto [m, s] = choice();
    const std::string stage = "stage " + std::to_string(m) + "-" + std::to_string(s);
    switch (menu.screenId) {
        case 0:
            if (hands.tap(kScreens + "MainMenu/Play", now)) return "menu: Play";
            break;
        case 1:
            if (hands.tap(kScreens + "MissionSelection/Missions/Mission" + std::to_string(m), now))
                return "menu: mission " + std::to_string(m);
            break;
        case 2:
            if (hands.tap(kScreens + "LevelSelection/Maps/Map" + std::to_string(m) + "/Stage" +
                              std::to_string(s),
                          now))
                return "menu: " + stage;
            break;
        case 5:
            return "menu: loading " + stage;
        case 6:
            if (hands.tap(kScreens + "Store/Continue", now)) return "menu: store Continue";
            if (hands.tap(kScreens + "Store/Back", now)) return "menu: store Back";
            break;
        default:
            // Any other screen: the phone's back key leads to the main menu.
            if (now - lastBack_ >= 1) {
                // The key does not pass through BotHands, so the tap gap does not space it;
                // lastBack_ keeps presses at least a second apart.
                lastBack_ = now;
                engine::Input::setKeyDown(engine::KeyCode::Escape);
                engine::Input::setKeyUp(engine::KeyCode::Escape);
                return "menu: back from screen " + std::to_string(menu.screenId);
            }
            break;
    }
    return "menu: screen " + std::to_string(menu.screenId) + ", nothing to tap";
}
