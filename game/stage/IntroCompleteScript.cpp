#include "game/stage/IntroCompleteScript.h"

#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/NamedComponents.h"

void IntroCompleteScript::bind(engine::ClassInfo<IntroCompleteScript>& c) {
    c.field("isCrossed", &IntroCompleteScript::isCrossed)
        .method("startScene", &IntroCompleteScript::startScene);
}

void IntroCompleteScript::start() {
    invoke("startScene", kIntroSeconds);
}

void IntroCompleteScript::startScene() {
    // A skip tapped shortly before the timer leaves this object alive for another 1.5 s; a
    // second "SkipIntro" would show the briefing and place the player again.
    GameSceneController* stage = GameController::Instance()->gameSceneController.get();
    if (stage && !stage->introInProgress) return;
    NamedComponents::callOn("UIController", "ButtonClicks", std::string("SkipIntro"),
                            "IntroCompleteScript :: startScene");
}
