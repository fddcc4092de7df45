// What the HUD's labels tell a player in the shipped gameplay scene: the briefing in the
// player's language.
#include <string>

#include "StageFlowKit.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"

namespace {

class HudLabels : public StageFlow {
protected:
    static std::string label(const std::string& path) {
        auto* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none at " + path + ">";
    }
};

TEST_F(HudLabels, TheBriefingTellsTheStageInThePlayersLanguage) {
    const struct {
        const char* language;
        const char* briefing;
    } cases[] = {
        {"French", "Tiens l'entrée de l'aérodrome avant que les patrouilles ne se regroupent."},
        {"German", "Sichere den Eingang des Flugfelds, bevor sich die Patrouillen sammeln."},
        {"English", "Secure the airfield entrance before the patrols regroup."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::Localization::setLanguage(c.language);
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        run(2.5f);  // its parts slide in
        EXPECT_EQ(label("GameplayHUD/Briefing/Description"), c.briefing);
    }
}

}  // namespace
