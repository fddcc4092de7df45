// The animal stages of the shipped game: a flock stage is lost, with no continue and its own
// failure text, when a wolf takes a sheep; the danger alert is up while the wolf holds it.
#include "engine/ui/Text.h"
#include "game/enemies/AnimalController.h"
#include "tests/flow/StageFlowKit.h"

namespace {

class AnimalStageFlow : public StageFlow {
protected:
    void select(int mission, int level) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(mission) + "_" + std::to_string(level));
        gc()->SelectedMission = mission;
        gc()->SelectedLevel = level;
    }
    // The living animals of a species ("4" wolves, "5" sheep).
    static int living(const std::string& species) {
        int n = 0;
        for (AnimalController* a : engine::findObjectsOfType<AnimalController>()) {
            const std::string& id = a->refModelMeta.modelMetaId;
            n += id.substr(0, id.find('_')) == species &&
                 a->animalState != CommonAnimalModel::State::dead;
        }
        return n;
    }
    static std::string failedText() {
        auto* t = engine::GameObject::find("GameplayHUD/LevelFailed/FailedText");
        return t ? t->getComponent<engine::Text>()->text() : "";
    }
};

// Mission 2 stage 6 keeps a flock.
TEST_F(AnimalStageFlow, AWolfTakingASheepEndsTheFlockStageWithItsOwnFailureText) {
    select(2, 6);
    playStage();
    const int sheep = living("5");
    ASSERT_GT(sheep, 0);
    ASSERT_GT(living("4"), 0);
    bool alerted = false;
    for (int i = 0; i < 90 * 60 && !stage()->isGameOver; ++i) {
        frame();
        alerted = alerted || shown("GameplayHUD/Status/DangerAlert");
        stage()->PlayerHealth = 100;  // the soldiers' rounds are not what this is about
    }
    EXPECT_TRUE(alerted) << "no danger alert while a wolf held its prey";
    ASSERT_TRUE(stage()->isGameOver) << "no wolf ever took a sheep";
    EXPECT_EQ(living("5"), sheep - 1);
    EXPECT_EQ(stage()->gameOverMode, 4);
    run(4);
    EXPECT_FALSE(shown("GameplayHUD/Retry"));
    ASSERT_TRUE(shown("GameplayHUD/LevelFailed"));
    EXPECT_EQ(failedText(), "You could not save other animals from Beasts!!");
}

}  // namespace
