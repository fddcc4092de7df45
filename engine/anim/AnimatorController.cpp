/*
 * Builds controllers from JSON and shares the loaded ones by path. Parsing first creates the
 * parameters and states, then walks the states again to turn the names used by transitions into
 * indices, so that a transition may point to a state listed later. The first inconsistency throws
 * a ParseError, which fromJson turns into a null result and a message. load puts the cache in
 * front of fromJson, and the FieldIO reader picks between load and an inline controller.
 */
#include "engine/anim/AnimatorController.h"

#include <unordered_map>

#include "engine/anim/AnimResources.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds strong references, so a loaded controller stays alive with no animator using it until
// clearCache runs.
std::unordered_map<std::string, AnimatorControllerRef>& cache() {
    static std::unordered_map<std::string, AnimatorControllerRef> c;
    return c;
}

// Carries the reason from any depth of the parser up to fromJson, the one place that catches it.
struct ParseError {
    std::string message;
};

// Quotes at most the first 120 characters of the offending JSON, so a fault in a large object
// still gives a short message.
[[noreturn]] void fail(const std::string& why, const Json& where) {
    throw ParseError{why + ": " + where.dump().substr(0, 120)};
}

// The pointer leads into `j` and is valid only as long as `j` is. Null means the key is absent; a
// key holding JSON null still gives a pointer, so the typed readers below reject it instead of
// using their fallback.
const Json* member(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string stringOf(const Json& j, const char* key, const std::string& fallback = {}) {
    const Json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_string()) fail(std::string(key) + " must be a string", j);
    return v->get<std::string>();
}

float numberOf(const Json& j, const char* key, float fallback) {
    const Json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_number()) fail(std::string(key) + " must be a number", j);
    return v->get<float>();
}

bool boolOf(const Json& j, const char* key, bool fallback) {
    const Json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(std::string(key) + " must be true or false", j);
    return v->get<bool>();
}

// Returns a reference in both cases, so the list for a missing key has to be static to outlive the
// call.
const Json& listOf(const Json& j, const char* key) {
    static const Json empty = Json::array();
    const Json* v = member(j, key);
    if (!v) return empty;
    if (!v->is_array()) fail(std::string(key) + " must be a list", j);
    return *v;
}

}  // namespace

// Fills the controller in place. The steps depend on each other's results, so their order in run()
// matters.
struct AnimatorController::Parser {
    AnimatorController& c;

    void parameters(const Json& list) {
        for (const auto& p : list) {
            if (!p.is_object()) fail("a parameter is an object", p);
            AnimatorParameter param;
            param.name = stringOf(p, "name");
            if (param.name.empty()) fail("parameter without a name", p);
            // Lookups by name return the first match, so a second parameter of the same name could
            // never be reached.
            if (c.findParameter(param.name) >= 0) fail("parameter named twice", p);
            auto type = parseParameterType(stringOf(p, "type", "float"));
            if (!type) fail("parameter type must be float, int, bool or trigger", p);
            param.type = *type;
            const Json* d = member(p, "default");
            // A boolean default is accepted for every parameter type: true becomes 1 and false 0.
            // Anything else must be a number, or be absent for 0.
            if (d && d->is_boolean())
                param.defaultValue = d->get<bool>() ? 1.f : 0.f;
            else
                param.defaultValue = numberOf(p, "default", 0);
            // A trigger starts unset whatever the data says; otherwise a transition testing it
            // could fire without anyone setting it.
            if (param.type == ParameterType::Trigger) param.defaultValue = 0;
            c.parameters_.push_back(std::move(param));
        }
    }

    // Null means a state without a clip, which is allowed. A string is a path to load; any other
    // value is parsed as a clip written inline, with the state's name passed along for it.
    AnimationClipRef clip(const Json& s, const std::string& stateName) {
        const Json* v = member(s, "clip");
        if (!v || v->is_null()) return nullptr;
        if (v->is_string()) {
            auto loaded = AnimationClip::load(v->get<std::string>());
            if (!loaded) fail("no clip " + v->get<std::string>(), s);
            return loaded;
        }
        std::string error;
        auto inlineClip = AnimationClip::fromJson(*v, stateName, &error);
        if (!inlineClip) throw ParseError{error};
        return inlineClip;
    }

