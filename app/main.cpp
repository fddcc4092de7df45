// The game: a window when a display is there (and the window is built), headless otherwise.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    Options o = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (o.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", o.error.c_str(), usage());
        return 2;
    }
    return runGame(o);
}
