#pragma once
#include <string>

// The settings kept in the preferences (sound, music, look sensitivity, tutorial state) and the
// constants several screens share: notification ids, the application's name and version and
// the store links. The links and names come from the settings below, fixed on first use: the
// "store" section of the settings file ("pageAddress", "applicationId", "developerPage",
// "rewardedPlacement"), else these defaults.
class Constants {
public:
    Constants() = delete;

    struct Settings {
        std::string rewardedPlacement = "rewardedVideo";
        std::string storePageAddress = "market://details?id=";
        std::string applicationId = "org.example.fpsgame";
        std::string developerPage = "market://search?q=pub:Example";
        std::string gameName;     // empty: the build's name
        std::string gameVersion;  // empty: the build's version
    };
    // The settings file's values over the defaults.
    static Settings fromSettingsFile();
    // Replaces the settings; meant for start-up, before anything reads the constants.
    static void configure(const Settings& settings);

    static const std::string& rewardedPlacement();
    static const std::string& GAME_NAME();
    static const std::string& GAME_VERSION();
    static const std::string& RATE_US_LINK();
    static const std::string& MORE_GAMES_LINK();
    static const std::string& HOT_GAME_LINK1() { return RATE_US_LINK(); }
    static const std::string& HOT_GAME_LINK2() { return RATE_US_LINK(); }
    static const std::string& HOT_GAME_LINK3() { return RATE_US_LINK(); }

    static constexpr int DAILY_BONUS_NOTIFICATION_ID = 2;
    static constexpr int DAILY_SPIN_NOTIFICATION_ID = 3;
    static constexpr int ACHIEVEMENTS_NOTIFICATION_ID = 4;
    static constexpr int DAILYTASK_NOTIFICATION_ID = 5;
    static constexpr int QUARTER_NOTIFICATION_ID = 9;
    static constexpr int ALLTIME_NOTIFICATION_ID = 10;

    // Sound and music are stored as 0 for on; any other value is off.
    static bool isSoundOn();
    static void setSound(int val);
    static bool isMusicOn();
    static void setMusic(int val);
    static float getSensitivity();
    static void setSensitivity(float val);
    static bool isTutorialCompleted();
    static void setTutorialComplete();
    static int GetCurrentTutorialStep();
    static void SetCurrentTutorialStep(int s);
};
