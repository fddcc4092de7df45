// The shipped stage's pooled impact marks and hit effects under fire: every copy goes back to
// its pool each time it is done, so copies are reused and never pile up.
#include <map>

#include "tests/flow/StageFlowKit.h"

namespace {

struct MarkWatch {
    std::map<engine::GameObject*, std::pair<engine::Ref<engine::GameObject>, float>> out;
    int uses = 0;
    float longestOut = 0;
    // Marks on the player's own boxes (they hang in the air before his eye) and marks that
    // stand out of the struck face instead of lying on it.
    int onPlayer = 0, standing = 0;

    void check(engine::GameObject* decal) {
        for (engine::Transform* t = decal->transform()->parent(); t; t = t->parent()) {
            if (t->gameObject()->compareTag("Player") ||
                t->gameObject()->compareTag("MachineGunPlayer"))
                ++onPlayer;
        }
        // The pool turns the mark's up axis to the face's normal; its quad shows along -z.
        engine::Transform* mark = decal->transform()->find("Mark");
        const engine::Vec3 drawn =
            mark ? mark->rotation() * engine::Vec3(0, 0, -1) : decal->transform()->forward();
        if (glm::dot(drawn, decal->transform()->up()) < 0.99f) ++standing;
    }

    // Called once a frame: the marks shown now, since when.
    void look() {
        const float now = engine::Time::time();
        std::map<engine::GameObject*, bool> seen;
        engine::Engine::get().forEachActive([&](engine::GameObject* go) {
            if (go->name() == "MetalDecalPool" || go->name() == "EnemyHitEffect_Pool") {
                seen[go] = true;
                if (go->name() == "MetalDecalPool" && !out.count(go)) check(go);
            }
            return true;
        });
        for (auto it = out.begin(); it != out.end();) {
            if (!it->second.first || !seen.count(it->first))
                it = out.erase(it);
            else
                ++it;
        }
        for (auto& [go, _] : seen) {
            if (!out.count(go)) {
                out[go] = {engine::Ref<engine::GameObject>(go), now};
                ++uses;
            }
            longestOut = std::max(longestOut, now - out[go].second);
        }
    }
};

TEST_F(StageFlow, ImpactMarksGoBackToTheirPoolAfterEveryUse) {
    playStage();
    run(1);
    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    aimAt(seen.front());
    engine::UiDriver::click(kFire);  // one shot alerts the wave: their rounds start to land
    engine::UiDriver::runUntilIdle(kDt);
    MarkWatch marks;
    for (int i = 0; i < 90 * 60; ++i) {
        if (stage()->isGameOver) {
            for (int f = 0; f < 18; ++f) {  // a paid continue, as a player would
                frame();
                marks.look();
            }
            gc()->storeManager->addCash(1000);
            engine::UiDriver::click("GameplayHUD/Retry/Box/Cash");
            // Watched frame by frame: a mark given back and taken again in frames the watch
            // skipped would look like one long stay.
            for (int f = 0; f < 600 && (!engine::UiDriver::idle() || engine::Input::feedsPending());
                 ++f) {
                frame();
                marks.look();
            }
        }
        frame();
        marks.look();
    }
    EXPECT_GT(marks.uses, 35) << "too few marks to reuse the pools' 35 copies";
    EXPECT_LT(marks.longestOut, 4.5f) << "a mark stayed out of its pool";
    EXPECT_EQ(marks.onPlayer, 0) << "marks hung on the player's own boxes";
    EXPECT_EQ(marks.standing, 0) << "marks stood out of the faces they struck";
}

}  // namespace
