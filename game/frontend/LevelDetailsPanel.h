#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct LevelFromInspector;

// The stage screen's side panel: number, briefing, objectives and rewards of the stage chosen,
// sliding in with its objective lines growing one after the other.
class LevelDetailsPanel : public engine::Behaviour {
public:
    static constexpr float kShownX = -192;

    engine::Ref<engine::Text> heading, desc, cash, gold;
    std::vector<engine::Ref<engine::Text>> starsDesc;
    engine::Ref<engine::RectTransform> sidePanel;
    engine::Vec2 sidePanelDefaultPos{0};

    static void bind(engine::ClassInfo<LevelDetailsPanel>& c);

    void SetDetails(const LevelFromInspector& levelMeta);
    void PlayAnimation();

protected:
    void awake() override;
    void onDisable() override;

private:
    void resetPanel();
};
