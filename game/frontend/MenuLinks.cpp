/*
 * Asks the platform layer to open a link and logs the caller and link on refusal.
 */
#include "game/frontend/MenuLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

void MenuLinks::open(const std::string& link, const char* caller) {
    if (!engine::Platform::openUrl(link))
        engine::Log::info(std::string(caller) + " :: open URL refused : " + link);
}
