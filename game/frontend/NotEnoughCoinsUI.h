#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class StoreUIController;

// A small panel of the store that sends the player back to it.
class NotEnoughCoinsUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> videoBtn;
    engine::Ref<StoreUIController> refStoreUI;
    engine::Ref<engine::GameObject> congratsWindow;

    static void bind(engine::ClassInfo<NotEnoughCoinsUI>& c);

    void OkBtnClicked();
    void WatchVideo() {}  // the video button has no action
    bool isAddAvailable() const { return true; }

protected:
    void start() override;
    void onDisable() override;
};
