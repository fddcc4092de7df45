#pragma once
#include "game/weapons/ShooterVariant.h"

// The pump shotgun: `projectilecount` pellets a shot, a pump after every shot but the last,
// and a reload shell by shell that keeps the shells already loaded.
class shotgun : public ShooterVariant {
public:
    engine::Ref<engine::GameObject> handshell;  // the shell in the loading hand
    engine::AudioClipRef pumpSound, reloadonceSound, reloadlastSound;
    engine::AnimationClipRef toreloadAnim, reloadonceAnim, reloadlastAnim, pumpAnim;

    static void bind(engine::ClassInfo<shotgun>& c);

    void onstart() override;
    void fire() override;
    void reload() override;
    engine::Routine setfire();
    engine::Routine setreload();

    void awake() override;
    void update() override;

private:
    void shoot();
};
