#pragma once
#include <vector>

class EnemyMeta;

// What the level organiser asks of an enemy it has just spawned (soldier or vehicle). The
// record lives only until the wave has finished spawning: copy what you keep.
class StageEnemy {
public:
    virtual ~StageEnemy() = default;

    // `index` is the record's place in the wave's working list when it was drawn.
    virtual void setInitials(const EnemyMeta& meta, int index) = 0;
    // Vehicles: the path points where they stop; set before setInitials. Soldiers ignore it.
    virtual void setStopPoint(const std::vector<int>& points) { (void)points; }
};
