#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

class GunModel;
class WeaponManagerStore;

// The scene's ammunition bridge. Its ammunition calls go out as messages to its own object,
// for whoever takes them; it takes "addAmmosJS" itself and hands the rounds to the gun in the
// soldier's hands. It also holds the air strike's damage object, switched on for 5 s a strike.
class WeaponAmmoManagerCS : public engine::Behaviour {
public:
    int ammos = 5;
    int clipSize = 20;
    engine::Ref<engine::GameObject> poison;  // the air strike's zone
    engine::TemplateRef strikeEffect;        // the bombs seen bursting on each enemy
    int gunCount = 0;

    static void bind(engine::ClassInfo<WeaponAmmoManagerCS>& c);

    void setAmmos(int gunId, int clipSize, int totalBullets);
    void AddAmmos(int count);
    void addAmmosJS(int count);
    void setDefaultGuns(const std::vector<int>& gunsIndex);
    void setGunSpecs(int gunId, const GunModel& model);
    void enablePoison();
    void disablePoison();
    static int getIndexAccordingToNewController(int ind);
    void setUnlockedGuns(const WeaponManagerStore& store);
    void setInitialAmmos();
};
