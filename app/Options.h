#pragma once
#include <optional>
#include <string>
#include <vector>

// The game's missions and their stages, as the menu offers them.
constexpr int kMissions = 5;
constexpr int kStagesPerMission = 8;

// Command line of the `game` executable.
struct Options {
    bool headless = false;
    bool autoplay = false;
    bool passive = false;  // the autoplay bot never attacks
    bool verbose = false;
    std::optional<float> seconds;
    std::optional<int> mission, stage;
    int tries = 0;  // with --autoplay: end the run once the stage is won or lost this often
    std::optional<unsigned long long> seed;
    // Window (and headless screen) size in pixels; 1280 x 720 when not given.
    std::optional<int> width, height;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    std::string scene;
    std::vector<std::string> taps;  // --tap, in order
    std::string until;              // --until: the screenshot is taken once this can be tapped
    float hold = 0;                 // --hold: ... and this many seconds of game time later
    std::string error;              // set when the command line is wrong
    bool help = false;
};

Options parseOptions(const std::vector<std::string>& args);
const char* usage();
// Puts --mission / --stage into the game's selection (the stage the gameplay scene plays);
// the one not given stays as it is.
void applySelection(const Options& o);
