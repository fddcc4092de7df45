#pragma once

// What the soldier's body and look ask of the weapon selector beside them, without its header:
// the weapons put away while he climbs, and whether the shown gun is aimed.
class HeldWeapons {
public:
    virtual ~HeldWeapons() = default;

    virtual void setWeaponsHidden(bool hidden) = 0;
    virtual bool aimed() const = 0;
};
