// Each gun as a player fires it on the shipped gameplay scene (taken up and fired through the
// HUD) sounds a shot of its own kind, at full quality: no two gun kinds share a shot, and every
// shot heard is 16-bit at 22,050 Hz or more.
#include <iterator>
#include <map>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

// The guns fired by holding the fire button (the remote charge is placed first, the bottle lit).
const int kFiring[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 21};

class GunSound : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        for (int gun : kFiring) engine::Prefs::setInt("GunUnlocked" + std::to_string(gun), 1);
    }

    // The clips started while fire is held for `seconds` and just after (the bow looses on
    // release).
    std::set<std::string> heardWhileFiring(engine::GameObject* enemy, float seconds) {
        auto* audio = engine::AudioSystem::nullBackend();
        EXPECT_NE(audio, nullptr);
        if (!audio) return {};
        audio->clearCalls();
        aimAtBody(enemy);
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < int(seconds / kDt); ++i) {
            aimAtBody(enemy);
            frame();
        }
        engine::UiDriver::release();
        run(0.3f);
        std::set<std::string> started;
        for (const auto& call : audio->calls()) {
            if (call.kind == engine::NullAudioBackend::Kind::Start) started.insert(call.clip);
        }
        return started;
    }
};

TEST_F(GunSound, EachGunKindFiredThroughTheHudSoundsItsOwnFullQualityShot) {
    playStage();
    run(1);
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* e = enemy->getComponent<EnemySoldier>();
    std::map<std::string, int> gunByShot;
    for (int gun : kFiring) {
        SCOPED_TRACE("gun " + std::to_string(gun));
        e->health = 100000;
        stage()->PlayerHealth = 100000;
        standOff(enemy, gun == 15 || gun == 16 ? 1.5f : 8);
        takeUp(gun);
        if (::testing::Test::HasFatalFailure()) return;
        int shots = 0;
        for (const std::string& clip : heardWhileFiring(enemy, 1.0f)) {
            if (clip.rfind("Shot", 0) != 0) continue;
            ++shots;
            auto [it, fresh] = gunByShot.emplace(clip, gun);
            EXPECT_TRUE(fresh || it->second == gun)
                << clip << " is also gun " << it->second << "'s shot";
            engine::AudioClipRef sound = engine::AudioClip::load("Sounds/" + clip);
            ASSERT_TRUE(sound && sound->hasSamples()) << clip;
            EXPECT_GE(sound->bitsPerSample(), 16) << clip;
            EXPECT_GE(sound->frequency(), 22050) << clip;
        }
        EXPECT_EQ(shots, 1) << "one shot sound of its own while the trigger is held";
        run(0.5f);
    }
    EXPECT_EQ(gunByShot.size(), std::size(kFiring));
}

}  // namespace
