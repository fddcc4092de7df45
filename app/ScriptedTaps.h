#pragma once
#include <string>
#include <vector>

// `game --tap PATH ...`: a finger that taps the given controls (object paths from a scene root)
// in order, each as soon as it can be tapped, through the same UI driver as the autoplay bot,
// so a run can be brought to any screen as a player would bring it there (scripts/screens
// takes its screenshots this way). A control that stays out of reach for a few seconds is
// logged and skipped.
class ScriptedTaps {
public:
    static void install(std::vector<std::string> paths);
    // Every given control has been tapped or skipped (also when none was given).
    static bool done();
    static constexpr float kGiveUp = 20;  // real seconds to wait for one control (a scene load)
};
