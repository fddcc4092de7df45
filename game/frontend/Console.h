#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "game/frontend/ConsoleMessage.h"
#include "game/frontend/ConsoleTextStyle.h"
#include "game/frontend/FPS_Calculator.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The developer overlay: every log line of the program in a scrolling list that the toggle key
// shows and hides, and a frame-rate line that always shows. It draws through the UI toolkit on
// a screen-space canvas of its own object (a root object), on top of the game's UI; only the
// rows that fit in the view are made.
class Console : public engine::Behaviour, public engine::IDragHandler {
public:
    FPS_Calculator fpsCalculator;
    engine::KeyCode toggleKey = engine::KeyCode::BackQuote;
    ConsoleTextStyle textStyle;
    engine::Color backGroundColor{0, 0, 0, 0.75f};
    std::deque<ConsoleMessage> messages;
    bool showUI_Console = false;
    bool showUI_Stats = false;
    engine::Vec2 scrollPosition{0};
    engine::TextureRef backGroundTexture;

    static constexpr float kLineHeight = 12;
    // The oldest lines go beyond this, so a long session does not grow without end.
    static constexpr size_t kMaxMessages = 10000;
    static constexpr int kSortingOrder = 32000;

    static void bind(engine::ClassInfo<Console>& c);

    // The log callback.
    void HandleLog(std::string message, std::string stackTrace, engine::LogType type);

    // The overlay's rectangles in GUI units: x, y from the screen's top-left corner, y down.
    static engine::Rect backgroundRect(engine::Vec2 screen);
    static engine::Rect scrollViewRect(engine::Vec2 screen);
    static engine::Rect scrollContentRect(engine::Vec2 screen, size_t lines);
    static engine::Rect lineRect(engine::Vec2 screen, size_t index);
    static engine::Rect statsRect(engine::Vec2 screen);
    // How far the list scrolls down at most.
    float maxScroll() const;
    // Index of the first row shown and the labels shown (for tests and tools).
    size_t firstShownLine() const;
    std::vector<engine::Text*> shownRows() const;
    engine::Text* statsLabel() const;

    void onDrag(engine::PointerEventData& e) override;

    void update() override;
    void lateUpdate() override;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void buildOverlay();
    engine::Text* makeLabel(engine::GameObject* parent, const std::string& name);
    void styleLabel(engine::Text* label) const;
    void drawList();
    void drawStats();
    void ensureRows(size_t count);
    void clampScroll();

    engine::Ref<engine::GameObject> list_;
    std::vector<engine::Ref<engine::Text>> rows_;
    engine::Ref<engine::Text> stats_;
    int listenerId_ = 0;
};
