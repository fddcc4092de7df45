#pragma once
#include <optional>
#include <string>
#include <vector>

// Command line of the `game` executable.
struct Options {
    bool headless = false;
    bool autoplay = false;
    bool verbose = false;
    std::optional<float> seconds;
    std::optional<int> mission, stage;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    std::string scene;
    std::string error;  // set when the command line is wrong
    bool help = false;
};

Options parseOptions(const std::vector<std::string>& args);
const char* usage();
