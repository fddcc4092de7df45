#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The reload progress bar: fills from empty each time it is shown and hides itself when full.
class GunReloadHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    float time = 2;
    bool change = false;

    static void bind(engine::ClassInfo<GunReloadHandler>& c);
    void update() override;

protected:
    void onEnable() override;
};
