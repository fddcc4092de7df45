#pragma once
#include <string>

namespace engine {

// A request to the system's share sheet.
struct ShareRequest {
    std::string headline;
    std::string subject;
    std::string text;
};

}  // namespace engine
