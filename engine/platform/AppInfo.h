#pragma once
#include <string>

namespace engine {

// What the running application says of itself.
struct AppInfo {
    std::string name;
    std::string version;
    std::string platform;  // "Desktop" here; "Android" on a phone
};

}  // namespace engine
