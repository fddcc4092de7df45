#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class PairRules;

// Bullet's world with two changes. Before the solver runs, contact points between colliders
// that may not touch are dropped: the broadphase only sees whole bodies, so a body whose
// colliders sit on different layers needs this per-collider pass. And fast bodies are only
// stopped at what they would pass through (motion clamping), without Bullet's predictive
// contacts, which brake a projectile long before it arrives.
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
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

private:
    void pruneContacts();
    const PairRules& rules_;
};

}  // namespace engine::detail
