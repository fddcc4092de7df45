/*
 * Turns the command line into an Options value and later copies the chosen stage into the game.
 * parseOptions walks the arguments once, reading numbers through one strict helper, and reports
 * trouble in the error field instead of throwing. Its caller has to look at that field before
 * using the rest, since a rejected number can still be stored. applySelection is a separate step
 * that writes to the shared GameController.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/data/GameController.h"

namespace {

constexpr int kMinSide = 64, kMaxSide = 8192;

template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars stops quietly at the first character it cannot use, so the end pointer is
    // compared too: "12" passes, while "12a", " 12", "+12" and an empty text fail.
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

const char* usage() {
    return "usage: game [--headless] [--autoplay] [--seconds S] [--mission M --stage S]\n"
           "            [--seed N] [--data-dir DIR] [--assets DIR] [--scene NAME]\n"
           "            [--screenshot FILE] [--size WxH] [--tap PATH]... [--until PATH]\n"
           "            [--hold S] [--verbose] [--passive] [--tries K]\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one starting with dashes, and moves
        // i past it so the loop does not read it as an option. At the end of the list it sets the
        // error and leaves out alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--passive")
            o.passive = true;
        else if (a == "--tries") {
            if (value(v) && (!number(v, o.tries) || o.tries < 1))
                o.error = "--tries takes a number >= 1";
        } else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--seconds") {
            // from_chars takes "nan" and "inf": a run must end, so only finite counts.
            float s = 0;
            if (value(v) && (!number(v, s) || !std::isfinite(s) || s < 0))
                o.error = "--seconds takes a finite number >= 0";
            o.seconds = s;
        } else if (a == "--mission" || a == "--stage") {
            const bool mission = a == "--mission";
            const int top = mission ? kMissions : kStagesPerMission;
            int n = 0;
            // A missing value skips the range check, so the message from value() stays.
            if (value(v) && (!number(v, n) || n < 1 || n > top))
                o.error = a + " takes a number from 1 to " + std::to_string(top);
            (mission ? o.mission : o.stage) = n;
        } else if (a == "--seed") {
            unsigned long long n = 0;
            // The unsigned type makes from_chars refuse a minus sign, so "-1" is an error and does
            // not wrap round.
            if (value(v) && !number(v, n)) o.error = "--seed takes a whole number";
            o.seed = n;
        } else if (a == "--size") {
            // WxH, e.g. 2400x1080 (a 20:9 phone held sideways).
            int w = 0, h = 0;
            size_t x = std::string::npos;
            // For "2400x1080" x is 4, giving "2400" and "1080". The && order matters: the
            // substrings are cut only once an x was found.
            bool ok = value(v) && (x = v.find('x')) != std::string::npos &&
                      number(v.substr(0, x), w) && number(v.substr(x + 1), h) && w >= kMinSide &&
                      h >= kMinSide && w <= kMaxSide && h <= kMaxSide;
            if (!ok && o.error.empty())
                o.error = "--size takes WxH, each from " + std::to_string(kMinSide) + " to " +
                          std::to_string(kMaxSide);
            o.width = w;
            o.height = h;
        } else if (a == "--data-dir")
            value(o.dataDir);
        else if (a == "--assets")
            value(o.assetsDir);
        else if (a == "--screenshot")
            value(o.screenshot);
        else if (a == "--until")
            value(o.until);
        else if (a == "--hold") {
            float s = 0;
            if (value(v) && (!number(v, s) || !std::isfinite(s) || s < 0))
                o.error = "--hold takes a finite number >= 0";
            o.hold = s;
        } else if (a == "--scene")
            value(o.scene);
        else if (a == "--tap") {
            std::string path;
            if (value(path)) o.taps.push_back(path);
        } else
            o.error = "unknown option " + a;
        // The first error ends parsing, so a later option cannot overwrite its message.
        if (!o.error.empty()) break;
    }
    return o;
}

void applySelection(const Options& o) {
    GameController* gc = GameController::Instance();
    // Tests whether the option was given, not whether its number is nonzero.
    if (o.mission) gc->SelectedMission = *o.mission;
    if (o.stage) gc->SelectedLevel = *o.stage;
}
