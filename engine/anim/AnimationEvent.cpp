/*
 * Reads timed method calls from JSON and compares them, turning the optional argument into a
 * Value.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/core/GameObject.h"

namespace engine {

bool operator==(const AnimationEvent& a, const AnimationEvent& b) {
    return a.time == b.time && a.functionName == b.functionName && a.argument == b.argument;
}

Value valueFromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    // Integers are tested before numbers because is_number holds for both: 2 becomes an int, 2.0 a
    // float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        return Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    }
    // Null, objects and other lists give a default Value, so an argument of such a kind does not
    // fail the event.
    return {};
}

std::optional<AnimationEvent> AnimationEvent::fromJson(const nlohmann::json& j,
                                                       std::string* error) {
    // `error` may be null here; the event is then refused without a reason.
    auto fail = [&](const std::string& why) -> std::optional<AnimationEvent> {
        if (error) *error = why + ": " + j.dump();
        return std::nullopt;
    };
    if (!j.is_object()) return fail("an event is an object");
    auto time = j.find("time");
    auto fn = j.find("function");
    if (time == j.end() || !time->is_number()) return fail("event without a time");
    if (fn == j.end() || !fn->is_string() || fn->get<std::string>().empty()) {
        return fail("event without a function name");
    }
    AnimationEvent e;
    e.time = time->get<float>();
    e.functionName = fn->get<std::string>();
    if (auto a = j.find("argument"); a != j.end()) e.argument = valueFromJson(*a);
    return e;
}

}  // namespace engine
