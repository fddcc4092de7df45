#include "game/data/SleepTimeout.h"

#include <utility>

namespace {
struct State {
    int requests = 0;
    std::function<void()> handler;
};
State& state() {
    // Built on first use, so its state is ready for any caller.
    static State s;
    return s;
}
}  // namespace

void SleepTimeout::neverSleep() {
    ++state().requests;
    if (state().handler) state().handler();
}

int SleepTimeout::neverSleepRequests() {
    return state().requests;
}

void SleepTimeout::setHandler(std::function<void()> handler) {
    state().handler = std::move(handler);
}
