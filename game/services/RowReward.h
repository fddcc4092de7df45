#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What a task row and an achievement row show and pay alike.
class RowReward {
public:
    RowReward() = delete;

    struct Widgets {
        engine::Ref<engine::Text> details, heading, stepsCount;
        engine::Ref<engine::Image> progressVal;
        engine::Ref<engine::GameObject> claimButton, claimed;
    };

    // Texts, the bar and the claim state. Every state sets both the button and the mark, so
    // a reused row shows nothing of what it showed before.
    static void showProgress(const Widgets& w, const std::string& details,
                             const std::string& heading, int current, int total, bool completed,
                             bool claimed);
    // The first non-zero amount decides: cash shows the amount with sprite 0, gold "  " and the
    // amount with sprite 1, anything later (or nothing) an empty text.
    static void showReward(const engine::Ref<engine::Text>& reward,
                           const engine::Ref<engine::Image>& image,
                           const std::vector<std::string>& sprites,
                           const std::vector<int>& amounts);
    // Entry 0 as cash, entry 1 as gold, when present.
    static void pay(const std::vector<int>& amounts);
};
