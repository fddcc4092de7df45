/*
 * Fills the panel's labels from a stage's data and plays the entrance as one tween sequence.
 * SetDetails first goes through resetPanel, which stops running tweens and restores the collapsed
 * start state, then writes the texts and calls PlayAnimation. Disabling the object takes the same
 * reset, so the next showing starts from the same place.
 */
#include "game/frontend/LevelDetailsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/tween/Tweens.h"
#include "game/data/StageRecord.h"
#include "game/hud/DataText.h"
#include "game/hud/UiTween.h"

namespace {
constexpr int kAnimatedLines = 3;

// Only y changes: 0 flattens the line out of sight while its width scale is kept.
void setLineHeight(engine::Text* line, float y) {
    engine::Vec3 s = line->transform()->localScale();
    line->transform()->setLocalScale({s.x, y, s.z});
}
}  // namespace

void LevelDetailsPanel::bind(engine::ClassInfo<LevelDetailsPanel>& c) {
    c.field("heading", &LevelDetailsPanel::heading)
        .field("desc", &LevelDetailsPanel::desc)
        .field("cash", &LevelDetailsPanel::cash)
        .field("gold", &LevelDetailsPanel::gold)
        .field("starsDesc", &LevelDetailsPanel::starsDesc)
        .field("sidePanel", &LevelDetailsPanel::sidePanel)
        .method("PlayAnimation", &LevelDetailsPanel::PlayAnimation);
}

void LevelDetailsPanel::awake() {
    // Every reset returns the panel here, so this must be read before the first slide moves it.
    if (sidePanel) sidePanelDefaultPos = sidePanel->anchoredPosition();
    for (auto& line : starsDesc) {
        if (line) setLineHeight(line.get(), 0);
    }
}

void LevelDetailsPanel::onDisable() {
    resetPanel();
}

void LevelDetailsPanel::resetPanel() {
    // PlayAnimation registers its sequence under this object. The panel and lines are killed by
    // their own targets too, so no older tween moves them after the reset.
    engine::Tweens::kill(this);
    if (sidePanel) {
        engine::Tweens::kill(sidePanel.get());
        sidePanel->setAnchoredPosition(sidePanelDefaultPos);
    }
    for (auto& line : starsDesc) {
        if (!line) continue;
        engine::Tweens::kill(line->transform());
        setLineHeight(line.get(), 0);
    }
}

void LevelDetailsPanel::SetDetails(const LevelFromInspector& levelMeta) {
    resetPanel();
    const auto& tasks = levelMeta.missionCompleteTasks;
    // The shorter list sets the limit: five tasks and three lines show the first three tasks.
    for (size_t j = 0; j < tasks.size() && j < starsDesc.size(); ++j) {
        DataText::show(starsDesc[j].get(), tasks[j].taskDescription);
    }
    DataText::show(heading.get(), levelMeta.lvlNumber);
    DataText::show(desc.get(), levelMeta.lvlBriefings);
    const auto& bonus = levelMeta.bonusList;
    // Entry 0 is cash and entry 1 is gold; a shorter list leaves the matching label's text as it
    // was.
    if (cash && !bonus.empty()) cash->setText(std::to_string(bonus[0]));
    if (gold && bonus.size() > 1) gold->setText(std::to_string(bonus[1]));
    PlayAnimation();
}

void LevelDetailsPanel::PlayAnimation() {
    auto seq = engine::Tweens::sequence();
    seq->setTarget(this);
    if (sidePanel) {
        engine::Vec2 to{kShownX, sidePanel->anchoredPosition().y};
        seq->append(UiTween::moveScaled(sidePanel.get(), to, 0.2f, engine::Ease::Linear));
    }
    // Appended steps run in turn, so a panel and three lines take 0.2 + 3 * 0.3 = 1.1 seconds.
    for (size_t j = 0; j < starsDesc.size() && j < size_t(kAnimatedLines); ++j) {
        engine::Text* line = starsDesc[j].get();
        if (!line) continue;
        engine::Vec3 s = line->transform()->localScale();
        seq->append(engine::Tweens::scale(line->transform(), {s.x, 1, s.z}, 0.3f));
    }
}
