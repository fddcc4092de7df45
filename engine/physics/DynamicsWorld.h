#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class PairRules;

// Bullet's world with one addition: before the solver runs, contact points between colliders
// that may not touch are dropped. The broadphase only sees whole bodies, so a body whose
// colliders sit on different layers needs this per-collider pass.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* config,
                  const PairRules& rules)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), rules_(rules) {}

protected:
    void solveConstraints(btContactSolverInfo& info) override {
        pruneContacts();
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

private:
    void pruneContacts();
    const PairRules& rules_;
};

}  // namespace engine::detail
