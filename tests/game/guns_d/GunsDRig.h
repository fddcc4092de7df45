#pragma once
// The weapons base rig (soldier, selector, firer) with templates built in code and the
// registration of the types these tests create from data.
#include <memory>
#include <string>

#include "../weapons_base/WeaponRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"

namespace gunsd {

constexpr float kDt = rig::kDt;
using rig::frames;
using rig::hold;
using rig::release;
using rig::seconds;

// A template of one object named `name`, with a gravity-free rigid body when asked.
inline engine::TemplateRef thing(const std::string& name, bool body = true) {
    engine::Json json{{"name", name}};
    if (body) {
        json["components"] = engine::Json::array(
            {engine::Json{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}}}}});
    }
    auto data = std::make_shared<const engine::Json>(json);
    return std::make_shared<const engine::Template>(engine::Template{"Things/" + name, name, data});
}

inline int countNamed(const std::string& name) {
    int n = 0;
    while (engine::GameObject::find(name)) {
        engine::GameObject::find(name)->setName(name + "#counted");
        ++n;
    }
    return n;
}

}  // namespace gunsd
