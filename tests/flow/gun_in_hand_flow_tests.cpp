// The gun in hand as the player sees it: every gun of the catalogue taken up with the HUD's
// weapon-change button on the shipped stage, at a 16:9 desktop and a 20:9 phone. Each shows in
// the screen, mostly clear of the HUD's buttons and joystick, and what it fires leaves from its
// muzzle along the look, where the crosshair is. Aimed with the HUD's Aim control, each gun
// that aims comes up under the screen's middle with a hand on it in view.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/VirtualJoystick.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr int kGuns = 22;
constexpr float kStep = 16;  // screen pixels between samples

struct Rect {
    float x0, y0, x1, y1;
    bool has(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A part as the rays meet it: its own box (its mesh's bounds in its frame), so a turned part
// covers what it shows and not the box round it. Its frame is taken once, not at every ray.
struct Part {
    glm::mat4 toLocal;
    engine::Bounds box;
    std::string name;
};

// How far along the ray it enters the part's box (in the ray's own steps), if it does.
std::optional<float> entry(const engine::Ray& ray, const Part& part) {
    const engine::Vec3 o = engine::Vec3(part.toLocal * glm::vec4(ray.origin, 1));
    const engine::Vec3 d = engine::Vec3(part.toLocal * glm::vec4(ray.direction, 0));
    const engine::Bounds& b = part.box;
    float near = 0, far = 1e9f;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(d[a]) < 1e-9f) {
            if (o[a] < b.min()[a] || o[a] > b.max()[a]) return std::nullopt;
            continue;
        }
        float t0 = (b.min()[a] - o[a]) / d[a], t1 = (b.max()[a] - o[a]) / d[a];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

bool hits(const engine::Ray& ray, const Part& part) {
    return entry(ray, part).has_value();
}

class GunInHand : public ArsenalFlow, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        for (int gun = 0; gun < kGuns; ++gun)
            engine::Prefs::setInt("GunUnlocked" + std::to_string(gun), 1);
        engine::Screen::setSize(GetParam().first, GetParam().second);
    }

    // The HUD's buttons and joystick on the screen now, in screen pixels.
    static std::vector<Rect> controls() {
        std::vector<Rect> out;
        auto add = [&](engine::Component* c) {
            auto* b = dynamic_cast<engine::Behaviour*>(c);
            if (!b || !b->isActiveAndEnabled()) return;
            engine::GameObject* go = c->gameObject();
            if (go->transform()->root()->gameObject()->name() != "GameplayHUD") return;
            auto* rt = go->getComponent<engine::RectTransform>();
            if (!rt) return;
            auto k = rt->worldCorners();
            out.push_back({std::min(k[0].x, k[2].x), std::min(k[0].y, k[2].y),
                           std::max(k[0].x, k[2].x), std::max(k[0].y, k[2].y)});
        };
        for (auto* c : engine::findObjectsOfType<engine::Selectable>()) add(c);
        for (auto* c : engine::findObjectsOfType<engine::TouchButton>()) add(c);
        for (auto* c : engine::findObjectsOfType<engine::VirtualJoystick>()) add(c);
        return out;
    }

    // Of the screen's samples, those the gun covers, and of them those under a control.
    struct Cover {
        int samples = 0, seen = 0, hidden = 0;
    };
    static engine::Camera* lens() {
        return eye()->find("WeaponCamera")->gameObject()->getComponent<engine::Camera>();
    }
    static std::vector<Part> partsOf(engine::GameObject* gun) {
        std::vector<Part> parts;
        for (auto* m : gun->getComponentsInChildren<engine::MeshRenderer>()) {
            // A torch's see-through beam lights the view; it is no part of the gun.
            if (!m->isActiveAndEnabled() || !m->meshData() || m->material().transparent()) continue;
            // A flat part (a lens, a decal) has no box to enter.
            if (std::abs(glm::determinant(m->transform()->localToWorldMatrix())) < 1e-12f) continue;
            parts.push_back(
                {m->transform()->worldToLocalMatrix(), m->localBounds(), m->gameObject()->name()});
        }
        return parts;
    }
    // The part the eye sees first through the lens at screen point (x, y); null for none.
    static const Part* seenAt(const std::vector<Part>& parts, float x, float y) {
        const engine::Ray ray = lens()->screenPointToRay(engine::Vec2(x, y));
        const Part* first = nullptr;
        float nearest = 1e9f;
        for (const Part& p : parts) {
            if (auto t = entry(ray, p); t && *t < nearest) {
                nearest = *t;
                first = &p;
            }
        }
        return first;
    }
    static Cover coverOf(engine::GameObject* gun) {
        engine::Camera* lens = GunInHand::lens();
        const std::vector<Part> parts = partsOf(gun);
        const std::vector<Rect> hud = controls();
        Cover c;
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        for (float y = kStep / 2; y < h; y += kStep) {
            for (float x = kStep / 2; x < w; x += kStep) {
                ++c.samples;
                const engine::Ray ray = lens->screenPointToRay(engine::Vec2(x, y));
                bool covered = false;
                for (const Part& p : parts) covered = covered || hits(ray, p);
                if (!covered) continue;
                ++c.seen;
                for (const Rect& r : hud) {
                    if (r.has(x, y)) {
                        ++c.hidden;
                        break;
                    }
                }
            }
        }
        return c;
    }
    std::string size() const {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }
};

TEST_P(GunInHand, EveryGunShowsBesideTheHudAndFiresAlongTheCrosshair) {
    playStage();
    run(1);
    for (int gun = 0; gun < kGuns; ++gun) {
        SCOPED_TRACE(size() + " gun " + std::to_string(gun));
        stage()->PlayerHealth = 100000;  // the wave's rounds are not what this is about
        takeUp(gun);
        if (::testing::Test::HasFatalFailure()) return;
        engine::GameObject* w = selector()->Weapons[size_t(gun)].get();
        const Cover c = coverOf(w);
        // A gun is seen: a fair patch of the screen, most of it where no button lies over it.
        EXPECT_GT(c.seen, c.samples / 100) << "the gun is off the screen";
        EXPECT_LT(c.hidden, c.seen / 4)
            << "the HUD covers " << c.hidden << " of the gun's " << c.seen << " samples";
        // Rounds, bolts and rockets leave the muzzle along the look, near the eye's line.
        if (engine::Transform* from = w->transform()->find("ProjectilePos")) {
            const engine::Vec3 look = eye()->forward();
            EXPECT_GT(glm::dot(from->forward(), look), 0.999f) << "fires off the crosshair";
            const engine::Vec3 off = from->position() - eye()->position();
            EXPECT_LT(glm::length(off - look * glm::dot(off, look)), 0.25f)
                << "leaves far from the eye's line";
        }
    }
}

// Every gun that aims (the scoped rifle's scope hides its model), aimed with the HUD's Aim
// control (held for the launcher, which aims only while it is held) and given time to come up.
TEST_P(GunInHand, EachGunAimedLiesUnderTheScreensMiddleWithAHandInViewAndFiresAlongTheLook) {
    constexpr const char* kAim = "GameplayHUD/Controls/Controller1/Aim";
    constexpr int kAimFinger = 1;
    playStage();
    run(1);
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    for (int gun : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(size() + " gun " + std::to_string(gun));
        stage()->PlayerHealth = 100000;
        takeUp(gun);
        if (::testing::Test::HasFatalFailure()) return;
        engine::GameObject* w0 = selector()->Weapons[size_t(gun)].get();
        const bool held = gun == 12;
        if (held) {
            ASSERT_TRUE(engine::UiDriver::press(kAim, kAimFinger));
        } else {
            ASSERT_TRUE(engine::UiDriver::click(kAim));
        }
        run(3);
        const std::vector<Part> parts = partsOf(w0);
        // The look passes over the gun: clear a little above the screen's middle ...
        if (const Part* p = seenAt(parts, w / 2, h * 0.53f))
            ADD_FAILURE() << "the gun's " << p->name << " covers the crosshair";
        // ... with the gun's top right under it (the sights, or the arrow's line to it) ...
        int under = 0;
        for (float y = h * 0.38f; y <= h * 0.5f; y += 3)
            for (float x = w * 0.44f; x <= w * 0.56f; x += 3)
                under += seenAt(parts, x, y) != nullptr;
        EXPECT_GT(under, 0) << "nothing of the gun comes up to the screen's middle";
        // ... and its body down to the screen's bottom middle.
        bool bottom = false;
        for (float x = w * 0.35f; x <= w * 0.65f && !bottom; x += 3)
            bottom = seenAt(parts, x, h * 0.15f) != nullptr;
        EXPECT_TRUE(bottom) << "the gun leaves the screen's bottom middle bare";
        // Below the sights the eye sees past the gun to the ground: a stock dropping away
        // toward the shoulder, not one seen end-on filling the bottom middle as a block.
        int low = 0, stock = 0;
        for (float y = h * 0.02f; y <= h * 0.3f; y += 4)
            for (float x = w * 0.42f; x <= w * 0.58f; x += 4) {
                ++low;
                const Part* p = seenAt(parts, x, y);
                stock += p && p->name == "Stock";
            }
        EXPECT_LT(stock, low * 2 / 5)
            << "the stock covers " << stock << " of " << low << " samples of the bottom middle";
        // Either side of the crosshair the horizon stays open: no limb or bar lies across it
        // (the twin pistols' left gun and the upright bow stand there by design).
        if (gun != 5 && gun != 13) {
            int across = 0;
            for (float y = h * 0.47f; y <= h * 0.53f; y += 3)
                for (float x = w * 0.2f; x <= w * 0.8f; x += 4)
                    if (std::abs(x - w / 2) > w * 0.15f) across += seenAt(parts, x, y) != nullptr;
            EXPECT_EQ(across, 0) << "the gun lies across the horizon beside the crosshair";
        }
        // The bow is drawn: the drawing hand at the cheek, seen in the bottom middle.
        if (gun == 13) {
            bool drawing = false;
            for (float y = h * 0.02f; y <= h * 0.3f && !drawing; y += 3)
                for (float x = w * 0.42f; x <= w * 0.58f && !drawing; x += 3) {
                    const Part* p = seenAt(parts, x, y);
                    drawing = p && p->name == "HandR";
                }
            EXPECT_TRUE(drawing) << "no hand draws the string";
        }
        // A hand on it, seen and not behind the gun.
        bool hand = false;
        for (float y = kStep / 2; y < h && !hand; y += kStep)
            for (float x = kStep / 2; x < w && !hand; x += kStep) {
                const Part* p = seenAt(parts, x, y);
                hand = p && p->name.rfind("Hand", 0) == 0 && p->name != "HandBomb" &&
                       p->name != "HandBottle" && p->name != "HandShell";
            }
        EXPECT_TRUE(hand) << "no hand holding it is in view";
        // What it launches leaves along the look, near the eye's line, aimed as at the hip.
        if (w0->transform()->find("ProjectilePos")) {
            std::set<engine::GameObject*> before;
            for (auto* o : engine::GameObject::findGameObjectsWithTag("PlayerBullet"))
                before.insert(o);
            engine::GameObject* round = nullptr;
            ASSERT_TRUE(engine::UiDriver::press(kFire));
            for (int i = 0; i < 60 && !round; ++i) {
                if (i == 20) engine::UiDriver::release();  // the bow looses on release
                frame();
                for (auto* o : engine::GameObject::findGameObjectsWithTag("PlayerBullet"))
                    if (!before.count(o) && o->activeInHierarchy()) round = o;
            }
            engine::UiDriver::release();
            ASSERT_NE(round, nullptr) << "nothing was launched";
            const engine::Vec3 look = eye()->forward();
            EXPECT_GT(glm::dot(round->transform()->forward(), look), 0.999f)
                << "launched off the look";
            const engine::Vec3 off = round->transform()->position() - eye()->position();
            EXPECT_LT(glm::length(off - look * glm::dot(off, look)), 0.25f)
                << "launched far from the eye's line";
        }
        if (held)
            engine::UiDriver::release(kAimFinger);
        else
            ASSERT_TRUE(engine::UiDriver::click(kAim));  // back to the hip for the next gun
        run(1);
    }
}

// The knife changes grip while Aim is held: a tap takes it down and brings it back up.
TEST_P(GunInHand, TheKnifeComesBackIntoViewAfterAChangeOfGrip) {
    constexpr int kKnife = 17;
    playStage();
    run(1);
    stage()->PlayerHealth = 100000;
    for (int gun = 0; gun <= kKnife; ++gun) {  // one weapon-change tap after another
        takeUp(gun);
        if (::testing::Test::HasFatalFailure()) return;
    }
    engine::GameObject* knife = selector()->Weapons[size_t(kKnife)].get();
    const int before = coverOf(knife).seen;
    ASSERT_GT(before, 0);
    ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Controls/Controller1/Aim"));
    run(2);
    EXPECT_GT(coverOf(knife).seen, before / 2) << "the knife stayed down out of sight";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GunInHand,
                         testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
