/*
 * Opens an SDL2 window with an OpenGL 3.3 core context and drives the engine from it. open()
 * builds the renderers and registers draw() as a Render-phase hook, so the frame functions do not
 * call draw() themselves. beginFrame() handles events, runs one engine step and submits ImGui's
 * draw data; endFrame() swaps the buffers. The two are separate so that run() can read a finished
 * picture from the back buffer before the swap. close() also copes with an open() that stopped
 * half-way.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/imgui_impl_opengl3.h"
#include "backends/imgui_impl_sdl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Screen.h"
#include "engine/render/DesktopControls.h"
#include "engine/render/FontSet.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Gl.h"
#include "engine/render/MainCameraView.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/StatsPanel.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr float kMaxFrame = 0.1f;  // a hitch never turns into one huge step
constexpr float kScreenshotDefaultSeconds = 1.f;

void logSdlError(const char* what) {
    Log::error(std::string("Window :: ") + what + " : " + SDL_GetError());
}
}  // namespace

struct Window::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    // Set once both ImGui backends are up, so close() knows whether to shut them down.
    bool imgui = false;
    FontSet fonts;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiPainter> ui;
    std::unique_ptr<DesktopControls> controls;
    std::unique_ptr<FramePacer> pacer;
    // Sum of the clamped steps, so it falls behind the wall clock after a long stall.
    double elapsed = 0;
    StatsPanel stats;
    // 0 means that no hook is registered.
    int renderHook = 0;
    bool audio = false;

    bool open();
    void close();
    void updateScreen();
    void draw();
    bool pollEvents();
    // Events, one engine frame, the UI pass; false once the window was closed.
    bool beginFrame();
    void endFrame();
    bool saveScreenshot() const;
    float pointsPerPixel() const;
};

// Looks only at the X11 and Wayland environment variables, counting an empty one as unset; no
// connection is tried.
bool Window::displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

Window::Window(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

Window::~Window() {
    impl_->close();
}

bool Window::open() {
    return impl_->open();
}

// Returns false at the first failure that leaves nothing to show and does not clean up itself:
// close(), run by the destructor, does that.
bool Window::Impl::open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        logSdlError("SDL_Init");
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logSdlError("SDL_CreateWindow");
        return false;
    }
    gl = SDL_GL_CreateContext(window);
    if (!gl) {
        logSdlError("SDL_GL_CreateContext");
        return false;
    }
    SDL_GL_MakeCurrent(window, gl);
    if (!options.paced)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);  // adaptive, else plain
    SDL_DisableScreenSaver();       // the phone keeps its screen on while playing

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    ImGui::StyleColorsDark();
    fonts.load(GAME_FONT_FILE, GAME_FALLBACK_FONT_FILE, options.otherScripts);
    ImGui_ImplSDL2_InitForOpenGL(window, gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imgui = true;

    scene = std::make_unique<SceneRenderer>();
    if (!scene->init()) return false;
    // The painter keeps references to the scene's texture cache and to the fonts, so it must go
    // before the scene does.
    ui = std::make_unique<UiPainter>(scene->textures(), fonts);
    controls = std::make_unique<DesktopControls>(window);
    Graphics::install();
    Canvas::setDefaultWorldCamera(std::make_shared<MainCameraView>());
    // Sound is optional: without a device the window opens all the same and the audio flag stays
    // false.
    if (auto backend = SdlAudioBackend::open()) {
        AudioSystem::setBackend(std::move(backend));
        audio = true;
    }
    DebugOverlay::setWindowPresent(true);
    updateScreen();
    pacer = std::make_unique<FramePacer>(window);
    // The hook captures this, so close() has to remove it before the objects that draw() uses are
    // destroyed.
    renderHook = Engine::get().addHook(Phase::Render, [this] { draw(); });
    Log::info(std::string("Window :: OpenGL ") +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void Window::Impl::close() {
    if (renderHook) Engine::get().removeHook(renderHook);
    renderHook = 0;
    // Takes the SDL backend out of use before SDL_Quit() ends the library under it.
    if (audio) AudioSystem::setBackend(std::make_unique<NullAudioBackend>());
    audio = false;
    DebugOverlay::setWindowPresent(false);
    Canvas::setDefaultWorldCamera(nullptr);
    controls.reset();
    ui.reset();
    scene.reset();  // GL objects go while the context lives
    if (imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        imgui = false;
    }
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    gl = nullptr;
    window = nullptr;
    SDL_Quit();
}

// Screen is kept in drawable pixels, not window units, and is at least 1 x 1 so that later
// divisions by its size hold.
void Window::Impl::updateScreen() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    Screen::setSize(std::max(1, w), std::max(1, h));
}

// A window 1280 units wide with a 2560-pixel drawable gives 0.5. The width's ratio serves both
// axes.
float Window::Impl::pointsPerPixel() const {
    int w = 1, dw = 1, h = 1, dh = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return dw > 0 ? float(w) / float(dw) : 1.f;
}

// The Render phase: the world through every camera, the UI over it, then the debug panels.
void Window::Impl::draw() {
    scene->render(Screen::width(), Screen::height());
    // The background list lies behind all ImGui windows, so the debug panels stay on top of the
    // game's UI.
    ui->paint(ImGui::GetBackgroundDrawList(), pointsPerPixel());
    DebugOverlay::drawAll();
    stats.draw(scene->stats(), ui->drawn());
}

// Empties the whole queue even after a close request, and returns false if there was one.
bool Window::Impl::pollEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // SIZE_CHANGED covers resizes made by program calls as well as by the user.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            updateScreen();
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat) stats.toggle();
        const ImGuiIO& io = ImGui::GetIO();
        // ImGui works out its capture flags in NewFrame(), so here they tell what it wanted as of
        // the last frame.
        controls->handle(e, io.WantCaptureMouse, io.WantCaptureKeyboard);
    }
    return open;
}

// Must run after beginFrame() and before the swap, since the back buffer's content is undefined
// afterwards.
bool Window::Impl::saveScreenshot() const {
    int w = Screen::width(), h = Screen::height();
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4), flipped(pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {  // GL rows run bottom-up, PNG rows top-down
        std::copy_n(pixels.begin() + long(size_t(h - 1 - y) * row), row,
                    flipped.begin() + long(size_t(y) * row));
    }
    // Blending leaves varying alpha in the back buffer; forcing it to 255 keeps the PNG opaque.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    bool ok = PngWriter::write(options.screenshot, w, h, flipped);
    if (ok)
        Log::info("Window :: screenshot " + options.screenshot.string());
    else
        Log::error("Window :: cannot write screenshot " + options.screenshot.string());
    return ok;
}

bool Window::Impl::beginFrame() {
    if (!pollEvents()) return false;
    // A stall of half a second advances the game by 0.1.
    float dt = std::min(pacer->tick(), kMaxFrame);
    elapsed += dt;
    // ImGui's frame must be open before the engine runs, because the Render hook adds to its draw
    // lists.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    Engine::get().frame(dt);
    ImGui::Render();
    // The world was drawn straight to GL during the engine frame, so ImGui's data lands over it.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    return true;
}

void Window::Impl::endFrame() {
    SDL_GL_SwapWindow(window);
    if (options.paced) pacer->pace();
}

// Runs a single frame for a caller with its own loop; false when there is no window or it was
// closed.
bool Window::frame() {
    if (!impl_->window || !impl_->beginFrame()) return false;
    impl_->endFrame();
    return true;
}

// Gives the process exit code: 1 without a window or when the screenshot cannot be written,
// otherwise 0.
int Window::run() {
    Impl& m = *impl_;
    if (!m.window) return 1;
    std::optional<float> seconds = m.options.seconds;
    bool wantShot = !m.options.screenshot.empty();
    // A screenshot without a time limit gets one, so the loop does not wait for shootNow forever.
    if (wantShot && !seconds) seconds = kScreenshotDefaultSeconds;
    while (m.beginFrame()) {
        bool timeUp = seconds && m.elapsed >= double(*seconds);
        bool shoot = wantShot && m.options.shootNow && m.options.shootNow();
        // Returning here skips endFrame(), so the picture is still in the back buffer.
        if ((timeUp || shoot) && wantShot) return m.saveScreenshot() ? 0 : 1;
        m.endFrame();
        // Without a screenshot, the last frame is shown before the loop ends.
        if (timeUp || (m.options.quitRequested && m.options.quitRequested())) break;
    }
    return 0;
}

// The Window's destructor closes it on both return paths.
int runWindow(const WindowOptions& options) {
    Window w(options);
    if (!w.open()) return 1;
    return w.run();
}

}  // namespace engine
