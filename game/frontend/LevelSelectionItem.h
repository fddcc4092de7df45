#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelSelectionUI;

// One stage button of a stage map: locked, unlocked (its stored stars) or cleared (all stars).
class LevelSelectionItem : public engine::Behaviour {
public:
    int lvlNumb = 0;  // 1-based, set in the scene; 0 = not set
    int missionNumber = 0;
    engine::Ref<engine::Text> lvlNumbtxt;
    engine::Ref<engine::Image> thumb, lockImage;
    engine::Ref<LevelSelectionUI> refLevelSelection;
    bool islocked = true;
    std::string completeStatus;
    std::vector<std::string> starsSprite;  // [0] empty star, [1] earned star
    std::vector<engine::Ref<engine::Image>> starImages;

    static void bind(engine::ClassInfo<LevelSelectionItem>& c);

    void UnlockLevel();
    void ClearedLevel();
    void LockLevel();
    void SetAsNormal();
    void SetAsSelected();
    void SetCompleteStatusStars();
    void SetInitials(int missionNumb);
    void LevelClicked();

    // Star j lit or not for each entry j of an objective status ("type:1" entries joined by
    // "_"), at most `starCount`; "undefined" gives every star unlit. Stars past the entries
    // are left as they are.
    static std::vector<bool> earnedStars(const std::string& status, size_t starCount);

protected:
    void start() override;
    void onDisable() override;

private:
    LevelSelectionUI* ui();
    void setBackground(const std::string& sprite);
    void setStar(size_t i, bool earned);
};
