/*
 * Walks the event tables once in start and adds each entry to its clip, skipping records without
 * one.
 */
#include "game/player/AnimationPrepare.h"

void AnimationPrepare::bind(engine::ClassInfo<AnimationPrepare>& c) {
    c.field("animationEvents", &AnimationPrepare::animationEvents);
}

void AnimationPrepare::start() {
    for (const AnimationEventData& record : animationEvents) {
        if (!record.motionClip) continue;
        for (const auto& e : record.events) {
            engine::AnimationEvent event;
            event.time = e.eventTime;
            event.functionName = e.functionName;
            // Events are added to what the clip already has, so two records naming the same clip
            // both take effect.
            record.motionClip->addEvent(event);
        }
    }
}
