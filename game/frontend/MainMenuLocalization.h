#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

// The older main menu's router and language drop-down (languages 0 to 9).
class MainMenuLocalization : public engine::Behaviour {
public:
    std::string Language;
    engine::Ref<engine::Dropdown> dropdown;
    int change = 0;

    static constexpr int kLanguages = 10;

    static void bind(engine::ClassInfo<MainMenuLocalization>& c);

    // The drop-down's change notification: `value` is the index chosen.
    void FuctionDropdown(int value);
    void MainMenuFunction(std::string value);

protected:
    void awake() override;
};
