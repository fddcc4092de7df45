#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale in a hierarchy. Every game object has exactly one, first among
// its components. World values are derived from the local ones on demand.
class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    // By component: a whole-vector copy here makes the compiler bounce a caller's edited copy
    // through the stack, a store-forwarding stall on every object moved each frame.
    void setLocalPosition(const Vec3& p) {
        localPosition_.x = p.x;
        localPosition_.y = p.y;
        localPosition_.z = p.z;
    }
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(const Vec3& s) {
        localScale_.x = s.x;
        localScale_.y = s.y;
        localScale_.z = s.z;
    }
    void setLocalEulerAngles(const Vec3& e) { localRotation_ = math::euler(e); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& e) { setRotation(math::euler(e)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * math::forward(); }
    Vec3 right() const { return rotation() * math::right(); }
    Vec3 up() const { return rotation() * math::up(); }
    void setForward(const Vec3& f) { setRotation(math::lookRotation(f)); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const;

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void lookAt(const Vec3& target, const Vec3& worldUp = {0, 1, 0});
    void lookAt(const Transform& target, const Vec3& worldUp = {0, 1, 0}) {
        lookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false (then the local values stay).
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // Finds a descendant by name or by a "/"-separated path of names.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;
    void detachChildren();

private:
    friend class GameObject;
    friend class Engine;
    void detachFromParentForDestroy();
    // The parent first: it puts the position 48 bytes in, so that in 112-byte blocks laid end
    // to end no position straddles two cache lines.
    Transform* parent_ = nullptr;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    std::vector<Transform*> children_;
};

}  // namespace engine
