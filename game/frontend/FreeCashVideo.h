#pragma once
#include <functional>
#include <initializer_list>

namespace engine {
class Component;
}

// The menu's rewarded video for free cash, shared by the main menu and the top bar.
class FreeCashVideo {
public:
    static constexpr int kCash = 500;

    // Asks the networks in order; when none starts, says "Video Not Available !!!".
    static bool watch(engine::Component* owner, std::function<void(int)> onFinished,
                      std::initializer_list<int> networks);
    // The video ran to its end: pays the cash, tells the screens, clears the callback.
    static void pay(engine::Component* owner);
    // The congratulation window saying what was paid.
    static void congratulate();
};
