#include "game/frontend/MenuLinks.h"

#include "engine/core/Log.h"

void MenuLinks::open(const std::string& link, const char* caller) {
    engine::Log::info(std::string(caller) + " :: open URL : " + link);
}
