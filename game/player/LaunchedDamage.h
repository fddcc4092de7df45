#pragma once

namespace engine {
class GameObject;
}

// What a launcher (the soldier's or an enemy's) asks of the damage carrier on a projectile it
// fires; the weapons' damage components implement it.
class LaunchedDamage {
public:
    virtual ~LaunchedDamage() = default;

    // Who fired it: its hits are his, and it never touches him.
    virtual void setShooter(engine::GameObject* shooter) = 0;
    // A launcher bullet hits as hard as its launcher says; other carriers keep their own damage.
    virtual void setLaunchDamage(float damage) { (void)damage; }
    // A missile goes off before its life runs out; other carriers wait for a contact.
    virtual void goOff() {}
};
