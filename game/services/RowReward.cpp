/*
 * Holds the display and payment steps shared by reward rows, all static and without state of their
 * own. showProgress draws the texts, bar and claim state, showReward draws the prize, and pay
 * credits the wallet. Amount lists are positional: entry 0 is cash, entry 1 is gold. Missing
 * widgets are skipped, so a row may lack some of them.
 */
#include "game/services/RowReward.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"

namespace {

// Caption opacity while the button cannot be pressed.
constexpr float kUnusableCaption = 0.45f;

// Only the alpha of each caption changes, so its colour survives switching between usable and not.
void setButton(const engine::Ref<engine::GameObject>& go, bool shown, bool usable) {
    if (!go) return;
    go->setActive(shown);
    if (auto* b = go->getComponent<engine::Button>()) b->setInteractable(usable);
    // The button's tint dims only its face: a bright caption on a task not yet done read as a
    // reward waiting to be claimed.
    for (auto* label : go->getComponentsInChildren<engine::Text>(true)) {
        engine::Color c = label->color();
        c.a = usable ? 1.f : kUnusableCaption;
        label->setColor(c);
    }
}

}  // namespace

void RowReward::showProgress(const Widgets& w, const std::string& details,
                             const std::string& heading, int current, int total, bool completed,
                             bool claimed) {
    // The tables' names and details are their own localisation keys.
    if (w.details) w.details->setLocalized(details);
    if (w.heading) w.heading->setLocalized(heading);
    if (w.stepsCount) {
        w.stepsCount->setText(std::to_string(current) + " / " + std::to_string(total));
    }
    if (w.progressVal) {
        // 3 of 4 steps fill the bar to 0.75. A total of zero or less would make the division
        // meaningless, so the bar is then full or empty by the completed flag.
        w.progressVal->setFillAmount(total > 0 ? float(current) / float(total)
                                               : (completed ? 1.f : 0.f));
    }
    // Completion is tested first, so claimed has no effect on an unfinished task: its button shows
    // but cannot be pressed.
    if (!completed) {
        setButton(w.claimButton, true, false);
        if (w.claimed) w.claimed->setActive(false);
    } else if (!claimed) {
        setButton(w.claimButton, true, true);
        if (w.claimed) w.claimed->setActive(false);
    } else {
        setButton(w.claimButton, false, false);
        if (w.claimed) w.claimed->setActive(true);
    }
}

void RowReward::showReward(const engine::Ref<engine::Text>& reward,
                           const engine::Ref<engine::Image>& image,
                           const std::vector<std::string>& sprites,
                           const std::vector<int>& amounts) {
    engine::Log::info("setting reward " + std::to_string(amounts.size()));
    size_t kind = amounts.size();
    // The position of the first non-zero amount picks the kind: {0, 5} gives kind 1, the text "
    // 5" and sprite 1, while {0, 0, 3} gives kind 2, an empty text and an unchanged picture.
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] != 0) {
            kind = i;
            break;
        }
    }
    std::string text;
    if (kind == 0) text = std::to_string(amounts[0]);
    if (kind == 1) text = "  " + std::to_string(amounts[1]);
    if (reward) reward->setText(text);
    if (image && kind < 2 && kind < sprites.size()) image->setSprite(sprites[kind]);
}

// Keeps no record of what was paid, so each call pays again and the caller must mark the claim.
// Without a wallet nothing is paid and the caller is not told. Entries past the second are
// ignored.
void RowReward::pay(const std::vector<int>& amounts) {
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    if (!wallet) return;
    if (amounts.size() > 0) wallet->addCash(amounts[0]);
    if (amounts.size() > 1) wallet->addCoins(amounts[1]);
}
