#pragma once
#include <string>

class BotHands;
class UIScreensHandler;

// Works the menu scene as a player heading for a stage: closes the dialogs that open on their
// own, then main menu -> mission -> stage -> the store's Continue.
class MenuBot {
public:
    // The stage to pick when it is unlocked; 0 for the first stage.
    int wantedMission = 0, wantedStage = 0;

    // One look at the menu; returns what the bot is doing, for the log.
    std::string tick(UIScreensHandler& menu, BotHands& hands, double now);

    // The mission and stage the bot picks: the wanted one when unlocked, else 1-1.
    std::pair<int, int> choice() const;

private:
    bool closeDialogs(BotHands& hands, double now);
    double lastBack_ = -1e9;
};
