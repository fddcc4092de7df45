#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Panels drawn over the game in the window (the debug console, ad and clock panels). A panel is
// a function that may call Dear ImGui; the window calls every panel once a frame inside its
// ImGui frame, in the order they were added. Headless, panels are kept and never drawn.
class DebugOverlay {
public:
    using Panel = std::function<void()>;
    // Returns an id for remove.
    static int add(std::string name, Panel panel);
    static void remove(int id);
    static std::vector<std::string> names();
    // The window's part.
    static void drawAll();
    static bool windowPresent();
    static void setWindowPresent(bool present);
};

}  // namespace engine
