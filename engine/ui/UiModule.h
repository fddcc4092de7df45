#pragma once

namespace engine {

// The UI toolkit as a whole: registers every UI component class (so scene files can name them)
// and installs the event system, which installs input. Idempotent; the first canvas to wake
// calls it, and the app calls it before loading scenes.
class UiModule {
public:
    static void install();
};

}  // namespace engine
