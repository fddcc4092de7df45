#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TransformSlabs.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale in a hierarchy. Every game object has exactly one, first among
// its components. World values are derived from the local ones on demand.
class Transform : public Component {
public:
    Vec3 localPosition() const { return pos(); }
    Quat localRotation() const { return rot(); }
    Vec3 localScale() const { return scl(); }
    Vec3 localEulerAngles() const { return math::eulerAngles(rot()); }
    // By component: a whole-vector copy here makes the compiler bounce a caller's edited copy
    // through the stack, a store-forwarding stall on every object moved each frame.
    void setLocalPosition(const Vec3& p) {
        Vec3& v = writePos();
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
        touch();
    }
    void setLocalRotation(const Quat& q) {
        writeRot() = glm::normalize(q);
        touch();
    }
    void setLocalScale(const Vec3& s) {
        Vec3& v = writeScale();
        v.x = s.x;
        v.y = s.y;
        v.z = s.z;
        touch();
    }
    void setLocalEulerAngles(const Vec3& e) {
        writeRot() = math::euler(e);
        touch();
    }

    // Change stamps, for whoever keeps a copy of poses (physics): every write of the local
    // pose or of the parent stamps the transform with the current stamp, and stampNow()
    // returns that stamp and moves on, so a write after the call is stamped later. A write is
    // one store beside the position, with no walk and no marking of children. Stamps are 32
    // bits and compared modulo 2^32: a reading older than 2^31 stamps may see a spurious
    // move, never miss one.
    uint32_t changeStamp() const { return stamp(); }
    static uint32_t stampNow() { return stampClock_++; }
    static bool stampedAfter(uint32_t stamp, uint32_t reading) {
        return int32_t(stamp - reading) > 0;
    }
    // Whether this transform or an ancestor was written after stampNow() returned `reading`,
    // that is whether its world pose may differ from what was read then.
    bool movedSince(uint32_t reading) const {
        for (const Transform* t = this; t; t = t->parent_) {
            if (stampedAfter(t->stamp(), reading)) return true;
        }
        return false;
    }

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
    // Only a direction is passed on, so an earlier roll around that axis is not kept.
    void setForward(const Vec3& f) { setRotation(math::lookRotation(f)); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    // Applies rotation alone, so the vector keeps its length whatever the object's scale or
    // position.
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
    // This is the live list, not a copy. Take a copy before a loop that reparents or detaches
    // children, or its iterators may become invalid.
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    // An index far beyond a real child count stands for the end, so setSiblingIndex has to accept
    // indices past the last sibling.
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // Finds a descendant by name or by a "/"-separated path of names.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;
    void detachChildren();

    // Transforms live in TransformSlabs, their poses beside them in the slab.
    static void* operator new(std::size_t) { return TransformSlabs::allocate(); }
    static void operator delete(void* p) { TransformSlabs::release(p); }

private:
    friend class GameObject;
    friend class Engine;
    Transform();
    void detachFromParentForDestroy();
    // The local pose and its stamp, in the slab's arrays: reached from the address alone.
    // Writers call touch() after the write, so the compiler can drop stores of unchanged parts.
    template <class T>
    T& slabEntry(std::size_t array, std::size_t size) const {
        return *reinterpret_cast<T*>(TransformSlabs::entry(this, array, size));
    }
    const Vec3& pos() const { return slabEntry<Vec3>(TransformSlabs::kPositions, 16); }
    const Quat& rot() const { return slabEntry<Quat>(TransformSlabs::kRotations, 16); }
    const Vec3& scl() const { return slabEntry<Vec3>(TransformSlabs::kScales, 12); }
    uint32_t& stamp() const {
        return *reinterpret_cast<uint32_t*>(
            TransformSlabs::entry(this, TransformSlabs::kPositions, 16) + sizeof(Vec3));
    }
    void touch() { stamp() = stampClock_; }
    Vec3& writePos() { return slabEntry<Vec3>(TransformSlabs::kPositions, 16); }
    Quat& writeRot() { return slabEntry<Quat>(TransformSlabs::kRotations, 16); }
    Vec3& writeScale() { return slabEntry<Vec3>(TransformSlabs::kScales, 12); }
    static inline uint32_t stampClock_ = 1;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
