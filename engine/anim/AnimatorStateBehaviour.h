#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Animator;

// Code attached to a controller state by type name (in data: "behaviours": ["Name"]). Each
// animator gets its own instances, made when its controller is bound.
class AnimatorStateBehaviour {
public:
    using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    virtual ~AnimatorStateBehaviour() = default;
    // The state's entry for this behaviour, {"type": ..., and its own settings}.
    virtual void configure(const nlohmann::json&) {}
    virtual void onStateEnter(Animator&) {}
    virtual void onStateExit(Animator&) {}

    static void registerType(std::string name, Factory factory);
    template <class T>
    static void registerType(std::string name) {
        registerType(std::move(name), [] { return std::make_unique<T>(); });
    }
    // Null when no type of that name is registered.
    static std::unique_ptr<AnimatorStateBehaviour> create(std::string_view name);
};

}  // namespace engine
