/*
 * Shows one stage's state on its button and passes clicks to the stage screen. The screen supplies
 * the background sprites, while the stars come from the completion status that GameController
 * holds for this mission and stage. The islocked flag decides which background applies, so the
 * lock and unlock methods set it before the sprite is chosen.
 */
#include "game/frontend/LevelSelectionItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/frontend/LevelSelectionUI.h"

void LevelSelectionItem::bind(engine::ClassInfo<LevelSelectionItem>& c) {
    c.field("lvlNumb", &LevelSelectionItem::lvlNumb)
        .field("missionNumber", &LevelSelectionItem::missionNumber)
        .field("lvlNumbtxt", &LevelSelectionItem::lvlNumbtxt)
        .field("thumb", &LevelSelectionItem::thumb)
        .field("lockImage", &LevelSelectionItem::lockImage)
        .field("refLevelSelection", &LevelSelectionItem::refLevelSelection)
        .field("islocked", &LevelSelectionItem::islocked)
        .field("starsSprite", &LevelSelectionItem::starsSprite)
        .field("starImages", &LevelSelectionItem::starImages)
        .method("UnlockLevel", &LevelSelectionItem::UnlockLevel)
        .method("ClearedLevel", &LevelSelectionItem::ClearedLevel)
        .method("LockLevel", &LevelSelectionItem::LockLevel)
        .method("SetAsNormal", &LevelSelectionItem::SetAsNormal)
        .method("SetAsSelected", &LevelSelectionItem::SetAsSelected)
        .method("SetCompleteStatusStars", &LevelSelectionItem::SetCompleteStatusStars)
        .method("SetInitials", &LevelSelectionItem::SetInitials)
        .method("LevelClicked", &LevelSelectionItem::LevelClicked);
}

// Found on first need and then kept: the scene's own reference first, then a parent, then a search
// of all objects. The result can still be null, so callers check it.
LevelSelectionUI* LevelSelectionItem::ui() {
    if (!refLevelSelection) refLevelSelection = getComponentInParent<LevelSelectionUI>();
    if (!refLevelSelection) refLevelSelection = engine::findObjectOfType<LevelSelectionUI>();
    return refLevelSelection.get();
}

void LevelSelectionItem::start() {
    if (lvlNumbtxt) lvlNumbtxt->setText(std::to_string(lvlNumb));
}

void LevelSelectionItem::onDisable() {
    // Drops the selected look, so the button is not still highlighted when shown again.
    SetAsNormal();
}

void LevelSelectionItem::setBackground(const std::string& sprite) {
    if (thumb) thumb->setSprite(sprite);
}

void LevelSelectionItem::LockLevel() {
    if (lockImage) lockImage->gameObject()->setActive(true);
    if (lvlNumbtxt) lvlNumbtxt->gameObject()->setActive(false);
    islocked = true;
    if (LevelSelectionUI* u = ui()) setBackground(u->lockedLvl);
}

void LevelSelectionItem::UnlockLevel() {
    if (lockImage) lockImage->gameObject()->setActive(false);
    if (lvlNumbtxt) lvlNumbtxt->gameObject()->setActive(true);
    // SetAsNormal reads this flag; if it were cleared later the button would keep the locked
    // background.
    islocked = false;
    SetAsNormal();
    SetCompleteStatusStars();
}

void LevelSelectionItem::ClearedLevel() {
    // This paints the stored stars, so it has to run before the loop that lights them all.
    UnlockLevel();
    for (size_t i = 0; i < starImages.size(); ++i) setStar(i, true);
}

void LevelSelectionItem::SetAsNormal() {
    LevelSelectionUI* u = ui();
    if (u) setBackground(islocked ? u->lockedLvl : u->clearedLevel);
}

void LevelSelectionItem::SetAsSelected() {
    LevelSelectionUI* u = ui();
    // A locked button keeps its locked background even when selected.
    if (u && !islocked) setBackground(u->selectedSprite);
}

void LevelSelectionItem::setStar(size_t i, bool earned) {
    size_t sprite = earned ? 1 : 0;
    // Missing images and a short sprite list are skipped, so a partly filled scene leaves the star
    // unchanged.
    if (i < starImages.size() && starImages[i] && sprite < starsSprite.size())
        starImages[i]->setSprite(starsSprite[sprite]);
}

// Reads the second colon-separated part of each entry. With three stars, "3:1_5:0_7:1" gives lit,
// unlit, lit. An entry without a colon counts as unlit, so an empty status gives a single unlit
// star.
std::vector<bool> LevelSelectionItem::earnedStars(const std::string& status, size_t starCount) {
    std::vector<bool> earned;
    if (status == "undefined") return std::vector<bool>(starCount, false);
    size_t from = 0;
    while (earned.size() < starCount) {
        size_t end = status.find('_', from);
        // For the last entry the length is npos, which takes the rest of the string.
        std::string entry = status.substr(from, end == std::string::npos ? end : end - from);
        size_t colon = entry.find(':');
        // Without a second colon the length comes out as a huge number and substr stops at the end
        // of the entry; "3:1:9" gives length 3 - 1 - 1 = 1. Both read "1".
        std::string reached = colon == std::string::npos
                                  ? ""
                                  : entry.substr(colon + 1, entry.find(':', colon + 1) - colon - 1);
        earned.push_back(reached == "1");
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return earned;
}

void LevelSelectionItem::SetCompleteStatusStars() {
    // The lookup needs the mission number, so SetInitials or the scene has to set it before the
    // button is unlocked.
    completeStatus = GameController::Instance()->GetCompletionStatus(missionNumber, lvlNumb);
    std::vector<bool> earned = earnedStars(completeStatus, starImages.size());
    for (size_t i = 0; i < earned.size(); ++i) setStar(i, earned[i]);
}

void LevelSelectionItem::SetInitials(int missionNumb) {
    missionNumber = missionNumb;
}

void LevelSelectionItem::LevelClicked() {
    LevelSelectionUI* u = ui();
    if (!u) {
        engine::Log::error("No UI");
        return;
    }
    if (lvlNumb == 0) engine::Log::error("level selection :: level number not setted");
    u->LevelClicked(missionNumber, lvlNumb);
}
