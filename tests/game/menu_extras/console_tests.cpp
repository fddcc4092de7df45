/*
 * Checks the frame rate calculator, the frame time label and the on-screen console. The calculator
 * is stepped by hand with chosen frame times and needs no engine, while the console and the label
 * run real engine frames. Log lines reach the console through engine::Log or directly through
 * HandleLog, collect in messages, and become rows on a following frame if the list is switched on.
 * Tests that count rows therefore run a frame after each change.
 */
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/frontend/Console.h"
#include "game/frontend/FPSShow.h"
#include "game/frontend/FPS_Calculator.h"
#include "tests/game/menu_extras/MenuExtrasKit.h"

namespace extras {
namespace {

TEST(MenuExtrasFps, ThresholdsAndNotANumber) {
    struct Case {
        float fps;
        const char* colour;
    };
    // Both sides of each limit: below 30 is red, from 30 up to but not including 60 is yellow,
    // from 60 on lime. Not-a-number compares false with everything, so it falls through to the
    // last string, which has to match exactly as spelled.
    const Case cases[] = {{0.f, "red"},
                          {29.9f, "red"},
                          {30.f, "yellow"},
                          {59.9f, "yellow"},
                          {60.f, "lime"},
                          {144.f, "lime"},
                          {std::numeric_limits<float>::quiet_NaN(), "wight"}};
    for (const Case& c : cases) {
        FPS_Calculator calc;
        calc.fps = c.fps;
        EXPECT_EQ(calc.SelectColor(), c.colour) << c.fps;
    }
}

TEST(MenuExtrasFps, MeanRateOverTheIntervalScaledByTimeScale) {
    struct Case {
        float frame, scale;
        const char* line;
    };
    // Frame times that are exact in binary, so the rates are exact too.
    const Case cases[] = {{1.f / 64, 1, "FPS: <color=lime>64.0</color>"},
                          {1.f / 32, 1, "FPS: <color=yellow>32.0</color>"},
                          {1.f / 16, 1, "FPS: <color=red>16.0</color>"},
                          {1.f / 64, 0, "FPS: <color=red>0.0</color>"},
                          {1.f / 64, 0.5f, "FPS: <color=yellow>32.0</color>"}};
    // The rate of a frame is the time scale divided by its length, averaged over the interval.
    // With frames of 1/64 s, a scale of 1 gives 64.0, a scale of 0.5 gives 32.0 and turns the text
    // yellow, and a scale of 0 gives 0.0.
    for (const Case& c : cases) {
        FPS_Calculator calc;
        calc.FPS_Start();
        // Counts frames until the first output. The bound of 1000 keeps a calculator that never
        // reports from hanging the test.
        int n = 0;
        while (calc.output.empty() && n < 1000) calc.FPS_Update(c.frame, c.scale), ++n;
        EXPECT_EQ(calc.output, c.line) << c.frame << " " << c.scale;
        // The elapsed time may miss the half second by one frame at most, since a report can come
        // only at the end of a frame.
        EXPECT_NEAR(n * c.frame, 0.5f, c.frame + 1e-4f);
        // After a report, the sum, the count and the remaining time are back at their starting
        // values, so one interval does not leak into the next.
        EXPECT_EQ(calc.frames, 0);
        EXPECT_EQ(calc.accum, 0);
        EXPECT_FLOAT_EQ(calc.timeleft, 0.5f);
    }
}

TEST(MenuExtrasFps, ZeroLengthFrameIsNotCounted) {
    FPS_Calculator calc;
    calc.FPS_Start();
    // A frame of length zero would mean a division by zero and spoil the mean with infinity. It
    // must be skipped without being counted; the 32 frames that follow then give a plain 64.0.
    calc.FPS_Update(0, 1);
    EXPECT_EQ(calc.frames, 0);
    for (int i = 0; i < 32; ++i) calc.FPS_Update(1.f / 64, 1);
    EXPECT_EQ(calc.output, "FPS: <color=lime>64.0</color>");
    EXPECT_TRUE(std::isfinite(calc.fps));
}

TEST(MenuExtrasFps, FrameTimeLabelFormat) {
    // Takes seconds and prints milliseconds with one decimal and the rate with none: 1/60 s is
    // 16.67 ms, shown as 16.7.
    EXPECT_EQ(FPSShow::format(1.f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSShow::format(0.1f), "100.0 ms (10 fps)");
}

// Any scene object may take the console's start message.
class StartListener : public engine::Behaviour {
public:
    int calls = 0;
    // Publishes the method under its name, which lets the console's message find it on a class the
    // console knows nothing about.
    static void bind(engine::ClassInfo<StartListener>& c) {
        c.method("OnConsoleStart", &StartListener::OnConsoleStart);
    }
    void OnConsoleStart() { ++calls; }
};

class MenuExtrasConsole : public ExtrasTest {
protected:
    Console* console() {
        engine::GameObject* go = engine::GameObject::create("Console");
        return go->addComponent<Console>();
    }
    // One frame with the key down and one after its release, so that a second call counts as a new
    // press and not as the same key still held.
    static void press(engine::KeyCode key) {
        engine::Input::setKeyDown(key);
        frames(1);
        engine::Input::setKeyUp(key);
        frames(1);
    }
};

TEST_F(MenuExtrasConsole, LayoutFollowsTheScreenAndTheLineCount) {
    const engine::Vec2 screen(1280, 720);
    EXPECT_EQ(Console::backgroundRect(screen), (engine::Rect{0, 0, 1280, 540}));
    EXPECT_EQ(Console::scrollViewRect(screen), (engine::Rect{10, 10, 1270, 530}));
    EXPECT_EQ(Console::scrollContentRect(screen, 100), (engine::Rect{10, 10, 1270, 1210}));
    EXPECT_EQ(Console::lineRect(screen, 3), (engine::Rect{10, 46, 1270, 12}));
    EXPECT_EQ(Console::statsRect(screen), (engine::Rect{10, 655, 300, 20}));
}

TEST_F(MenuExtrasConsole, StartGreetsInGreenTellsEveryObjectAndCollectsLogLines) {
    // Set up before the console exists, so that the greeting logged on its first frame is captured
    // too.
    engine::test::LogCapture log;
    auto* other = engine::GameObject::create("Listener")->addComponent<StartListener>();
    Console* c = console();
    frames(1);
    EXPECT_EQ(other->calls, 1);
    EXPECT_TRUE(log.hasLine("<color=green>Debug</color>"));
    ASSERT_FALSE(c->messages.empty());
    EXPECT_EQ(c->messages.front().message, "<color=green>Debug</color>");
    // Goes through the engine log and not HandleLog, so it proves that the console is listening
    // and receives the type along with the text.
    engine::Log::warning("Store :: buy : not enough cash");
    EXPECT_EQ(c->messages.back().message, "Store :: buy : not enough cash");
    EXPECT_EQ(c->messages.back().type, engine::LogType::Warning);
    frames(5);
    EXPECT_EQ(other->calls, 1) << "only once";

    // Hidden, it hears nothing; shown again, it hears again.
    c->setEnabled(false);
    // Taken after the console was switched off, so that only the next line could change the count.
    const size_t count = c->messages.size();
    engine::Log::info("while off");
    EXPECT_EQ(c->messages.size(), count);
    c->setEnabled(true);
    engine::Log::info("back on");
    EXPECT_EQ(c->messages.back().message, "back on");
}

TEST_F(MenuExtrasConsole, DestroyedConsoleLeavesTheLogAlone) {
    Console* c = console();
    frames(1);
    // The object is gone when this call returns, so the following log line tests that the console
    // stopped listening as it was destroyed.
    engine::destroyImmediate(c->gameObject());
    engine::Log::error("after the console");  // must not reach a dead console
    frames(1);
    SUCCEED();
}

TEST_F(MenuExtrasConsole, KeyTogglesTheListAndTheStatsLineAlwaysShows) {
    Console* c = console();
    // 40 frames of 1/64 s are 0.625 s, enough for the first half-second report to fill the stats
    // line.
    frames(40, 1.f / 64);  // past one frame-rate interval
    ASSERT_NE(c->statsLabel(), nullptr);
    EXPECT_TRUE(c->statsLabel()->gameObject()->activeInHierarchy());
    EXPECT_EQ(c->statsLabel()->text(), "FPS: <color=lime>64.0</color>");
    EXPECT_TRUE(c->shownRows().empty());

    press(engine::KeyCode::BackQuote);
    EXPECT_TRUE(c->showUI_Console);
    ASSERT_FALSE(c->shownRows().empty());
    EXPECT_EQ(c->shownRows().front()->text(), "<color=green>Debug</color>");
    press(engine::KeyCode::BackQuote);
    EXPECT_FALSE(c->showUI_Console);
    EXPECT_TRUE(c->shownRows().empty());
}

TEST_F(MenuExtrasConsole, OnlyLinesInTheViewAreMadeAndScrollingMovesThem) {
    Console* c = console();
    c->showUI_Console = true;
    frames(1);
    // Cleared after the first frame, because that frame logs the greeting; from here row i holds
    // "line i".
    c->messages.clear();
    for (int i = 0; i < 100; ++i)
        c->HandleLog("line " + std::to_string(i), "", engine::LogType::Log);
    frames(1);
    // A 530-unit view holds 44 whole lines of 12.
    auto rows = c->shownRows();
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(rows.front()->text(), "line 0");
    // The furthest scroll is the content height less the view height, 680 for 100 lines.
    EXPECT_FLOAT_EQ(c->maxScroll(), 1210.f - 530.f);

    c->scrollPosition.y = 120;
    frames(1);
    rows = c->shownRows();
    EXPECT_EQ(rows.front()->text(), "line 10");
    // Line 10 sits at the top of the view: 10 units below the screen's top edge.
    auto corners = rows.front()->rectTransform()->worldCorners();
    EXPECT_NEAR(corners[1].y, 720 - 10, 0.01f);

    // Far past the end on purpose: the next frame pulls the position back to 680, where the last
    // line is in view.
    c->scrollPosition.y = 5000;
    frames(1);
    EXPECT_FLOAT_EQ(c->scrollPosition.y, 680);
    EXPECT_EQ(c->shownRows().back()->text(), "line 99");
}

TEST_F(MenuExtrasConsole, DraggingTheListScrollsIt) {
    Console* c = console();
    c->showUI_Console = true;
    for (int i = 0; i < 200; ++i)
        c->HandleLog("line " + std::to_string(i), "", engine::LogType::Log);
    frames(2);
    // The finger travels 100 units. The list must follow for more than half of that and never
    // further than the finger. With 200 lines the content is 2410 units high, so the end of the
    // list cannot limit the movement.
    engine::UiDriver::dragAt({640, 500}, {640, 600}, 5);
    engine::UiDriver::runUntilIdle(kFrame);
    EXPECT_GT(c->scrollPosition.y, 50);
    EXPECT_LE(c->scrollPosition.y, 100);
}

TEST_F(MenuExtrasConsole, KeepsTheNewestLinesUpToItsLimit) {
    Console* c = console();
    // No frame runs in this test, so the numbers are alone in the list. Five lines beyond the
    // limit push out "0" to "4" and leave "5" as the oldest.
    for (size_t i = 0; i < Console::kMaxMessages + 5; ++i) {
        c->HandleLog(std::to_string(i), "", engine::LogType::Log);
    }
    EXPECT_EQ(c->messages.size(), Console::kMaxMessages);
    EXPECT_EQ(c->messages.front().message, "5");
    EXPECT_EQ(c->messages.back().message, std::to_string(Console::kMaxMessages + 4));
}

TEST_F(MenuExtrasConsole, FrameTimeLabelSmoothsTowardTheFrameTime) {
    engine::GameObject* canvasGo = canvas();
    engine::GameObject* label = uiChild(canvasGo, "Fps");
    auto* text = label->addComponent<engine::Text>();
    auto* show = canvasGo->addComponent<FPSShow>();
    show->textLbl = engine::Ref<engine::Text>(text);
    frames(1);
    // The smoothed value starts at zero and moves a tenth of the way to the frame time on each
    // frame, hence 0.1 x 1/60 after the first. After 200 more frames the remaining gap is too
    // small to show.
    EXPECT_NEAR(show->deltaTime, 0.1f * kFrame, 1e-6f);
    frames(200);
    EXPECT_EQ(text->text(), "16.7 ms (60 fps)");
    // With time stopped the label must keep its reading, so it has to measure unscaled time.
    engine::Time::setTimeScale(0, "test");
    frames(10);
    EXPECT_EQ(text->text(), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace extras
