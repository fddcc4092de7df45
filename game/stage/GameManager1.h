#pragma once
#include "engine/core/ClassInfo.h"

// An older settings reader: the string preferences "Music" and "Audio" set to "yes" mean muted.
// The mounted guns' reload sounds listen to isSoundMute.
class GameManager1 : public engine::Behaviour {
public:
    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;

    static void bind(engine::ClassInfo<GameManager1>& c);

protected:
    void awake() override;
};
