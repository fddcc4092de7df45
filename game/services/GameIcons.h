#pragma once
#include <string>

#include "engine/core/FieldIO.h"

// One other game of the promotion lists (editor data).
struct GameIcons {
    std::string name;
    std::string urlLink;
    std::string icon;  // sprite

    static void fields(engine::RecordInfo<GameIcons>& r) {
        r.field("name", &GameIcons::name)
            .field("urlLink", &GameIcons::urlLink)
            .field("icon", &GameIcons::icon);
    }
};
