#pragma once
#include <string>
#include <vector>

namespace engine {
class Text;
}

// A text of the mission file or the stage list (briefings, objectives, stage titles) as a
// label shows it: its English is the key and its first number the place {0}, so one table row
// serves every count ("Get 3 head shots" is "Get {0} head shots" with 3).
struct DataText {
    std::string key;
    std::vector<std::string> args;

    static DataText of(const std::string& english);
    // Puts the text on the label in the current language; it follows later changes.
    static void show(engine::Text* label, const std::string& english);
};
