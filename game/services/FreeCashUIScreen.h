#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The one-time welcome dialog that pays free cash and gold.
class FreeCashUIScreen : public engine::Behaviour {
public:
    static constexpr const char* kRewardedKey = "freeCashRewarded";

    int cashVal = 0;
    int goldVal = 0;
    engine::Ref<engine::Text> text;

    static void bind(engine::ClassInfo<FreeCashUIScreen>& c);

    void OKPressed();

public:
    void start() override;
    void update() override;
};
