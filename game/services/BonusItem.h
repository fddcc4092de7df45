#pragma once
#include "engine/core/FieldIO.h"

// One slot of the spin wheel (editor data).
struct BonusItem {
    int ID = 0;                    // prize number 1-8
    float ProbabilityPercent = 0;  // the slot's chance, in percent
    float Angle = 0;               // pointer angle (degrees) that points at the slot

    float Percent() const { return ProbabilityPercent / 100.f; }
    // Orders by Percent: negative, 0 or positive.
    int CompareTo(const BonusItem& other) const {
        return Percent() < other.Percent() ? -1 : (Percent() > other.Percent() ? 1 : 0);
    }

    static void fields(engine::RecordInfo<BonusItem>& r) {
        r.field("ID", &BonusItem::ID)
            .field("ProbabilityPercent", &BonusItem::ProbabilityPercent)
            .field("Angle", &BonusItem::Angle);
    }
};