    void entryMessages(const Json& list, AnimatorState& st) {
        for (const auto& m : list) {
            if (m.is_string()) {
                st.onEnter.push_back({m.get<std::string>(), {}});
            } else if (m.is_object() && member(m, "message")) {
                Value arg = member(m, "argument") ? valueFromJson(m["argument"]) : Value{};
                st.onEnter.push_back({stringOf(m, "message"), arg});
            } else {
                fail("an entry message is a name or {\"message\": name}", m);
            }
        }
    }

    // The object form is passed on whole as the config, "type" included, while a bare name gets an
    // empty object, so the config is an object either way.
    void behaviours(const Json& list, AnimatorState& st) {
        for (const auto& b : list) {
            if (b.is_string())
                st.behaviours.push_back({b.get<std::string>(), Json::object()});
            else if (b.is_object() && member(b, "type"))
                st.behaviours.push_back({stringOf(b, "type"), b});
            else
                fail("a state behaviour is a type name or {\"type\": name, ...}", b);
        }
    }

    void states(const Json& list) {
        if (list.empty()) fail("a controller needs at least one state", list);
        for (const auto& s : list) {
            if (!s.is_object()) fail("a state is an object", s);
            AnimatorState st;
            st.name = stringOf(s, "name");
            if (st.name.empty()) fail("state without a name", s);
            if (c.findState(st.name) >= 0) fail("state named twice", s);
            st.clip = clip(s, st.name);
            st.speed = numberOf(s, "speed", 1);
            st.speedParameter = stringOf(s, "speedParameter");
            entryMessages(listOf(s, "onEnter"), st);
            behaviours(listOf(s, "behaviours"), st);
            // Transitions are left out here because their targets may not exist yet; transitions()
            // adds them once every state is in place.
            c.states_.push_back(std::move(st));
        }
    }

    AnimatorCondition condition(const Json& j) {
        if (!j.is_object()) fail("a condition is an object", j);
        AnimatorCondition cond;
        cond.parameter = stringOf(j, "parameter");
        // Resolved once here, so the parameter can be read by index at run time instead of by
        // name. It relies on parameters() having run already.
        cond.parameterIndex = c.findParameter(cond.parameter);
        if (cond.parameterIndex < 0) fail("unknown parameter", j);
        auto mode = parseConditionMode(stringOf(j, "mode", "if"));
        if (!mode) fail("condition mode must be if, ifNot, greater, less, equals or notEqual", j);
        cond.mode = *mode;
        cond.threshold = numberOf(j, "threshold", 0);
        return cond;
    }

    AnimatorTransition transition(const Json& j) {
        if (!j.is_object()) fail("a transition is an object", j);
        AnimatorTransition t;
        t.to = c.findState(stringOf(j, "to"));
        if (t.to < 0) fail("transition to an unknown state", j);
        for (const auto& cj : listOf(j, "conditions")) t.conditions.push_back(condition(cj));
        t.exitTime = numberOf(j, "exitTime", 1);
        // Giving an exit time is enough to switch it on: {"exitTime": 0.5} yields true, leaving
        // both out yields false. An explicit "hasExitTime": false still wins, and "hasExitTime":
        // true alone uses the exit time of 1.
        t.hasExitTime = boolOf(j, "hasExitTime", member(j, "exitTime") != nullptr);
        t.duration = numberOf(j, "duration", 0);
        t.offset = numberOf(j, "offset", 0);
        t.canTransitionToSelf = boolOf(j, "canTransitionToSelf", false);
        // With neither, nothing would hold the transition back and the state would be left as soon
        // as it was entered.
        if (t.conditions.empty() && !t.hasExitTime) {
            fail("a transition needs conditions or an exit time", j);
        }
        return t;
    }

