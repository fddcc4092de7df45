/*
 * Derives world values from local ones by recursing up the parent chain on each call; no world
 * pose is stored, so moving a parent needs no update of its children. World setters go the other
 * way, turning their input into the parent's space before writing the local pose. Each pose write
 * is followed by touch(), without which movedSince() would miss it. setParent() keeps parent_, the
 * parent's children_ and the scene's roots_ in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// The slab hands out kBlock bytes whatever the object's size, so a larger transform would run into
// its neighbour.
static_assert(sizeof(Transform) <= TransformSlabs::kBlock, "a transform fits its slab block");

// The pose lies outside the object, in the slab's arrays, so a reused block still has the former
// owner's pose until these writes.
Transform::Transform() {
    writePos() = Vec3(0);
    writeRot() = Quat(1, 0, 0, 0);
    writeScale() = Vec3(1);
    touch();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(pos()) : pos();
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * rot()) : rot();
}

// A plain product per axis that ignores rotation, so it is approximate when a parent with uneven
// scale has a rotated child.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * scl() : scl();
}

// Where an ancestor's scale is zero on an axis, that local component becomes 0 and position() will
// not give p back.
void Transform::setPosition(const Vec3& p) {
    writePos() = parent_ ? parent_->inverseTransformPoint(p) : p;
    touch();
}

void Transform::setRotation(const Quat& q) {
    Quat n = glm::normalize(q);
    // Takes the parent's turn off the front: a world yaw of 120 degrees under a parent at 90 is
    // stored as 30.
    writeRot() = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
    touch();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), pos()) * glm::mat4_cast(rot()) *
                      glm::scale(glm::mat4(1), scl());
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::transformPoint(const Vec3& p) const {
    Vec3 local = pos() + rot() * (scl() * p);
    return parent_ ? parent_->transformPoint(local) : local;
}

static Vec3 safeDivide(const Vec3& v, const Vec3& s) {
    return {s.x != 0 ? v.x / s.x : 0.f, s.y != 0 ? v.y / s.y : 0.f, s.z != 0 ? v.z / s.z : 0.f};
}

// Undoes transformPoint() in reverse, outermost ancestor first, then offset, rotation and scale.
// With position 1 and scale 2 on an axis, 3 maps to 1 + 2 * 3 = 7, and back to (7 - 1) / 2 = 3.
Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
    return safeDivide(glm::inverse(rot()) * (inParent - pos()), scl());
}

Vec3 Transform::inverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

// Self moves along the transform's own axes but in world units, as transformDirection() leaves out
// scale.
void Transform::translate(const Vec3& delta, Space space) {
    if (space == Space::World)
        setPosition(position() + delta);
    else
        setPosition(position() + transformDirection(delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = math::euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes and needs no parent; on the
    // left it turns about the world's, so it goes through the world rotation.
    if (space == Space::Self) {
        writeRot() = glm::normalize(rot() * q);
        touch();
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        writeRot() = glm::normalize(rot() * math::angleAxis(degrees, axis));
        touch();
    } else {
        setRotation(math::angleAxis(degrees, axis) * rotation());
    }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = math::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    setRotation(math::lookRotation(d, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Transform::siblingIndex() const {
    if (parent_) {
        auto& v = parent_->children_;
        return int(std::find(v.begin(), v.end(), this) - v.begin());
    }
    Scene* s = gameObject()->scene();
    if (!s) return 0;
    auto& v = s->rootObjects();
    return int(std::find(v.begin(), v.end(), gameObject()) - v.begin());
}

// The index counts after the item is taken out: moving A to 1 in A, B, C gives B, A, C. Clamping
// lets setAsLastSibling() pass a huge index.
template <class V, class E>
static void moveTo(V& v, E item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, item);
}

void Transform::setSiblingIndex(int index) {
    if (parent_) return moveTo(parent_->children_, this, index);
    if (Scene* s = gameObject()->scene()) moveTo(s->roots_, gameObject(), index);
}

// Each part is matched against direct children, and the first with that name is taken without
// trying later namesakes. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which is how setParent() also refuses to parent it to
// itself.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::detachChildren() {
    // A copy, since setParent() erases from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids) c->setParent(nullptr, true);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(this)) return;  // would make a loop
    GameObject* go = gameObject();
    // Read before the links change, because world values are computed through parent_.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    // Leave the old place.
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (go->scene_) {
        std::erase(go->scene_->roots_, go);
    }
    parent_ = parent;
    touch();  // a new parent moves the world pose even where the local one stays
    if (parent) {
        parent->children_.push_back(this);
        // The whole subtree moves to the parent's scene.
        Scene* s = parent->gameObject()->scene_;
        go->visit(true, [s](const GameObject* g) {
            const_cast<GameObject*>(g)->scene_ = s;
            return true;
        });
    } else if (go->scene_) {
        // scene_ was not changed, so a detached object becomes the last root of the scene it was
        // already in.
        go->scene_->roots_.push_back(go);
    }
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // Local scale is the old world scale over the new parent's: 6 under a parent of 2 becomes
        // 3.
        writeScale() = safeDivide(ws, ps);
        touch();
    }
    go->refreshActive();
}

// Unlinks upwards only: children stay attached, and scene_ and the local pose are left as they
// were.
void Transform::detachFromParentForDestroy() {
    GameObject* go = gameObject();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (go->scene_) {
        std::erase(go->scene_->roots_, go);
    }
}

}  // namespace engine
