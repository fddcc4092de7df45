/*
 * Checks how a camera maps between pixels, viewport and world, how its settings are clamped, and
 * how cameras are listed and the main one chosen. Cases build their cameras through makeCamera in
 * a cleared world and then ask the camera itself or the static lists. Pixels count from the
 * bottom-left corner, and the z of a screen point is the depth along the camera's forward axis.
 */
#include <cmath>

#include "GraphicsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"

using namespace engine;
using graphicstest::expectNear;

namespace {

class CameraTest : public graphicstest::GraphicsTest {
protected:
    // Angles are in degrees. The camera is enabled as it is added, so the order of calls is the
    // enable order that the main and depth cases rely on.
    Camera* makeCamera(const char* name, Vec3 pos = Vec3(0), Vec3 euler = Vec3(0)) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(pos);
        go->transform()->setEulerAngles(euler);
        return go->addComponent<Camera>();
    }
};

TEST_F(CameraTest, CentreOfTheScreenLooksAlongForward) {
    Camera* cam = makeCamera("Cam", {1, 2, 3}, {0, 90, 0});  // yaw 90: forward is +X
    Ray r = cam->screenPointToRay(Vec2(640, 360));
    expectNear(r.direction, {1, 0, 0});
    expectNear(r.origin, Vec3(1, 2, 3) + Vec3(0.3f, 0, 0));  // on the near plane
}

// Screen points go out to the world and come back to the same pixel at the same depth.
TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* cam = makeCamera("Cam", {0, 1, -5}, {10, 30, 0});
    struct Case {
        Vec3 screen;
    } cases[] = {{{0, 0, 1}}, {{1280, 720, 50}}, {{100, 600, 7}}, {{640, 360, 0.5f}}};
    for (const Case& c : cases) {
        Vec3 world = cam->screenToWorldPoint(c.screen);
        expectNear(cam->worldToScreenPoint(world), c.screen, 1e-2f);
        Ray r = cam->screenPointToRay(Vec2(c.screen));
        // The ray starts on the near plane, so the point's depth is not its distance along the
        // ray. The dot product with the unit direction finds that distance, and the nearest point
        // on the ray must be the world point itself.
        Vec3 onRay = r.origin + r.direction * glm::dot(world - r.origin, r.direction);
        expectNear(onRay, world, 1e-3f);
    }
}

// Known projections of a camera at the origin looking along +Z with a 90 degree vertical view.
TEST_F(CameraTest, WorldPointsLandWhereTheFieldOfViewSays) {
    Camera* cam = makeCamera("Cam");
    cam->setFieldOfView(90);
    // At 90 degrees the half height equals the depth, and the half width is that times the aspect.
    // At depth 10, x = 5 * aspect is half way to the right edge: 640 + 320 = 960.
    float aspect = 1280.f / 720.f;
    struct Case {
        Vec3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {640, 360, 10}},
        {{0, 10, 10}, {640, 720, 10}},          // top edge at 45 degrees up
        {{-10 * aspect, -10, 10}, {0, 0, 10}},  // bottom-left corner
        {{5 * aspect, 0, 10}, {960, 360, 10}},  // right is +X
        {{0, 0, -4}, {640, 360, -4}},           // behind: negative depth
    };
    for (const Case& c : cases) expectNear(cam->worldToScreenPoint(c.world), c.screen, 1e-2f);
    expectNear(cam->viewportToWorldPoint({1, 1, 2}), {2 * aspect, 2, 2});
}

TEST_F(CameraTest, ScreenSizeDrivesTheAspect) {
    Camera* cam = makeCamera("Cam");
    // Resized after the camera was made, so an aspect stored at creation would fail. With a square
    // view, x = 10 at depth 10 lies on the right edge, pixel 800.
    Screen::setSize(800, 800);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
    cam->setFieldOfView(90);
    expectNear(cam->worldToScreenPoint({10, 0, 10}), {800, 400, 10}, 1e-2f);
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
    Camera* cam = makeCamera("Cam", {0, 0, -10});
    cam->setOrthographic(true);
    cam->setOrthographicSize(5);
    Ray a = cam->screenPointToRay(Vec2(0, 0)), b = cam->screenPointToRay(Vec2(1280, 720));
    expectNear(a.direction, {0, 0, 1});
    expectNear(b.direction, {0, 0, 1});
    // The orthographic size is half the view's height: 5 gives 10 units up and 10 * 1280 / 720,
    // about 17.8, across.
    expectNear(b.origin - a.origin, {10 * 1280.f / 720.f, 10, 0});
}

TEST_F(CameraTest, FieldOfViewStaysAboveZero) {
    Camera* cam = makeCamera("Cam");
    // NaN fails every ordered comparison, so a clamp that only asks whether the value is too small
    // would let it through.
    for (float bad : {0.f, -20.f, NAN}) {
        cam->setFieldOfView(bad);
        EXPECT_GT(cam->fieldOfView(), 0.f);
    }
    cam->setFieldOfView(500);
    EXPECT_LT(cam->fieldOfView(), 180.f);
    cam->setFieldOfView(40);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 40.f);
}

TEST_F(CameraTest, MainIsTheEnabledOneTaggedMainCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* weapon = makeCamera("Weapon");
    EXPECT_EQ(Camera::main(), weapon);  // none tagged: the first
    Camera* world = makeCamera("World");
    world->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), world);
    world->setEnabled(false);
    EXPECT_EQ(Camera::main(), weapon);
    world->setEnabled(true);
    EXPECT_EQ(Camera::main(), world);
    world->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), weapon);
    // Made active again first, so that the fall back to the weapon camera is due to the
    // destruction and not to the inactive state.
    world->gameObject()->setActive(true);
    destroyImmediate(world->gameObject());
    EXPECT_EQ(Camera::main(), weapon);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, AllCamerasRunLowestDepthFirst) {
    Camera* weapon = makeCamera("Weapon");
    weapon->setDepth(1);
    Camera* world = makeCamera("World");
    world->setDepth(-1);
    Camera* cutscene = makeCamera("Cutscene");
    cutscene->setDepth(1);
    std::vector<Camera*> order = Camera::allCameras();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], world);
    EXPECT_EQ(order[1], weapon);  // equal depths keep their enable order
    EXPECT_EQ(order[2], cutscene);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* cam = makeCamera("Cam");
    EXPECT_TRUE(cam->seesLayer(0));
    EXPECT_TRUE(cam->seesLayer(31));
    // One bit per layer: 1 << 12 leaves layer 12 as the only one seen.
    cam->setCullingMask(1 << 12);
    EXPECT_TRUE(cam->seesLayer(12));
    EXPECT_FALSE(cam->seesLayer(9));
}

}  // namespace