    // Entry i of the JSON list belongs to states_[i], because states() adds exactly one state per
    // entry or throws.
    void transitions(const Json& statesJson, const Json& anyJson) {
        for (size_t i = 0; i < statesJson.size(); ++i) {
            for (const auto& t : listOf(statesJson[i], "transitions")) {
                c.states_[i].transitions.push_back(transition(t));
            }
        }
        for (const auto& t : anyJson) {
            AnimatorTransition tr = transition(t);
            // Stricter than for a state's own transitions: an exit time alone is not enough here.
            if (tr.conditions.empty()) fail("an any-state transition needs conditions", t);
            c.anyState_.push_back(std::move(tr));
        }
    }

    // States that name no speed parameter keep index -1. Only the name is checked, not the
    // parameter's type.
    void speedParameters() {
        for (auto& st : c.states_) {
            if (st.speedParameter.empty()) continue;
            st.speedParameterIndex = c.findParameter(st.speedParameter);
            if (st.speedParameterIndex < 0) {
                throw ParseError{"state " + st.name + ": unknown speed parameter " +
                                 st.speedParameter};
            }
        }
    }

    void run(const Json& j) {
        if (!j.is_object()) fail("a controller is an object", j);
        parameters(listOf(j, "parameters"));
        const Json& statesJson = listOf(j, "states");
        states(statesJson);
        transitions(statesJson, listOf(j, "anyState"));
        speedParameters();
        // front() exists because states() refuses an empty list; without "defaultState" the first
        // state listed is the one entered.
        std::string def = stringOf(j, "defaultState", c.states_.front().name);
        c.defaultState_ = c.findState(def);
        if (c.defaultState_ < 0) fail("unknown default state", j);
    }
};

// A string "name" in the data overrides the name passed in. On failure the half-filled controller
// is dropped with its last reference, so callers get a complete controller or null.
AnimatorControllerRef AnimatorController::fromJson(const Json& j, std::string_view name,
                                                   std::string* error) {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::string(name);
    if (j.is_object() && j.contains("name") && j["name"].is_string()) c->name_ = j["name"];
    try {
        Parser{*c}.run(j);
    } catch (const ParseError& e) {
        if (error) *error = e.message;
        return nullptr;
    }
    return c;
}

AnimatorControllerRef AnimatorController::load(std::string_view path) {
    AnimationSystem::install();  // so Engine::reset clears the cache
    std::string key(path);
    // The key is the path exactly as given, so two spellings of one path load two separate
    // controllers.
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    auto j = AnimResources::loadJson(path);
    if (!j) return nullptr;
    std::string error;
    auto c = fromJson(*j, path, &error);
    // Failures are not cached: the next load of this path reads and parses the data again.
    if (!c) {
        Log::error("Animator :: load " + key + " : " + error);
        return nullptr;
    }
    cache()[key] = c;
    return c;
}

// Animators that hold a reference keep their controller; later loads build a new one.
void AnimatorController::clearCache() {
    cache().clear();
}

int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return int(i);
    }
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return int(i);
    }
    return -1;
}

// Returns the first match in state order. The pointer does not own the clip, so it must not
// outlive the states that hold it.
AnimationClip* AnimatorController::findClip(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.clip && s.clip->name() == name) return s.clip.get();
    }
    return nullptr;
}

void FieldIO<AnimatorControllerRef>::read(const Json& j, AnimatorControllerRef& out,
                                          LoadContext& ctx) {
    if (j.is_null()) return out.reset();
    const Json* path = j.is_string() ? &j : nullptr;
    // An object with a string "controller" is a reference to a path, even if it has other keys; an
    // object without one is parsed as the controller itself.
    if (j.is_object() && j.contains("controller") && j["controller"].is_string()) {
        path = &j["controller"];
    }
    if (path) {
        out = AnimatorController::load(path->get<std::string>());
        if (!out) ctx.error("no animator controller " + path->get<std::string>());
        return;
    }
    std::string error;
    out = AnimatorController::fromJson(j, "inline", &error);
    if (!out) ctx.error("animator controller: " + error);
}

}  // namespace engine
