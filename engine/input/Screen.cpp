/*
 * Holds the screen size in one shared state and raises changed() when setSize() accepts a size
 * that differs from the current one.
 */
#include "engine/input/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct ScreenSize {
    int w = 1280, h = 720;
};
ScreenSize& dims() {
    static ScreenSize s;
    return s;
}
}  // namespace

int Screen::width() {
    return dims().w;
}
int Screen::height() {
    return dims().h;
}

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::error("Screen :: setSize : refused " + std::to_string(width) + " x " +
                   std::to_string(height));
        return;
    }
    if (dims().w == width && dims().h == height) return;
    // Both dimensions are stored before the event, so listeners never see a new width with an old
    // height.
    dims() = {width, height};
    changed().raise();
}

Event<>& Screen::changed() {
    static Event<> e;
    return e;
}

}  // namespace engine
