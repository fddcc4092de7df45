#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class raycastfire;

// On the HUD's auto-fire button: switches the firer's auto-fire and shows the on or off picture.
class AutoFireUIHandler : public engine::Behaviour {
public:
    std::vector<std::string> sprites;  // [0] auto-fire on, [1] off
    engine::Ref<engine::Image> image;
    engine::Ref<raycastfire> rayCastFirer;

    static void bind(engine::ClassInfo<AutoFireUIHandler>& c);

    void BtnPressed();

    void start() override;

private:
    void findFirer();
    void showPicture();
};
