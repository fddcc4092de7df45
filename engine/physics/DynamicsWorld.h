#pragma once
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class PairRules;

// Bullet's world with three changes. Before the solver runs, contact points between colliders
// that may not touch are dropped: the broadphase only sees whole bodies, so a body whose
// colliders sit on different layers needs this per-collider pass. Fast bodies are only stopped
// at what they would pass through (motion clamping), without Bullet's predictive contacts,
// which brake a projectile long before it arrives. And the clamping sweep of a body whose
// motion stays inside its own broadphase box only tests the pairs the broadphase found for it,
// instead of walking the whole world's trees once per projectile and step.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* config,
                  const PairRules& rules)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), rules_(rules) {}

    // Checks: how many clamping sweeps took the broadphase's pairs and how many the whole world.
    int pairSweeps = 0;
    int worldSweeps = 0;

protected:
    void solveConstraints(btContactSolverInfo& info) override {
        pruneContacts();
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    void pruneContacts();
    void gatherPartners();
    btScalar clampingSweep(btRigidBody& body, const btTransform& to);

    const PairRules& rules_;
    // Each moving object's broadphase partners this step, sorted by object.
    std::vector<std::pair<const btCollisionObject*, btBroadphaseProxy*>> partners_;
    bool partnersGathered_ = false;
    // Each moving body's pose and velocities when its motion was first predicted this step:
    // while the solver leaves them alone, that prediction is the step's end pose as it stands.
    struct Predicted {
        btTransform from;
        btVector3 linear, angular;
    };
    std::vector<Predicted> predictedWith_;
};

}  // namespace engine::detail
