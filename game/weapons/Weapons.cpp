/*
 * Looks a weapon up by slot and id in a constant table and builds a fresh WeaponData from the
 * matching row, deriving its asset paths from the name.
 */
#include "game/weapons/Weapons.h"

#include <array>
#include <string>

namespace {
struct Row {
    int slot, id;
    const char* name;
    float rate, reload;
    int magazine, clip, bullets;
    float damage, range;
};

// Ids restart at 0 in each slot, so only the pair picks a row: {2, 1} is AK47, while id 1 alone
// also fits Knife and Gernade.
constexpr std::array<Row, 8> kRows{{
    {0, 0, "Hands", 1.5f, 0, 0, 0, 0, 10, 10},
    {0, 1, "Knife", 1.5f, 0, 0, 0, 0, 10, 10},
    {1, 0, "Glock18", 0.3f, 2.7f, 20, 8, 1, 20, 50},
    {1, 1, "Gernade", 2, 3, 5, 1, 1, 110, 200},
    {2, 0, "M4", 0.2f, 3, 5, 30, 1, 50, 100},
    {2, 1, "AK47", 0.22f, 3, 5, 20, 1, 75, 100},
    {3, 0, "AWP", 0.3f, 1, 5, 1, 1, 110, 200},
    {4, 0, "Gernade", 2, 3, 10, 10, 1, 110, 200},
}};
}  // namespace

std::optional<WeaponData> Weapons::GetDataByID_Fast(int id, wSlotsType slotType) {
    for (const Row& row : kRows) {
        if (row.slot != int(slotType) || row.id != id) continue;
        WeaponData d;
        d.name = row.name;
        // Rows with the same name share all three paths, as the two Gernade rows do; AK47 gets
        // "Prefabs/Weapons/FPV/v_AK47" as its path_FPV.
        d.path_TPV = std::string("Prefabs/Weapons/TPV/") + row.name;
        d.path_FPV = std::string("Prefabs/Weapons/FPV/v_") + row.name;
        d.path_Sound_Attack = std::string("Sounds/Weapons/") + row.name + "/singleshot1";
        d.attackRate = row.rate;
        d.reloadTime = row.reload;
        d._magzine = row.magazine;
        d._clip = row.clip;
        d._bullets = row.bullets;
        d._damage = row.damage;
        d._range = row.range;
        return d;
    }
    return std::nullopt;
}
