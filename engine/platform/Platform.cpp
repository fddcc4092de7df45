/*
 * Holds the application's outside contacts in one static state: opened addresses, shares, the quit
 * flag and the app facts. The calls that record something run install() first, as do the ad kits
 * and notifications, so the engine hooks exist before there is anything to deliver or reset.
 * Addresses and shares are recorded whether or not a handler is set; the handler is an optional
 * last step.
 */
#include "engine/platform/Platform.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdKits.h"
#include "engine/platform/LocalNotifications.h"

#ifndef GAME_APP_NAME
#define GAME_APP_NAME "fpsgame"
#endif
#ifndef GAME_APP_VERSION
#define GAME_APP_VERSION "0.0.0"
#endif

namespace engine {

namespace {

struct State {
    bool installed = false;
    bool quit = false;
    std::vector<std::string> urls;
    std::vector<ShareRequest> shares;
    Platform::UrlOpener opener;
    Platform::ShareHandler shareHandler;
    AppInfo info{GAME_APP_NAME, GAME_APP_VERSION, "Desktop"};
};

State& st() {
    static State s;
    return s;
}

bool hasControlCharacter(const std::string& s) {
    // Read as unsigned so that UTF-8 bytes pass: 0xC3 is 195 here, but as a signed char it would
    // be -61 and count as below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

void Platform::install() {
    if (st().installed) return;
    // Stays set through a reset, so the hooks are added once per process.
    st().installed = true;
    Engine::get().addHook(
        Phase::AfterUpdate,
        [] {
            // Read once, so every kit is measured against the same moment.
            double now = Time::realtimeSinceStartup();
            AdKits::forEach([now](AdKit& kit) { kit.deliverDue(now); });
        },
        30);
    // The app's wiring (opener, share handler, facts) stays; what the run did is forgotten.
    Engine::get().addHook(Phase::Reset, [] {
        st().quit = false;
        st().urls.clear();
        st().shares.clear();
        // Shows still waiting go with their kits, and their onResult is not called.
        AdKits::clear();
        LocalNotifications::clear();
    });
}

bool Platform::openUrl(const std::string& url) {
    install();
    if (url.empty() || hasControlCharacter(url)) {
        Log::warning(url.empty()
                         ? "Platform :: openUrl : nothing to open"
                         : "Platform :: openUrl : refused an address with control characters");
        return false;
    }
    st().urls.push_back(url);
    Log::info("Platform :: openUrl : " + url);
    // The result is true even without an opener: it means the address was accepted, not that
    // something opened it.
    if (st().opener) st().opener(url);
    return true;
}

void Platform::setUrlOpener(UrlOpener opener) {
    st().opener = std::move(opener);
}

const std::vector<std::string>& Platform::openedUrls() {
    return st().urls;
}

bool Platform::share(const ShareRequest& request) {
    install();
    st().shares.push_back(request);
    Log::info("Platform :: share : \"" + request.headline + "\" / \"" + request.subject +
              "\" / \"" + request.text + "\"");
    // Unlike openUrl(), this returns false when no handler is set, although the request is already
    // recorded.
    if (!st().shareHandler) return false;
    st().shareHandler(request);
    return true;
}

void Platform::setShareHandler(ShareHandler handler) {
    st().shareHandler = std::move(handler);
}

const std::vector<ShareRequest>& Platform::shares() {
    return st().shares;
}

void Platform::requestQuit() {
    install();
    // Repeated requests log once, until a reset lowers the flag.
    if (!st().quit) Log::info("Platform :: quit requested");
    st().quit = true;
}

bool Platform::quitRequested() {
    return st().quit;
}

const AppInfo& Platform::appInfo() {
    return st().info;
}

void Platform::setAppInfo(AppInfo info) {
    st().info = std::move(info);
}

bool Platform::isAndroid() {
    // An exact, case-sensitive match on the app facts, so setAppInfo() can change the answer at
    // run time.
    return st().info.platform == "Android";
}

}  // namespace engine
