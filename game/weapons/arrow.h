#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

// A loosed arrow: pushes itself forward, sticks into what it strikes, hurts an enemy it strikes
// and cleans itself up. Its strike (or its expiry) ends the bow's slow motion.
class arrow : public engine::Behaviour {
public:
    float speed = 100;  // forward push every frame
    float damage = 50;
    engine::Ref<engine::GameObject> cam;  // the camera riding on the arrow

    static void bind(engine::ClassInfo<arrow>& c);

    void SetDamage(float d);
    void DestroyCam();

    void awake() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onDestroy() override;

private:
    void hurt(engine::GameObject* struck);
    bool struck_ = false;
};
