#pragma once
#include <string>
#include <vector>

// The autoplay bot: every frame, before input is applied, it looks at the loaded scenes and
// plays the menu or the stage through the same taps, buttons and look axes a player's fingers
// feed. Installed only by `game --autoplay`; works headless and in the window.
class AutoPlay {
public:
    struct Settings {
        int mission = 0, stage = 0;  // the stage to pick in the menu when unlocked; 0: 1-1
        bool passive = false;        // never attacks
        int tries = 0;               // > 0: the run ends once the stage is won or lost this often
    };

    // Idempotent; a second call only changes the settings.
    static void install(const Settings& settings);
    static bool installed();
    // What the bot did last, and how often it pressed fire (for tests and the log).
    static const std::string& doing();
    static int firePresses();
    // How the stage being played has gone, one line of key=value pairs (stage, result, tries,
    // time, kills, headshots, health, shots, hits).
    static std::string summary();
    // The controls the bot tapped, oldest first.
    static std::vector<std::string> taps();

    static constexpr float kLogInterval = 1;  // seconds of real time between log lines
};
