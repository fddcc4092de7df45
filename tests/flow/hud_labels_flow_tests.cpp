// What the HUD's labels tell a player in the shipped gameplay scene: the briefing in the
// player's language, centred once it has slid in, the status strip's grenade count.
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
        // Once slid in, every line of it is centred on the screen, the tap hint too.
        for (const char* part : {"TopBar", "LevelNumber", "Description", "TapToContinue"}) {
            auto at = engine::UiDriver::screenPointOf(std::string("GameplayHUD/Briefing/") + part);
            ASSERT_TRUE(at) << part;
            EXPECT_NEAR(at->x, 640, 2) << part << " is off the middle";
        }
    }
}

// The status strip's grenade count, under its caption, is the soldier's: his gifted grenades
// are in it, and every throw from the HUD's grenade button takes one off.
TEST_F(HudLabels, TheStatusStripCountsTheSoldiersGrenadesThrowByThrow) {
    engine::Prefs::setInt("Gernades", 2);  // two gifted in the wallet, beside the stage's five
    playStage();
    stage()->PlayerHealth = 100000;  // enemy fire is not the point
    run(0.2f);
    EXPECT_EQ(label("GameplayHUD/Status/GrenadesCaption"), "GRENADES");
    EXPECT_EQ(label("GameplayHUD/Status/Grenades"), "7");
    for (int left = 6; left >= 5; --left) {
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Controls/Controller1/Grenade"));
        engine::UiDriver::runUntilIdle(kDt);
        run(0.2f);
        EXPECT_EQ(label("GameplayHUD/Status/Grenades"), std::to_string(left));
        EXPECT_EQ(label("GameplayHUD/Controls/Controller1/Grenade/Count"), std::to_string(left));
        run(1.5f);  // the next throw waits for this one
    }
}

}  // namespace
