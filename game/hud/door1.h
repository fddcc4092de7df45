#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A door the player opens and closes with the "Action" button while standing in its trigger.
class door1 : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> door;              // the moving part
    engine::Ref<engine::AudioSource> myAudioSource;   // the move loop
    engine::Ref<engine::AudioSource> myAudioSource2;  // one-shots
    engine::AudioClipRef moveSound, actionsound;
    bool canOpen = true;
    float speed = 2;               // units per second
    engine::Vec3 moveposition{0};  // the open position, from the start
    engine::Vec3 startposition{0}, oldposition{0}, currentposition{0};
    float doorvelocity = 0;
    bool opendoor = false;

    static void bind(engine::ClassInfo<door1>& c);
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::Collider* other) override;

private:
    void moveSoundFollows();
    // A press is read once a frame but trigger contacts come once a physics step and collider,
    // so it is held until the next step has seen it and acts at most once.
    bool pressHeld_ = false;
    int stepsSincePress_ = 0;
};
