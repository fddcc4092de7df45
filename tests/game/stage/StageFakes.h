/*
 * Records what the stage code asks of its surroundings, so that a test can check afterwards which
 * calls came, with what values and when. The fakes are engine behaviours that a scene or template
 * can hold, and most of them also implement one stage interface. A call usually ends as an entry
 * in the fake's own CallLog, stamped with the game time; some fakes also keep the last values
 * handed over in public fields. StageTest::SetUp calls registerFakes after the engine reset and
 * before a test loads its scene.
 */
#pragma once
// Placeholder actors for the stage tests: they stand where the HUD, the player's registry and
// weapons, the enemies, the popups and the camera shake will be, and record what the stage
// asked of them and when.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/data/EnemyMeta.h"
#include "game/stage/StageCameraShake.h"
#include "game/stage/StageEnemy.h"
#include "game/stage/StageHud.h"
#include "game/stage/StageLoadout.h"
#include "game/stage/StagePlayerRegistry.h"
#include "game/stage/StagePopUps.h"

namespace stagetest {

// What text and value hold depends on the method recorded. An argument the method does not log
// leaves them empty or 0, so a 0 in value can mean either no argument or a real 0.
struct Call {
    std::string name;
    std::string text;
    float value = 0;
    float time = 0;
};

// Calls in order, with the game time each came at.
class CallLog {
public:
    // The clock is read as the call arrives, so that tests can compare the entry with the stage's
    // timeline later on.
    void add(std::string name, std::string text = {}, float value = 0) {
        calls.push_back({std::move(name), std::move(text), value, engine::Time::time()});
    }
    // Adds the result of the comparison, 1 for a match and 0 otherwise. The name must match in
    // full and in case: "HideLoading" and "showLoading" begin differently.
    int count(const std::string& name) const {
        int n = 0;
        for (auto& c : calls) n += c.name == name;
        return n;
    }
    // Walks from the newest entry back and gives null when the name was never logged. The pointer
    // leads into the vector, so a later add may move the entries and leave it dangling; read it
    // before running more frames.
    const Call* last(const std::string& name) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    std::vector<Call> calls;
};

// Each call is logged under the method's own name, so a test searches for exactly that spelling. A
// bool that is logged lands in value as 1 or 0.
class FakeHud : public engine::Behaviour, public StageHud {
public:
    static void bind(engine::ClassInfo<FakeHud>&) {}
    CallLog log;

    void showLoading() override { log.add("showLoading"); }
    void HideLoading() override { log.add("HideLoading"); }
    void setLoadingSliderVal(float v) override { log.add("setLoadingSliderVal", {}, v); }
    void ShowIntroPanel() override { log.add("ShowIntroPanel"); }
    void ShowWithOutIntroPanel() override { log.add("ShowWithOutIntroPanel"); }
    void ShowDescriptionPanel(const std::string& t) override { log.add("ShowDescriptionPanel", t); }
    void ShowCurrentControllerJoystick(bool s) override {
        log.add("ShowCurrentControllerJoystick", {}, s);
    }
    void setMissionStats(float f) override { log.add("setMissionStats", {}, f); }
    // Both counts go into the text and value stays 0: 3 of 10 is logged as "3/10".
    void setMissionStatsCount(int c, int t) override {
        log.add("setMissionStatsCount", std::to_string(c) + "/" + std::to_string(t));
    }
    // Only the text is kept; the flag leaves no trace in the log.
    void setTime(const std::string& t, bool) override { log.add("setTime", t); }
    void setHealth(float h) override { log.add("setHealth", {}, h); }
    void setArmourHealth(float a) override { log.add("setArmourHealth", {}, a); }
    void hideArmourBar() override { log.add("hideArmourBar"); }
    void ShowRunTimePopup(const std::string& m) override { log.add("ShowRunTimePopup", m); }
    void showDamageEffect() override { log.add("showDamageEffect"); }
    void showBloodEffect() override { log.add("showBloodEffect"); }
    void showShotTypeText(const std::string& t) override { log.add("showShotTypeText", t); }
    void ShowDangerAlert() override { log.add("ShowDangerAlert"); }
    void HideDangerAlert() override { log.add("HideDangerAlert"); }
    void showRetryPopUp() override { log.add("showRetryPopUp"); }
    void showCompletePopUp() override { log.add("showCompletePopUp"); }
    void showFailedPopUp() override { log.add("showFailedPopUp"); }
    void ShowLevelCompleteUI() override { log.add("ShowLevelCompleteUI"); }
    void ShowLevelFailedUI() override { log.add("ShowLevelFailedUI"); }
    void DisabLeAllControls() override { log.add("DisabLeAllControls"); }
    void EnableCurrentControllerUI() override { log.add("EnableCurrentControllerUI"); }
    void AlertBullets(bool alert) override { log.add("AlertBullets", {}, alert); }
    void showReloadingGunFiller() override { log.add("showReloadingGunFiller"); }
    void showReloadingBtn() override { log.add("showReloadingBtn"); }
    void hideReloadingBtn() override { log.add("hideReloadingBtn"); }
};

class FakePlayers : public engine::Behaviour, public StagePlayerRegistry {
public:
    std::vector<engine::Ref<engine::GameObject>> controllers;
    int currentId = 0;
    CallLog log;
    std::vector<int> missiles;
    engine::Ref<engine::Transform> placedAt;

