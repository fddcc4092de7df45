// The soldier's spent cases on the shipped gameplay scene, fired through the HUD: they drop
// beside him with a tinkle and go.
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/shell.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

// Four shots are fired at the ground, and a watcher polled after every frame gathers what each
// ejected case did. The test drives the frames and calls the watcher; the watcher keeps one record
// per case, holding its peak speed, its distance from where it was first seen and whether it was
// heard. The limits are checked only once the firing and a quiet spell are over.
class SpentCaseFlow : public ArsenalFlow {};

struct CaseWatch {
    struct Seen {
        engine::Ref<engine::GameObject> go;
        engine::Vec3 from;
        float since = 0, farthest = 0, fastest = 0;
        bool tinkled = false;
    };
    // Records outlast their objects: nothing is erased, so the test can still read the peaks and
    // see that `go` has become empty.
    std::map<engine::GameObject*, Seen> cases;
    float longestAlive = 0;

    void look() {
        const float now = engine::Time::time();
        engine::Engine::get().forEachActive([&](engine::GameObject* go) {
            if (go->getComponent<shell>() && !cases.count(go)) {
                cases[go] = {engine::Ref<engine::GameObject>(go), go->transform()->position(), now};
            }
            return true;
        });
        for (auto& [_, c] : cases) {
            // A case already gone keeps its last figures and stops adding to longestAlive.
            if (!c.go) continue;
            longestAlive = std::max(longestAlive, now - c.since);
            const engine::Vec3 moved = c.go->transform()->position() - c.from;
            c.farthest = std::max(c.farthest, glm::length(moved));
            if (auto* body = c.go->getComponent<engine::Rigidbody>()) {
                c.fastest = std::max(c.fastest, glm::length(body->velocity()));
            }
            auto* voice = c.go->getComponent<engine::AudioSource>();
            // Latched, since the sound may have ended by the time the test looks.
            c.tinkled = c.tinkled || (voice && voice->isPlaying());
        }
    }
};

TEST_F(SpentCaseFlow, SpentCasesDropBesideHimWithATinkleAndGo) {
    playStage();
    stage()->PlayerHealth = 100000;  // the soldiers' rounds are not what this is about
    // Aimed at the ground before his feet, so the cases land where he stands.
    soldier()->transform()->setLocalEulerAngles({0, 0, 0});
    eye()->gameObject()->getComponent<camerarotate>()->rotationY = -60;
    frame();
    CaseWatch watch;
    for (int shot = 0; shot < 4; ++shot) {
        tap(kFire);
        for (int i = 0; i < 30; ++i) {
            frame();
            watch.look();
        }
    }
    // After 4 x 30 watched frames, 180 more let the last cases disappear before `go` is checked.
    for (int i = 0; i < 3 * 60; ++i) {
        frame();
        watch.look();
    }
    // Without this, an empty map would pass the loop below unchecked.
    ASSERT_GE(watch.cases.size(), 3u) << "the shots eject no cases";
    int tinkled = 0;
    for (auto& [_, c] : watch.cases) {
        EXPECT_LT(c.fastest, 15.f) << "a case flies off like a round";
        EXPECT_LT(c.farthest, 6.f) << "a case lands far from the gun";
        EXPECT_FALSE(c.go) << "a case lies on after its time";
        tinkled += c.tinkled;
    }
    EXPECT_GT(tinkled, 0) << "no case makes a sound as it lands";
    EXPECT_LT(watch.longestAlive, 2.f);
}

}  // namespace
