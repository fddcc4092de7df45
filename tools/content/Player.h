#pragma once
// The player's side of the gameplay scene: the controller registry with the third-person body,
// the soldier on foot with a view model per catalogue gun, and the mounted gun; the weapon
// templates they use (impact marks, shells) and the player's pooled projectiles.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Json.h"

namespace gen {

// One gun of the catalogue (Managers/WeaponManagerStore), at its first upgrade level.
struct CatalogueGun {
    int id = 0;
    std::string name;
    int clipSize = 0, totalBullets = 0;
    float damage = 0, reloadTime = 0, zoom = 45, fireRate = 1;
};

std::vector<CatalogueGun> readCatalogue(const std::filesystem::path& file);

// Root object "Players": `AllGameControllers` and its controllers (0 third person, 1 soldier,
// 2 mounted gun), each with its camera rig.
Object playersObject(const std::vector<CatalogueGun>& guns);

// "Weapons/..." templates: impact marks, the spent shell, and what the guns shoot and throw.
std::vector<std::pair<std::string, Object>> weaponTemplates(const std::vector<CatalogueGun>& guns);

// The animator controllers of the player's side: the third-person body's (standing, "Duck",
// "Fire", "Gernade") and the cut-scene walker's (a walk the whole time he is shown).
Object playerBodyAnimator();
Object cutSceneWalkerAnimator();
// "Characters/CutSceneWalker": the walker of a location's cut-scene, a soldier of the player's
// side with his rifle, walking by that animator.
Object cutSceneWalker();

// Layers: the player's own colliders and the view models, left out of the player's rays.
constexpr int kPlayerLayer = 8, kViewModelLayer = 12;

}  // namespace gen
