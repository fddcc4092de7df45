/*
 * Keeps one process-wide list of named panels and runs them in order from a copy. The
 * window-present flag is only stored here and does not affect drawing.
 */
#include "engine/graphics/DebugOverlay.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct Entry {
    int id;
    std::string name;
    DebugOverlay::Panel panel;
};
struct State {
    std::vector<Entry> panels;
    int nextId = 1;
    bool window = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int DebugOverlay::add(std::string name, Panel panel) {
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer panel.
    int id = state().nextId++;
    state().panels.push_back({id, std::move(name), std::move(panel)});
    return id;
}

void DebugOverlay::remove(int id) {
    std::erase_if(state().panels, [id](const Entry& e) { return e.id == id; });
}

std::vector<std::string> DebugOverlay::names() {
    std::vector<std::string> out;
    for (const Entry& e : state().panels) out.push_back(e.name);
    return out;
}

void DebugOverlay::drawAll() {
    auto snapshot = state().panels;  // a panel may add or remove panels
    // A panel removed during this pass still runs if its turn was to come; an added one waits for
    // the next call.
    for (const Entry& e : snapshot) Engine::guarded("debug panel", nullptr, e.panel);
}

bool DebugOverlay::windowPresent() {
    return state().window;
}
void DebugOverlay::setWindowPresent(bool present) {
    state().window = present;
}

}  // namespace engine
