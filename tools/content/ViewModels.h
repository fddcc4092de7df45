#pragma once
// The soldier's view models: one per catalogue gun, each carrying the weapon class built for
// that gun, with its clips, sounds, moving parts and the templates it throws or shoots.
#include <string>
#include <utility>
#include <vector>

#include "Json.h"
#include "Player.h"

namespace gen {

// The view-model camera's field of view, at the hip and aimed: near the eye's own, so the gun
// in hand is drawn at about its size and fits the screen's middle beside the HUD's buttons.
constexpr float kViewModelFov = 50, kViewModelAimFov = 32;

// "Players/playerController/MainCamera/Weapons/Gun<id>".
Object viewModel(const CatalogueGun& g);
// The weapon class placed on a catalogue gun's slot.
std::string weaponClassFor(int gunId);
// "Weapons/..." templates the view models shoot, throw or place; rounds carry the damage the
// catalogue sells their gun with.
std::vector<std::pair<std::string, Object>> gunProjectileTemplates(
    const std::vector<CatalogueGun>& guns);
// "WeaponAmmoManager": the ammunition bridge with the air strike's zone (hidden until a strike).
Object airStrikeObject();

}  // namespace gen
