/*
 * Answers a component's questions about its name, tag and messages by passing them to its game
 * object, and its type name from its class data. Both pointers start as null and are dereferenced
 * unchecked, so these calls are valid only once they are set, not in a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::compareTag(std::string_view tag) const {
    return gameObject_->compareTag(tag);
}
const std::string& Component::typeName() const {
    return class_->name;
}

bool Component::sendMessage(std::string_view method, const Value& arg, SendMode mode) const {
    return gameObject_->sendMessage(method, arg, mode);
}
bool Component::broadcastMessage(std::string_view method, const Value& arg, SendMode mode) const {
    return gameObject_->broadcastMessage(method, arg, mode);
}
bool Component::sendMessageUpwards(std::string_view method, const Value& arg, SendMode mode) const {
    return gameObject_->sendMessageUpwards(method, arg, mode);
}

}  // namespace engine
