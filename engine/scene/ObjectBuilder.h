#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
struct Template;

// Builds objects from data: a scene file's roots, a template or a copy of an object. Objects
// stay asleep while building; references are resolved by name path once all exist, first
// within what this builder made, then (for copies) in the fallback scene.
//
// Hostile data is bounded: objects nest at most kMaxNesting deep (templates' trees counted in),
// one build makes at most kMaxObjects objects, and a template is never built inside itself.
// Passing a bound fails the whole build (failed()); the caller throws away what was made.
class ObjectBuilder : public LoadContext {
public:
    static constexpr int kMaxNesting = 256;
    static constexpr int kMaxObjects = 50000;  // the largest shipped scene makes ~2,200

    ObjectBuilder(std::string unitName, Scene* scene, Scene* fallback = nullptr);
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // Builds one object (and its subtree) from `node`, a part of `doc`.
    GameObject* build(const std::shared_ptr<const Json>& doc, const Json& node, Transform* parent);
    // A template's tree at the top of the scene; the template counts as being built.
    GameObject* buildTemplate(const std::shared_ptr<const Template>& t);
    // Resolves the references; the objects are still asleep.
    void resolve();
    int errorCount() const { return errors_; }
    // A bound was passed: what was built is incomplete and must not be used.
    bool failed() const { return budget_->failed; }
    const std::vector<GameObject*>& roots() const { return rootObjects_; }

    void defer(std::function<void()> fn) override { deferred_.push_back(std::move(fn)); }
    GameObject* resolvePath(std::string_view path) override;
    void error(std::string_view message) override;

private:
    // Shared by a builder and the builders of the templates inside it.
    struct Budget {
        int objects = 0;
        std::vector<std::string> building;  // templates being built, outermost first
        bool failed = false;
    };
    GameObject* buildTemplateInstance(const Json& node, Transform* parent);
    void fail(std::string_view message);
    void applyCommon(GameObject* go, const Json& node);
    void addComponents(GameObject* go, const Json& list);

    std::string unit_;
    Scene* scene_;
    Scene* fallback_;
    std::vector<std::pair<std::string, GameObject*>> namedRoots_;
    std::vector<GameObject*> rootObjects_;
    std::vector<std::function<void()>> deferred_;
    int errors_ = 0;
    int depth_ = 0;    // templates within templates
    int nesting_ = 0;  // build() calls in progress
    int level_ = 0;    // depth of the object being built, from the outermost builder's roots
    Budget ownBudget_;
    Budget* budget_ = &ownBudget_;
};

struct Template;
using TemplateRef = std::shared_ptr<const Template>;

// Copies of templates and of objects. The copy is named after the original with "(Clone)".
// A copy of a template stored inactive is inactive (it wakes when shown).
GameObject* instantiate(const TemplateRef& t, Transform* parent = nullptr);
GameObject* instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
GameObject* instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* instantiate(GameObject* original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