    static void bind(engine::ClassInfo<FakePlayers>& c) {
        // The one member bound by name; the others are filled by the calls below.
        c.field("controllers", &FakePlayers::controllers);
    }
    // An id at or past the end selects controller 0, but the log keeps the id that was asked for:
    // with 3 controllers, id 5 sets currentId to 0 and logs 5.
    void setCurrentControllerId(int id) override {
        currentId = id >= int(controllers.size()) ? 0 : id;
        log.add("setCurrentControllerId", {}, float(id));
    }
    // With no controllers the id 0 is not below the size 0, so the result is null rather than a
    // read outside the list.
    engine::GameObject* currentControllerObject() override {
        return currentId < int(controllers.size()) ? controllers[size_t(currentId)].get() : nullptr;
    }
    void setInitialMissiles(const std::vector<int>& counts) override {
        missiles = counts;
        log.add("setInitialMissiles");
    }
    // Notes the request without moving anything or changing currentId. A null point is accepted
    // and logged with an empty name.
    void setControllerPosition(engine::Transform* point, int id) override {
        placedAt = point;
        log.add("setControllerPosition", point ? point->gameObject()->name() : "", float(id));
    }
};

// guns holds the list from the latest SetDefaultGuns call, since each call replaces the one
// before; the log tells how many calls there were.
class FakeLoadout : public engine::Behaviour, public StageLoadout {
public:
    static void bind(engine::ClassInfo<FakeLoadout>&) {}
    CallLog log;
    std::vector<GunItem> guns;
    void SetDefaultGuns(const std::vector<GunItem>& items) override {
        guns = items;
        log.add("SetDefaultGuns");
    }
    void setUnlockedGuns() override { log.add("setUnlockedGuns"); }
};

// A spawned enemy: what it was handed and the start-of-play messages it took.
class FakeEnemy : public engine::Behaviour, public StageEnemy {
public:
    // The two start methods belong to no override here, so binding them by name is what lets a
    // message reach them.
    static void bind(engine::ClassInfo<FakeEnemy>& c) {
        c.field("kind", &FakeEnemy::kind)
            .method("StartWalking", &FakeEnemy::StartWalking)
            .method("StartMoving", &FakeEnemy::StartMoving);
    }
    std::string kind;  // soldier, tank or helicopter (set by its template)
    std::string modelId;
    // Stays -1 until setInitials has run, which setStopPoint uses to tell the order of the two
    // calls.
    int index = -1;
    float health = 0;
    std::vector<int> stops;
    bool stopsBeforeInitials = false;
    int walking = 0, moving = 0;
    float spawnedAt = 0;

    void awake() override { spawnedAt = engine::Time::time(); }
    void setInitials(const EnemyMeta& meta, int i) override {
        modelId = meta.modelId;
        health = float(meta.health);
        index = i;
    }
    // Records whether the stops came too early: with index still -1 the flag becomes true, while
    // after setInitials(meta, 0) it is false. Every call sets the flag and the stops anew.
    void setStopPoint(const std::vector<int>& points) override {
        stops = points;
        stopsBeforeInitials = index < 0;
    }
    void StartWalking() { ++walking; }
    void StartMoving() { ++moving; }
};

class FakePopUps : public engine::Behaviour, public StagePopUps {
public:
    static void bind(engine::ClassInfo<FakePopUps>&) {}
    CallLog log;
    // The entry is filed under the popup's name, not under "ShowPopUp", so count(name) tells how
    // often that one was shown. The third string is dropped.
    void ShowPopUp(const std::string& name, const std::string& title, const std::string&,
                   float stay) override {
        log.add(name, title, stay);
    }
};

class FakeShake : public engine::Behaviour, public StageCameraShake {
public:
    static void bind(engine::ClassInfo<FakeShake>&) {}
    CallLog log;
    // The duration travels as text because an entry has one number only; std::to_string writes six
    // decimals, so 0.5 becomes "0.500000".
    void ShakeCamera(float amount, float duration) override {
        log.add("ShakeCamera", std::to_string(duration), amount);
    }
};

// Takes the messages the stage sends by name to the weapon root, the camera switcher and the
// organiser's cut-scene.
class MessageCatcher : public engine::Behaviour {
public:
    CallLog log;
    // No interface declares these methods, so the bound names must stay equal to the message names
    // the stage sends.
    static void bind(engine::ClassInfo<MessageCatcher>& c) {
        c.method("showCrossHairFunc", &MessageCatcher::showCrossHairFunc)
            .method("HideCrossHairFunc", &MessageCatcher::HideCrossHairFunc)
            .method("DoFade", &MessageCatcher::DoFade)
            .method("setAnimation", &MessageCatcher::setAnimation)
            .method("setPath", &MessageCatcher::setPath);
    }
    void showCrossHairFunc() { log.add("showCrossHairFunc"); }
    void HideCrossHairFunc() { log.add("HideCrossHairFunc"); }
    void DoFade() { log.add("DoFade"); }
    void setAnimation() { log.add("setAnimation"); }
    // A null path is still logged, with an empty name, so the test can see that the message came.
    void setPath(engine::Ref<engine::GameObject> path) {
        log.add("setPath", path ? path->name() : "");
    }
};

// A new fake has to be added here as well. The function is inline so that several test files can
// include this header without defining it twice.
inline void registerFakes() {
    engine::registerClass<FakeHud>();
    engine::registerClass<FakePlayers>();
    engine::registerClass<FakeLoadout>();
    engine::registerClass<FakeEnemy>();
    engine::registerClass<FakePopUps>();
    engine::registerClass<FakeShake>();
    engine::registerClass<MessageCatcher>();
}

}  // namespace stagetest
