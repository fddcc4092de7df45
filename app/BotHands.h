#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The bot's fingers: taps on controls a player could see and reach, through the UI driver, one
// at a time and spaced out so each screen has answered before the next tap.
class BotHands {
public:
    static constexpr int kTapFinger = 0;
    static constexpr int kFireFinger = 1;
    static constexpr int kReloadFinger = 2;
    static constexpr float kTapGap = 0.4f;  // real seconds between taps

    // Taps the control when it is clickable, has stopped moving (a panel sliding in is tapped
    // once it stands still) and the last tap has settled.
    bool tap(const std::string& path, double now);
    // The first clickable of `paths`.
    bool tapFirst(std::initializer_list<std::string> paths, double now);
    bool ready(double now) const;
    const std::string& lastTap() const { return lastTap_; }
    // Every tap so far, oldest first (the newest kMaxKept).
    const std::vector<std::string>& taps() const { return taps_; }
    size_t tapCount() const { return tapCount_; }  // every tap, also those no longer kept
    static constexpr size_t kMaxKept = 256;

    // Finds the first active object with this name anywhere in the loaded scenes.
    static engine::GameObject* findActive(const std::string& name);
    // The path of child `below` of the first active object named `name`, or "".
    static std::string pathBelow(const std::string& name, const std::string& below);

private:
    bool still(const std::string& path);
    double lastTapTime_ = -1e9;
    std::map<std::string, std::pair<float, float>> seenAt_;  // where each control was last
    std::string lastTap_;
    std::vector<std::string> taps_;
    size_t tapCount_ = 0;
};
