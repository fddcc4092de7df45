#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/services/GameIcons.h"

namespace engine {
class Image;
}

// One tile of another game: its icon, and its store page when pressed.
class GamePromoItem : public engine::Behaviour {
public:
    std::optional<GameIcons> gameIconRef;
    engine::Ref<engine::Image> iconImage;

    static void bind(engine::ClassInfo<GamePromoItem>& c);

    void SetInitials(const GameIcons& iconRef);
    void Clicked();
};
