#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Resources.h"
#include "game/player/WeaponBase.h"

// One gun mounted on something: the player's mounted guns and vehicles, and the enemy tanks,
// helicopters and gun emplacements. Owns the magazine, fire-rate gate, spread, aim, damage
// hand-over, reload, lock-on, muzzle flash, shell and shot sound; projectiles come from the
// object pool by `bulletName`.
class WeaponLauncher : public WeaponBase {
public:
    using TransformRef = engine::Ref<engine::Transform>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::vector<TransformRef> MissileOuter;
    engine::TemplateRef Missile;
    float FireRate = 0.1f;
    float Spread = 1;
    float ForceShoot = 8000;
    int NumBullet = 1;
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1;
    bool ShowHUD = true;
    engine::TextureRef TargetLockOnTexture;
    engine::TextureRef TargetLockedTexture;
    float DistanceLock = 200;
    float TimeToLock = 2;
    float AimDirection = 0.8f;
    bool Seeker = false;
    engine::TemplateRef Shell;
    float ShellLifeTime = 4;
    std::vector<TransformRef> ShellOuter;
    int ShellOutForce = 300;
    engine::TemplateRef Muzzle;
    float MuzzleLifeTime = 2;
    std::vector<engine::AudioClipRef> SoundGun;
    engine::AudioClipRef SoundReloading;
    engine::AudioClipRef SoundReloaded;
    float timetolockcount = 0;
    float nextFireTime = 0;
    ObjectRef target;
    engine::Vec3 torqueTemp{0};
    float reloadTimeTemp = 0;
    engine::Ref<engine::AudioSource> audio;
    bool Reloading = false;
    float ReloadingProcess = 0;
    ObjectRef aim;  // the HUD crosshair, used with canaim
    engine::Ref<engine::Camera> cam;
    bool canaim = false;
    bool isDestructionWeapon = false;  // enemy guns: aim at the player
    TransformRef playerTransform;
    std::string bulletName = "Bullet_Machine_Pooling";
    int currentOuter = 0;

    // A lock-on marker as the GUI pass draws it: texture in a screen rectangle (top-left origin),
    // and for the locked target a label beside it.
    struct LockMarker {
        engine::TextureRef texture;
        float x = 0, y = 0, w = 0, h = 0;
        bool locked = false;
        std::string label;  // "<name> <metres>m." when locked, in (labelX, labelY, 200, 30)
        float labelX = 0, labelY = 0;
    };
    // Markers of the last GUI pass (only with Seeker and ShowHUD).
    std::vector<LockMarker> markers;

    static void bind(engine::ClassInfo<WeaponLauncher>& c);

    // One shot; damage above 0 replaces the damage of the shot's pooled bullets.
    void Shoot(float damage);
    // A shot now would happen: a round in the magazine (or infinite) and the gate open.
    bool canShoot() const;
    void Unlock();
    engine::Transform* GetCurrentPlayerTransform() const;
    // Where enemy guns aim: the current controller's `targetPoint`, else `player`'s position.
    engine::Vec3 playerAimPoint(const engine::Transform& player) const;
    void DrawTargetLockon(engine::Transform* aimTarget, bool locked);

public:
    // Engine entry points.
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    void spin();
    void seek();
    void reload();
    void drawMarkers();
    std::vector<engine::GameObject*> lockCandidates(const std::string& tag) const;
    void playReloadClip(const engine::AudioClipRef& clip);
    bool inLockCone(engine::Transform* t) const;
    engine::Transform* currentOrigin() const;
    void showMuzzle(engine::Transform* origin);
    void launchProjectile(float damage);
    void aimProjectile(engine::GameObject* projectile, const engine::Vec3& spread);
    void handOver(engine::GameObject* projectile, float damage);
    void ejectShell();
    void playShotSound();
};
