#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The in-stage gift popup: grants and names a gift by id. The HUD pauses the stage when it
// opens it; OK resumes through the HUD.
class GiftUIController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> videoBtn, okBtn;
    engine::Ref<engine::GameObject> withVideoBtnsPanel, normalGiftBtnsPanel;
    int defaultId = 0;
    bool isVideoBtn = false;

    static void bind(engine::ClassInfo<GiftUIController>& c);
    void ShowGift(int id);
    void ShowGiftAfterVideo(int id);
    void OkPressed();

protected:
    void onDisable() override { defaultId = 0; }

private:
    void grant(int id);
    void say(const std::string& s);
};
