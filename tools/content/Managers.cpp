// The gameplay scene's controller and managers.
#include "Sounds.h"
#include "StageObjects.h"

namespace gen {

namespace {

// The name goes into the path as given, so "Enemy_bullet_Pool" becomes "Pools/Enemy_bullet_Pool";
// nothing here checks it, so its spelling must match the template's.
Object poolEntry(const std::string& name, int count) {
    return Object{{"Prefab", Object{{"template", "Pools/" + name}}}, {"Count", count}};
}

}  // namespace

Object sceneControllerObject() {
    // The reference is made from a name, so "DummyManager" must stay the same here and in
    // dummyManagerObject().
    return Obj("GameSceneController")
        .comp("GameSceneController", Object{{"DummyManager", refTo("DummyManager")}})
        .comp("AudioSource", Object{{"playOnAwake", false}})
        .json();
}

// A root of its own: a manager made on it keeps its object across scene loads, and a child
// would take the stage controller along.
Object dummyManagerObject() {
    return Obj("DummyManager").json();
}

Object eventHubObject() {
    // No fields are passed, so the component keeps its own defaults.
    return Obj("EventManager").comp("EventManager").json();
}

Object soundControllerObject() {
    // The keys stand for the component's fields and must keep their exact spelling, including the
    // capital in "IntroBg". Fields that hold several clips are filled through soundRefs or
    // voiceSets; the others get a single reference.
    Object f{{"buttonClickClip", soundRef("ButtonClick")},
             {"mainMenuBg", soundRef("MainMenuMusic")},
             {"IntroBg", soundRef("IntroMusic")},
             {"inGameBgMusic", soundRef("InGameMusic")},
             {"gameCompleteMusic", soundRef("GameCompleteMusic")},
             {"gameOverClip", soundRef("GameOver")},
             {"gameOverVoice", soundRef("GameOverVoice")},
             {"consumeStoreProduct", soundRef("StoreProduct")},
             {"claimProduct", soundRef("Claim")},
             {"giftPopUp", soundRef("GiftPopUp")},
             {"collectStar", soundRef("CollectStar")},
             {"gameCompleteVoice", soundRef("GameCompleteVoice")},
             {"gameCompleteSound", soundRef("GameCompleteSound")},
             {"alertAnimalClip", soundRef("AnimalAlert")},
             {"blastClip", soundRef("Blast")},
             {"typeWriterTick", soundRef("TypeWriterTick")},
             {"gunCollectSound", soundRef("GunCollect")},
             {"voices", soundRefs("BattleVoice")},
             {"startClips", soundRefs("StartVoice")},
             {"headShotClips", soundRefs("HeadShot")},
             {"voicesByLanguage", voiceSets()}};
    // With playOnAwake off the source stays silent until code starts it, and with loop on its clip
    // then repeats until stopped.
    return Obj("SoundController")
        .comp("SoundController", f)
        .comp("AudioSource", Object{{"playOnAwake", false}, {"loop", true}})  // the music
        .json();
}

Object objectPoolObject() {
    // Each pool has its own count: player bullets and tracers get 40 each, rockets only 6. The
    // entries add up to 161.
    Object entries =
        Object::array({poolEntry("Enemy_bullet_Pool", 30), poolEntry("EnemyHitEffect_Pool", 15),
                       poolEntry("MetalDecalPool", 20), poolEntry("PlayerBullet_Pool", 40),
                       poolEntry("PlayerRocket_Pool", 6), poolEntry("PlayerTracer_Pool", 40),
                       poolEntry("EnemyTracer_Pool", 10)});
    return Obj("ObjectPool").comp("ObjectPool", Object{{"Entries", entries}}).json();
}

}  // namespace gen
