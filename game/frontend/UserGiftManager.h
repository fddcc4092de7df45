#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Left from the starting kit: a flag with no behaviour.
class UserGiftManager : public engine::Behaviour {
public:
    bool isWatchVideo = false;

    static void bind(engine::ClassInfo<UserGiftManager>& c) {
        c.field("isWatchVideo", &UserGiftManager::isWatchVideo);
    }
};
