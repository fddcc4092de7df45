#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AppInfo.h"
#include "engine/platform/ShareRequest.h"

namespace engine {

// Our stand-ins for what a phone platform gives the game: opening an address, the share sheet,
// quitting and the application's own facts. Opens and shares are recorded and logged; nothing
// runs a command. The desktop build opens nothing unless the app wires an opener.
class Platform {
public:
    using UrlOpener = std::function<void(const std::string&)>;
    using ShareHandler = std::function<void(const ShareRequest&)>;

    // Installs the frame hook (ad results) and the reset hook; idempotent.
    static void install();

    // Records and logs the address, then hands it to the opener when one is wired. An empty
    // address or one with control characters is refused (false, log line).
    static bool openUrl(const std::string& url);
    static void setUrlOpener(UrlOpener opener);
    static const std::vector<std::string>& openedUrls();

    // Records and logs the request; false when no share service is wired to take it.
    static bool share(const ShareRequest& request);
    static void setShareHandler(ShareHandler handler);
    static const std::vector<ShareRequest>& shares();

    // A flag the app's main loop reads after every frame.
    static void requestQuit();
    static bool quitRequested();

    static const AppInfo& appInfo();
    static void setAppInfo(AppInfo info);
    static bool isAndroid();
};

}  // namespace engine
