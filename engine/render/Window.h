#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "fpsgame";
    int width = 1280, height = 720;
    // Quit after this much real time; with a screenshot, the frame at that time is saved.
    std::optional<float> seconds;
    std::filesystem::path screenshot;
    // Asked after every frame (the game's quit request, say).
    std::function<bool()> quitRequested;
    // With a screenshot: asked after every frame is drawn; true saves that frame and ends the
    // run before --seconds (a screen reached by the game's own flow, whenever that happens).
    std::function<bool()> shootNow;
    // Off: no vsync and no pacing, as fast as it draws (benchmarks).
    bool paced = true;
    // Letters the UI shows beyond Latin and Cyrillic (names written in their own script),
    // taken from the fallback font when it is installed.
    std::string otherScripts;
};

// The desktop window: SDL2 + OpenGL 3.3 core + Dear ImGui. It sets engine::Screen to its
// drawable size, feeds keyboard and mouse into engine::Input (DesktopControls), plays sound
// through SDL (SdlAudioBackend), and drives Engine::frame with the real clock at the display's
// refresh rate; each frame's Render phase draws every camera, then the UI canvases, then the
// debug overlay's panels.
class Window {
public:
    // Whether a desktop session is there to open a window in ($DISPLAY or $WAYLAND_DISPLAY).
    static bool displayAvailable();
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (logged) when SDL, the GL context or the programs fail.
    bool open();
    // Frames until the window closes, the time is up or a quit is asked; the exit status.
    int run();
    // One pass of the loop; false once the window was closed. For tools and benchmarks that
    // drive the frames themselves.
    bool frame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opens a window and runs it: the app's window mode. Returns the exit status.
int runWindow(const WindowOptions& options);

}  // namespace engine
