/*
 * Turns JSON nodes into object trees and copies templates and live objects. build() recurses
 * through children; a node with a "template" entry goes to a nested builder that shares the outer
 * one's budget and carries on its level count, so the bounds hold for the whole tree. References
 * queued while fields are read wait in deferred_ until resolve() runs them. The instantiate()
 * overloads end in finishCopy(), which destroys a build that passed a bound, or else resolves,
 * names and places it and hands it to finishLoad(). Ordinary data errors are logged and counted,
 * and the build goes on.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
constexpr int kMaxTemplateDepth = 16;  // a template that includes itself stops here

// A missing key returns the fallback unread; otherwise the reader starts from the fallback, so
// whatever it leaves unwritten keeps that value.
Vec3 vec3Or(const Json& node, const char* key, Vec3 fallback, LoadContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    Vec3 v = fallback;
    FieldIO<Vec3>::read(*it, v, ctx);
    return v;
}

// A text entry, or `fallback` (with an error line) when the entry holds something else.
std::string textOr(const Json& node, const char* key, std::string fallback, LoadContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    ctx.error(std::string("\"") + key + "\" is not a text");
    return fallback;
}
}  // namespace

ObjectBuilder::ObjectBuilder(std::string unitName, Scene* scene, Scene* fallback)
    : unit_(std::move(unitName)), scene_(scene), fallback_(fallback) {}

// Counts and logs without stopping anything: the caller decides what to leave out.
void ObjectBuilder::error(std::string_view message) {
    ++errors_;
    Log::error("Scene :: " + unit_ + " : " + std::string(message));
}

// The flag sits in the shared budget, so a bound passed inside a nested template also stops the
// builders around it.
void ObjectBuilder::fail(std::string_view message) {
    if (budget_->failed) return;  // said once; everything after it is cut short
    budget_->failed = true;
    error(message);
}

// Splits "/A/B/C" into the root name "A" and the rest "B/C", which is searched for below that
// root. Several roots may share a name: one that lacks the rest is passed over and the search goes
// on, and the first hit wins. Gives null when nothing matches.
GameObject* ObjectBuilder::resolvePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (auto& [name, go] : namedRoots_) {
        if (name != head) continue;
        if (Transform* t = go->transform()->find(rest)) return t->gameObject();
    }
    // Reached only when this builder's own roots had no match, so a copy's references prefer the
    // copy's parts to the original's.
    if (fallback_) {
        for (GameObject* root : fallback_->rootObjects()) {
            if (root->name() != head) continue;
            if (Transform* t = root->transform()->find(rest)) return t->gameObject();
        }
    }
    return nullptr;
}

// Entries that are absent keep the object's present values. This lets the function run twice on a
// template instance: first with the template's root node, then with the instance's node on top of
// it.
void ObjectBuilder::applyCommon(GameObject* go, const Json& node) {
    if (auto it = node.find("name"); it != node.end() && it->is_string()) go->setName(*it);
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->setTag(*it);
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) {
        go->setLayer(it->get<int>());
    }
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) {
        go->setActive(it->get<bool>());  // asleep while loading: only the flag changes
    }
    Transform* t = go->transform();
    t->setLocalPosition(vec3Or(node, "position", t->localPosition(), *this));
    // The fallback here is zero, not the current rotation, so without this test an instance that
    // gives no rotation would lose its template's.
    if (node.contains("rotation")) {
        t->setLocalEulerAngles(vec3Or(node, "rotation", Vec3(0), *this));
    }
    t->setLocalScale(vec3Or(node, "scale", t->localScale(), *this));
}

// A bad entry or field costs only itself; the remaining ones are still read.
void ObjectBuilder::addComponents(GameObject* go, const Json& list) {
    if (!list.is_array()) return error("\"components\" of " + go->name() + " is not a list");
    for (const Json& c : list) {
        if (!c.is_object()) {
            error("a component entry of " + go->name() + " is not a JSON object");
            continue;
        }
        std::string type = textOr(c, "type", std::string(), *this);
        const ClassData* info = ClassRegistry::find(type);
        if (!info || !info->create) {
            error("unknown component type \"" + type + "\" on " + go->name());
            continue;
        }
        Component* comp = go->addComponent(info->create(), *info);
        if (!comp) continue;
        if (auto f = c.find("fields"); f != c.end()) {
            if (!f->is_object()) {
                error("fields of " + type + " on " + go->name() + " are not an object");
            } else {
                for (auto& [key, value] : f->items()) {
                    auto reader = info->fields.find(key);
                    if (reader == info->fields.end()) {
                        error("no field " + type + "." + key + " (on " + go->name() + ")");
                        continue;
                    }
                    // The reader gets this builder as its context, so it can report errors here
                    // and defer references to objects that are not built yet.
                    reader->second(comp, value, *this);
                }
            }
        }
        // isBehaviour() must come before the static_cast, which checks nothing itself.
        if (auto e = c.find("enabled"); e != c.end() && e->is_boolean() && comp->isBehaviour()) {
            static_cast<Behaviour*>(comp)->setEnabled(e->get<bool>());
        }
    }
}

// Needs the "template" key to be present, which build() has tested: operator[] on a const Json
// must not be given a missing key. Of the instance's node only the common entries are applied;
// "components" and "children" beside "template" are not read.
GameObject* ObjectBuilder::buildTemplateInstance(const Json& node, Transform* parent) {
    std::string path = node["template"].is_string() ? node["template"].get<std::string>() : "";
    TemplateRef t = Resources::loadTemplate(path);
    if (!t) {
        error("missing template \"" + path + "\"");
        return nullptr;
    }
    // The outermost builder has depth_ 0, so 16 templates can nest and the 17th is refused. This
    // leaves out one object and does not fail the build.
    if (depth_ >= kMaxTemplateDepth) {
        error("templates nest too deep at " + path);
        return nullptr;
    }
    auto& building = budget_->building;
    // The list holds the whole chain of open templates, so a loop through others is caught too:
    // with A and B open, an A inside B is refused.
    if (std::find(building.begin(), building.end(), t->path) != building.end()) {
        error("template " + t->path + " includes itself; that copy is left out");
        return nullptr;
    }
    // The template's own references resolve inside it.
    ObjectBuilder inner(t->path, scene_);
    // nesting_ is not handed on: it starts at 0 in the inner builder, which makes the template's
    // root one of that builder's named roots.
    inner.depth_ = depth_ + 1;
    inner.level_ = level_;
    inner.budget_ = budget_;
    building.push_back(t->path);
    GameObject* go = inner.build(t->data, *t->data, parent);
    building.pop_back();
    // The inner builder and its queue end with this call, so its references have to be resolved
    // now.
    inner.resolve();
    errors_ += inner.errors_;
    // Comes after the template's own values so that the instance's win: a template at (0,1,0)
    // stays there unless the node gives a position.
    if (go) applyCommon(go, node);
    return go;
}

// Returns null when this object is left out; that alone does not stop its siblings, while a passed
// bound stops them all.
GameObject* ObjectBuilder::build(const std::shared_ptr<const Json>& doc, const Json& node,
                                 Transform* parent) {
    if (!node.is_object()) {
        error("an object entry is not a JSON object");
        return nullptr;
    }
    if (budget_->failed) return nullptr;
    // Levels 0 to 255 pass. A template instance uses two of them, one for its own node and one for
    // the template's root.
    if (level_ >= kMaxNesting) {
        fail("objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
        return nullptr;
    }
    GameObject* go = nullptr;
    // True only for the outermost call on this builder, as the calls for children find nesting_ at
    // 1 or more.
    const bool top = nesting_++ == 0;
    ++level_;
    // Restores both counters on every way out, the early returns included; otherwise later
    // siblings would count as deeper than they are.
    struct Unnest {
        int& n;
        int& level;
        ~Unnest() {
            --n;
            --level;
        }
    } unnest{nesting_, level_};
    if (node.contains("template")) {
        go = buildTemplateInstance(node, parent);
        if (!go) return nullptr;
    } else {
        // Instances are not counted in the other branch, since the inner build() counts the
        // template's root here. Object 50000 passes and 50001 fails.
        if (++budget_->objects > kMaxObjects) {
            fail("one load may make at most " + std::to_string(kMaxObjects) + " objects");
            return nullptr;
        }
        go = Engine::get().createForLoad(textOr(node, "name", "GameObject", *this), scene_);
        if (parent) go->transform()->setParent(parent, false);
        applyCommon(go, node);
        if (auto it = node.find("components"); it != node.end()) addComponents(go, *it);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array())
                error("\"children\" of " + go->name() + " is not a list");
            else
                for (const Json& child : *it) {
                    if (budget_->failed) break;
                    build(doc, child, go->transform());
                }
        }
    }
    // This pointer shares ownership of doc but points at node. For an instance it replaces the
    // source set by the inner build, so a later copy starts from the instance's node, overrides
    // included.
    go->setSource(std::shared_ptr<const Json>(doc, &node));
    if (top) {
        // Keeps the name from the data, so renaming the object before resolve() does not break
        // paths that start with it.
        namedRoots_.emplace_back(textOr(node, "name", go->name(), *this), go);
        rootObjects_.push_back(go);
    }
    return go;
}

GameObject* ObjectBuilder::buildTemplate(const TemplateRef& t) {
    // Lists the template as open before its tree is built, so that an instance of itself inside is
    // refused.
    budget_->building.push_back(t->path);
    GameObject* go = build(t->data, *t->data, nullptr);
    budget_->building.pop_back();
    return go;
}

void ObjectBuilder::resolve() {
    // The list is moved out first because a running function may defer more. Those go into the
    // emptied deferred_ and wait for another resolve().
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : work) fn();
}

// ---- instantiate --------------------------------------------------------------------------

namespace {

// The order matters: the parent is set before pos and rot, so attaching the copy cannot shift it
// from the place asked for, and finishLoad() comes last, when references, name and pose are
// settled.
GameObject* finishCopy(ObjectBuilder& b, GameObject* go, Transform* parent, const Vec3* pos,
                       const Quat* rot) {
    if (b.failed()) {
        // Cut short by a bound: half a copy is worse than none.
        if (go) Engine::get().destroyNow(go);
        return nullptr;
    }
    if (!go) return nullptr;
    b.resolve();
    go->setName(go->name() + "(Clone)");
    if (parent) go->transform()->setParent(parent, false);
    if (pos) go->transform()->setPosition(*pos);
    if (rot) go->transform()->setRotation(*rot);
    Engine::get().finishLoad({go});
    return go;
}

GameObject* copyTemplate(const TemplateRef& t, Transform* parent, const Vec3* pos,
                         const Quat* rot) {
    if (!t) {
        Log::error("Instantiate :: the template is null");
        return nullptr;
    }
    Scene* scene = parent ? parent->gameObject()->scene() : Engine::get().activeScene();
    ObjectBuilder b(t->path, scene);
    GameObject* go = b.buildTemplate(t);
    return finishCopy(b, go, parent, pos, rot);
}

// Rebuilds from the original's source data, not from its live components, so field values changed
// since loading are not carried over. Only pose, active flag, tag, layer and name are taken from
// the live object.
GameObject* copyObject(GameObject* original, Transform* parent, const Vec3* pos, const Quat* rot) {
    if (!original) {
        Log::error("Instantiate :: the object to copy is null");
        return nullptr;
    }
    Scene* scene = parent ? parent->gameObject()->scene() : Engine::get().activeScene();
    // The original's scene is the fallback, so references to objects outside the copied tree can
    // still be found.
    ObjectBuilder b(original->name(), scene, original->scene());
    GameObject* go = nullptr;
    if (const auto& src = original->source()) {
        go = b.build(src, *src, nullptr);
    } else {
        Log::warning("Instantiate :: " + original->name() +
                     " was made in code; its copy has no components");
        Json empty = {{"name", original->name()}};
        go = b.build(std::make_shared<const Json>(empty), empty, nullptr);
    }
    if (!go) return nullptr;
    // The copy starts from the original's current pose and active flag.
    Transform* t = original->transform();
    go->transform()->setLocalPosition(t->localPosition());
    go->transform()->setLocalRotation(t->localRotation());
    go->transform()->setLocalScale(t->localScale());
    go->setActive(original->activeSelf());
    go->setTag(original->tag());
    go->setLayer(original->layer());
    // Replaces the name from the data, and finishCopy() then adds its suffix: a copy of
    // "Box(Clone)" becomes "Box(Clone)(Clone)".
    go->setName(original->name());
    // The copy becomes a root, so local values alone would misplace it: an original at local
    // (1,0,0) under a plain parent at (10,0,0) is copied to (11,0,0). With a new parent and no
    // position, the local pose is kept under that parent instead.
    if (!parent && !pos) {
        // Same world pose as the original when no place is given.
        Vec3 wp = t->position();
        Quat wr = t->rotation();
        pos = &wp;
        rot = &wr;
        return finishCopy(b, go, nullptr, pos, rot);
    }
    return finishCopy(b, go, parent, pos, rot);
}

}  // namespace

GameObject* instantiate(const TemplateRef& t, Transform* parent) {
    return copyTemplate(t, parent, nullptr, nullptr);
}
GameObject* instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    return copyTemplate(t, parent, &position, &rotation);
}
GameObject* instantiate(GameObject* original, Transform* parent) {
    return copyObject(original, parent, nullptr, nullptr);
}
GameObject* instantiate(GameObject* original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    return copyObject(original, parent, &position, &rotation);
}

}  // namespace engine
