/*
 * Loads scene files from the test assets and checks the cameras, lights, renderers, particles and
 * lighting built from them. The fixture loads the scene Lit before each of its cases, so these
 * find their objects by name or through the static lists. The last case sets up its own world, as
 * it loads a scene with bad values and listens to the log meanwhile.
 */
#include "GraphicsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class SceneDataTest : public graphicstest::GraphicsTest {
protected:
    void SetUp() override {
        // Has to come first: it clears the world, which would take a loaded scene with it, and
        // registers the graphics classes the loader needs. The assets root must be set before the
        // load, too. A failed ASSERT here keeps the case's body from running.
        GraphicsTest::SetUp();
        Resources::setAssetsRoot(GRAPHICS_TEST_ASSETS);
        ASSERT_NE(SceneManager::loadNow("Lit"), nullptr);
    }
};

TEST_F(SceneDataTest, CameraFieldsComeFromTheFile) {
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "Main Camera");
    EXPECT_FLOAT_EQ(main->fieldOfView(), 50);
    EXPECT_FLOAT_EQ(main->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(main->farClipPlane(), 300);
    EXPECT_EQ(main->clearFlags(), CameraClearFlags::SolidColor);
    // The channel is a byte in the file: 0x40 is 64, and 64 / 255 is about 0.251.
    EXPECT_NEAR(main->backgroundColor().b, 0x40 / 255.f, 1e-4f);
    // 511 has the lowest nine bits set, so layers 0 to 8 are seen.
    EXPECT_EQ(main->cullingMask(), 511);

    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    // The list is sorted by depth, lowest first, so the second entry is the camera that runs last.
    Camera* weapon = all[1];
    EXPECT_EQ(weapon->name(), "WeaponCamera");
    EXPECT_EQ(weapon->clearFlags(), CameraClearFlags::Depth);  // by number
    EXPECT_GT(weapon->fieldOfView(), 0);                       // 0 in the file is clamped
}

TEST_F(SceneDataTest, LightsRenderersAndParticlesComeFromTheFile) {
    auto* sun = GameObject::find("Sun")->getComponent<Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->type(), LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity(), 1.2f);

    auto* crate = GameObject::find("Crate")->getComponent<Renderer>();  // found through the base
    ASSERT_NE(crate, nullptr);
    const Material& m = crate->material();
    EXPECT_FLOAT_EQ(m.color().g, 0.2f);
    EXPECT_TRUE(m.emissive());
    ASSERT_NE(m.mainTexture(), nullptr);
    EXPECT_EQ(m.mainTexture()->path(), "Textures/Crate");
    EXPECT_FLOAT_EQ(m.mainTextureOffset().x, 0.25f);
    Bounds b = crate->bounds();
    graphicstest::expectNear(b.center, {0, 0.5f, 0});
    graphicstest::expectNear(b.extents, {1, 0.5f, 0.5f});

    auto* sparks = GameObject::find("Sparks")->getComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->isPlaying());  // plays on awake
    EXPECT_FALSE(sparks->loop());
    EXPECT_FLOAT_EQ(sparks->emissionRate(), 20);
}

TEST_F(SceneDataTest, LightingFollowsTheActiveScene) {
    Color a = RenderSettings::ambientLight();
    EXPECT_FLOAT_EQ(a.r, 0.3f);
    EXPECT_FLOAT_EQ(a.b, 0.2f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);

    Scene* other = Engine::get().createScene("Other");
    // The render settings are read from the active scene, so this switch alone changes what they
    // return; creating the scene did not.
    Engine::get().setActiveScene(other);
    EXPECT_FLOAT_EQ(RenderSettings::ambientLight().r, 0.2f);  // the default
    EXPECT_FALSE(RenderSettings::fog());
    // Goes to the scene Other only, as the value read back from Lit below shows.
    RenderSettings::setAmbientLight({0.9f, 0.9f, 0.9f, 1});
    EXPECT_FLOAT_EQ(RenderSettings::ambientLight().g, 0.9f);

    Engine::get().setActiveScene(SceneManager::getSceneByName("Lit"));
    EXPECT_FLOAT_EQ(RenderSettings::ambientLight().r, 0.3f);  // each scene keeps its own
}

TEST(SceneDataErrors, BadGraphicsValuesAreLoggedAndSkipped) {
    Engine::reset();
    Graphics::install();
    std::vector<std::string> errors;
    // Added before the load, because bad values are reported while the file is read.
    int id = Log::addListener([&](const LogEntry& e) {
        if (e.type == LogType::Error || e.type == LogType::Warning) errors.push_back(e.message);
    });
    Resources::setAssetsRoot(GRAPHICS_TEST_ASSETS);
    // Bad values do not fail the load: the scene still comes back, with its objects in place.
    ASSERT_NE(SceneManager::loadNow("BadValues"), nullptr);
    Log::removeListener(id);
    EXPECT_GE(errors.size(), 3u);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->clearFlags(), CameraClearFlags::Skybox);  // the default stays
    auto* r = GameObject::find("Thing")->getComponent<MeshRenderer>();
    EXPECT_EQ(r->material().mainTexture(), nullptr);  // "../x" is refused
    EXPECT_EQ(r->meshData(), nullptr);                // unknown mesh draws nothing
    // Even without a mesh the renderer has bounds, those of a unit cube, so callers need not
    // handle an empty box.
    graphicstest::expectNear(r->localBounds().extents, {0.5f, 0.5f, 0.5f});
}

}  // namespace
