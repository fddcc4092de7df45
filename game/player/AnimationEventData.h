#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldIO.h"

// A clip and the named events to add to it at run time.
struct AnimationEventData {
    struct EventData {
        float eventTime = 0;  // seconds into the clip
        std::string functionName;
        static void fields(engine::RecordInfo<EventData>& r) {
            r.field("eventTime", &EventData::eventTime)
                .field("functionName", &EventData::functionName);
        }
    };

    engine::AnimationClipRef motionClip;
    std::vector<EventData> events;

    static void fields(engine::RecordInfo<AnimationEventData>& r) {
        r.field("motionClip", &AnimationEventData::motionClip)
            .field("events", &AnimationEventData::events);
    }
};
