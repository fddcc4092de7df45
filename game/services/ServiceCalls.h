#pragma once
#include <string>

// Small calls the dialogs share: the click sound, the menu's screen switch and the store pages.
class ServiceCalls {
public:
    ServiceCalls() = delete;

    static void playClick();
    static void showScreen(int id, const char* caller);
    static void openLink(const std::string& link, const char* caller);
    // The store page a dialog action names ("RateUs", "MoreGames", "Game1".."Game3"); empty
    // for any other action.
    static std::string linkFor(const std::string& action);
    // Escape went down this frame and nobody acted on it yet; claims it.
    static bool takeEscape();
};
