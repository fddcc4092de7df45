/*
 * Keeps a list of enabled canvases, finds the root of a canvas tree and fits a root screen-space
 * canvas to the screen. Enabling and disabling edit the shared list, which enabledCanvases()
 * filters once more. refresh() depends on scaleFactor(): it divides the screen size by the factor
 * and puts the same factor into the Transform, so the two must agree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
std::shared_ptr<const UiCamera>& defaultCamera() {
    static std::shared_ptr<const UiCamera> c;
    return c;
}

// Hit-testing and drawing start here every frame, so the canvases keep a list of themselves
// rather than being searched for among all objects.
std::vector<Ref<Canvas>>& enabledList() {
    static std::vector<Ref<Canvas>> list;
    return list;
}
}  // namespace

void Canvas::bind(ClassInfo<Canvas>& c) {
    c.field("renderMode", &Canvas::renderMode_)
        .field("sortingOrder", &Canvas::sortingOrder_)
        .field("scaleMode", &Canvas::scaleMode_)
        .field("referenceResolution", &Canvas::referenceResolution_)
        .field("matchWidthOrHeight", &Canvas::match_)
        .field("scaleFactor", &Canvas::constantScale_);
}

void Canvas::awake() {
    UiModule::install();
    RectTransform* rt = gameObject()->getOrAddComponent<RectTransform>();
    // Marks the rectangle as driven by this canvas; onDestroy() takes the mark back.
    rt->drivenBy_ = Ref<Canvas>(this);
}

void Canvas::onEnable() {
    // Removes dead entries and this canvas's own old one, so it is listed once and re-enabling
    // moves it to the end.
    std::erase_if(enabledList(), [this](const Ref<Canvas>& r) { return !r || r == this; });
    enabledList().emplace_back(this);
}

void Canvas::onDisable() {
    std::erase_if(enabledList(), [this](const Ref<Canvas>& r) { return !r || r == this; });
}

std::vector<Canvas*> Canvas::enabledCanvases() {
    std::vector<Canvas*> out;
    for (const auto& r : enabledList()) {
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void Canvas::onDestroy() {
    if (RectTransform* rt = rectTransform()) {
        // Another canvas may have become the driver, so only this canvas's own mark is cleared.
        if (rt->drivenBy_.get() == this) rt->drivenBy_.reset();
    }
}

RectTransform* Canvas::rectTransform() const {
    return gameObject()->getComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parentObject();
    return !p || !p->getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject()) {
        // No early exit: the last canvas met on the way up is the outermost.
        if (Canvas* c = g->getComponent<Canvas>()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    if (renderMode_ == RenderMode::WorldSpace) return 1;
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1;
    const Vec2 ref = referenceResolution_;
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const Vec2 screen = Screen::size();
    const float logW = std::log2(screen.x / ref.x), logH = std::log2(screen.y / ref.y);
    const float t = std::clamp(match_, 0.f, 1.f);
    // Blending logarithms makes doubling and halving cancel out: twice the reference width and
    // half its height at match 0.5 give 1 and -1, blended to 0, so a factor of 1.
    return std::exp2(logW + (logH - logW) * t);
}

std::shared_ptr<const UiCamera> Canvas::worldCamera() const {
    return camera_ ? camera_ : defaultCamera();
}

void Canvas::setDefaultWorldCamera(std::shared_ptr<const UiCamera> camera) {
    defaultCamera() = std::move(camera);
}

std::shared_ptr<const UiCamera> Canvas::eventCamera() const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The root's mode and camera decide, so a nested canvas's own settings don't matter here.
    return root->renderMode_ == RenderMode::WorldSpace ? root->worldCamera() : nullptr;
}

void Canvas::refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !drivesLayout()) return;
    const Vec2 screen = Screen::size();
    const float s = scaleFactor();
    rt->anchorMin_ = rt->anchorMax_ = Vec2(0);
    rt->pivot_ = Vec2(0.5f);
    // Size times scale is the screen again: 1920x1080 at factor 1.5 gives a 1280x720 rectangle,
    // and with the central pivot placed at (960, 540) it starts at the origin.
    rt->sizeDelta_ = screen / s;
    Transform* t = transform();
    t->setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    t->setLocalRotation(Quat(1, 0, 0, 0));
    t->setLocalScale({s, s, 1});
}

}  // namespace engine
