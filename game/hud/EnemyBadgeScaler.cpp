/*
 * Plays a badge's tweens forward when it is enabled and rewinds them when it is disabled, so the
 * next showing starts from the beginning again. With shouldDisable set, a timed call switches the
 * object off.
 */
#include "game/hud/EnemyBadgeScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void EnemyBadgeScaler::bind(engine::ClassInfo<EnemyBadgeScaler>& c) {
    c.field("scale", &EnemyBadgeScaler::scale)
        .field("pos", &EnemyBadgeScaler::pos)
        .field("shouldDisable", &EnemyBadgeScaler::shouldDisable)
        .method("makeSelfDisable", &EnemyBadgeScaler::makeSelfDisable);
}

void EnemyBadgeScaler::awake() {
    if (!scale) scale = getComponent<engine::TweenScale>();
}

void EnemyBadgeScaler::onEnable() {
    if (scale) scale->playForward();
    if (pos) pos->playForward();
    // A badge popped again while it showed stays its full second from the new pop.
    cancelInvoke("makeSelfDisable");
    // The call is made by name, so this string, the one in cancelInvoke and the one in bind must
    // stay the same.
    if (shouldDisable) invoke("makeSelfDisable", 1);
}

void EnemyBadgeScaler::onDisable() {
    if (scale) scale->resetToBeginning();
    if (pos) pos->resetToBeginning();
}

void EnemyBadgeScaler::makeSelfDisable() {
    gameObject()->setActive(false);
}
