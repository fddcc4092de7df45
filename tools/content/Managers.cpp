// The gameplay scene's controller and managers.
#include "StageObjects.h"

namespace gen {

namespace {

// A timed clip: silent, but it lasts, so "is it still playing" behaves as with real sound.
Object clip(const std::string& name, float length) {
    return Object{{"name", name}, {"length", length}};
}

Object clips(const std::string& prefix, int count, float length) {
    Object list = Object::array();
    for (int i = 0; i < count; ++i) {
        list.push_back(
            clip(prefix + (i < 10 ? "0" : "") + std::to_string(i), length + 0.1f * float(i % 5)));
    }
    return list;
}

Object poolEntry(const std::string& name, int count) {
    return Object{{"Prefab", Object{{"template", "Pools/" + name}}}, {"Count", count}};
}

}  // namespace

Object sceneControllerObject() {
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
    return Obj("EventManager").comp("EventManager").json();
}

Object soundControllerObject() {
    Object f{{"buttonClickClip", clip("ButtonClick", 0.15f)},
             {"mainMenuBg", clip("MainMenuMusic", 90)},
             {"IntroBg", clip("IntroMusic", 30)},
             {"inGameBgMusic", clip("InGameMusic", 120)},
             {"gameCompleteMusic", clip("GameCompleteMusic", 20)},
             {"gameOverClip", clip("GameOver", 2.5f)},
             {"gameOverVoice", clip("GameOverVoice", 1.8f)},
             {"consumeStoreProduct", clip("StoreProduct", 0.6f)},
             {"claimProduct", clip("Claim", 0.8f)},
             {"giftPopUp", clip("GiftPopUp", 1)},
             {"collectStar", clip("CollectStar", 0.5f)},
             {"gameCompleteVoice", clip("GameCompleteVoice", 2)},
             {"gameCompleteSound", clip("GameCompleteSound", 3)},
             {"alertAnimalClip", clip("AnimalAlert", 1.2f)},
             {"blastClip", clip("Blast", 1.5f)},
             {"typeWriterTick", clip("TypeWriterTick", 0.05f)},
             {"gunCollectSound", clip("GunCollect", 0.7f)},
             {"voices", clips("BattleVoice", 17, 1.4f)},
             {"startClips", clips("StartVoice", 2, 2.2f)},
             {"headShotClips", clips("HeadShot", 2, 0.9f)}};
    return Obj("SoundController")
        .comp("SoundController", f)
        .comp("AudioSource", Object{{"playOnAwake", false}})
        .json();
}

Object objectPoolObject() {
    Object entries =
        Object::array({poolEntry("Enemy_bullet_Pool", 30), poolEntry("EnemyHitEffect_Pool", 15),
                       poolEntry("MetalDecalPool", 20)});
    return Obj("ObjectPool").comp("ObjectPool", Object{{"Entries", entries}}).json();
}

}  // namespace gen
