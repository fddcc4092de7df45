#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class ScreenFader;

// The menu scene's screen switcher: one screen object shown at a time, chosen by its index in
// `allScreens` (0 main menu, 1 missions, 2 stages, 3 settings, 4 exit, 5 loading, 6 store,
// 8 weapons, 9 daily spin, 10 daily tasks). It applies the top bar's Back and the Escape key.
class UIScreensHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allScreens;
    int screenId = 0;
    engine::Ref<ScreenFader> screenFader;

    static void bind(engine::ClassInfo<UIScreensHandler>& c);

    // Hides the current screen and shows screen `id` (the same screen is hidden and shown
    // again). An id with no screen object is refused with a log line; nothing changes.
    void setScreen(int id);
    // The top bar's Back (it passes 0 for the screens without a rule of their own).
    void BackPressed(int id);

    // Where Back and Escape lead from screen `current`; -1 for Escape: nowhere.
    static int backTarget(int current, int id);
    static int escapeTarget(int current);

    // setScreen on the scene's switcher; false (with a log line naming `caller`) without one.
    static bool show(int id, const char* caller);
    // A component that acted on this frame's Escape press claims it, so the switcher (which
    // reads the key after every update) does not act on the same press as well.
    static void consumeEscape();
    static bool escapeConsumed();

    void lateUpdate() override;

protected:
    void start() override;

private:
    engine::GameObject* screen(int id) const;
};
