/*
 * A plain record of one weapon's texts and numbers, with a fields function that ties each member
 * to a text name.
 */
#pragma once
#include <string>

#include "engine/core/FieldIO.h"

// One weapon's values in the old weapon tables.
struct WeaponData {
    std::string name;
    std::string path_TPV, path_FPV, path_Sound_Attack;
    float attackRate = 0;
    float reloadTime = 0;
    int _magzine = 0, _clip = 0, _bullets = 0;
    // Weapons::GetDataByID_Fast fills in every member but _zoomVal, which stays at 25 in the
    // records it returns.
    float _damage = 10, _range = 100, _zoomVal = 25;

    // The names are separate strings: renaming a member does not change its text name.
    static void fields(engine::RecordInfo<WeaponData>& r) {
        r.field("name", &WeaponData::name)
            .field("path_TPV", &WeaponData::path_TPV)
            .field("path_FPV", &WeaponData::path_FPV)
            .field("path_Sound_Attack", &WeaponData::path_Sound_Attack)
            .field("attackRate", &WeaponData::attackRate)
            .field("reloadTime", &WeaponData::reloadTime)
            .field("_magzine", &WeaponData::_magzine)
            .field("_clip", &WeaponData::_clip)
            .field("_bullets", &WeaponData::_bullets)
            .field("_damage", &WeaponData::_damage)
            .field("_range", &WeaponData::_range)
            .field("_zoomVal", &WeaponData::_zoomVal);
    }
};
