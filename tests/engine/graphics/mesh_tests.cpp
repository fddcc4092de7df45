/*
 * Checks the data behind what is drawn: shape geometry, bounds, materials, textures, lines, trails
 * and the lists of renderers and lights. Cases start from a cleared world and mostly read results
 * straight after a call. Trails and deferred destruction need Engine::frame, which records points
 * and carries out pending destroys.
 */
#include "GraphicsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"

using namespace engine;
using graphicstest::expectNear;

namespace {

using MeshTest = graphicstest::GraphicsTest;

// Every built-in shape has its documented size, and every triangle faces out of it.
TEST_F(MeshTest, PrimitivesHaveTheirSizesAndFaceOutward) {
    // Extents are half sizes: the cube is 1 across, the capsule and cylinder 2 tall, and the plane
    // 10 by 10 with no thickness.
    struct Case {
        PrimitiveType type;
        Vec3 extents;
    } cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}}, {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {0.5f, 1, 0.5f}}, {PrimitiveType::Cylinder, {0.5f, 1, 0.5f}},
        {PrimitiveType::Plane, {5, 0, 5}},         {PrimitiveType::Quad, {0.5f, 0.5f, 0}},
    };
    // At every detail: the coarser round shapes keep their size with fewer triangles.
    for (const Case& c : cases)
        for (int detail = 0; detail < kPrimitiveDetails; ++detail) {
            SCOPED_TRACE(std::string(primitiveName(c.type)) + " at detail " +
                         std::to_string(detail));
            const Mesh& m = Mesh::primitive(c.type, detail);
            if (detail > 0) {
                // Detail 0 is the finest, so each level is held against the one before it.
                // Flat-sided shapes gain nothing from more triangles and must keep their index
                // count.
                const size_t finer = Mesh::primitive(c.type, detail - 1).indices.size();
                const bool round = c.type == PrimitiveType::Sphere ||
                                   c.type == PrimitiveType::Capsule ||
                                   c.type == PrimitiveType::Cylinder;
                if (round)
                    EXPECT_LT(m.indices.size(), finer) << "not coarser";
                else
                    EXPECT_EQ(m.indices.size(), finer);
            }
            expectNear(m.bounds.extents, c.extents);
            expectNear(m.bounds.center, Vec3(0));
            // These two stop the case on failure because the loop below reads indices in threes
            // and looks up normals with the indices of positions; a mismatch would read past the
            // end.
            ASSERT_EQ(m.indices.size() % 3, 0u);
            ASSERT_EQ(m.normals.size(), m.positions.size());
            int inward = 0;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                     d = m.positions[m.indices[i + 2]];
                // The cross product points to the side given by the corner order, and its length
                // is twice the triangle's area. Slivers of almost no area have no dependable
                // direction and are skipped. The rest must agree with the normal of their first
                // corner, so flipped winding or a flipped normal is counted.
                Vec3 face = glm::cross(b - a, d - a);
                if (glm::length(face) < 1e-8f) continue;
                if (glm::dot(face, m.normals[m.indices[i]]) <= 0) ++inward;
            }
            EXPECT_EQ(inward, 0);
        }
    EXPECT_EQ(primitiveFromName("Capsule"), PrimitiveType::Capsule);
    // Names match by exact case, and an unknown one gives an empty optional instead of a default
    // shape.
    EXPECT_FALSE(primitiveFromName("capsule").has_value());
    // The flat shapes face the ways the editor shapes do.
    expectNear(Mesh::primitive(PrimitiveType::Plane).normals[0], {0, 1, 0});
    expectNear(Mesh::primitive(PrimitiveType::Quad).normals[0], {0, 0, -1});
}

TEST_F(MeshTest, WorldBoundsFollowTheTransform) {
    GameObject* go = createPrimitive(PrimitiveType::Cylinder);
    EXPECT_EQ(go->name(), "Cylinder");
    go->transform()->setPosition({3, 0, 0});
    go->transform()->setEulerAngles({0, 0, 90});  // lying on its side: long along X
    // Scale applies before rotation. The cylinder's extents {0.5, 1, 0.5} become {1, 1, 0.5}, and
    // the quarter turn about Z then swaps two equal sides. Applied the other way round, the result
    // would be {2, 0.5, 0.5}.
    go->transform()->setLocalScale({2, 1, 1});
    Bounds b = go->getComponent<MeshRenderer>()->bounds();
    expectNear(b.center, {3, 0, 0});
    expectNear(b.extents, {1, 1, 0.5f}, 1e-2f);

    auto named = std::make_shared<Mesh>();
    named->positions = {{0, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    // Needed because the positions were written directly, and bounds are worked out from them on
    // request.
    named->computeBounds();
    Mesh::registerNamed("Wedge", named);
    auto* r = go->getComponent<MeshRenderer>();
    r->setMesh("Wedge");
    // The renderer hands out the registered mesh itself, not a copy, and naming a mesh ends its
    // being a primitive.
    EXPECT_EQ(r->meshData(), named.get());
    EXPECT_FALSE(r->primitive().has_value());
}

TEST_F(MeshTest, MaterialNamedPropertiesMapToTheBuiltInOnes) {
    Material m;
    m.setColor("_EmissionColor", {1, 0, 0, 1});
    EXPECT_TRUE(m.emissive());
    // The inner parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(m.emissionColor(), (Color{1, 0, 0, 1}));
    m.setColor("_Color", {0, 1, 0, 0.5f});
    EXPECT_EQ(m.color(), (Color{0, 1, 0, 0.5f}));
    EXPECT_TRUE(m.transparent());
    m.setFloat("_panning", 0.75f);
    EXPECT_FLOAT_EQ(m.getFloat("_panning"), 0.75f);
    // An unset property reads as 0, just like one set to 0; hasProperty is what tells them apart.
    EXPECT_FLOAT_EQ(m.getFloat("_unknown"), 0);
    EXPECT_TRUE(m.hasProperty("_panning"));
    EXPECT_FALSE(m.hasProperty("_unknown"));
    auto tex = Texture2D::fromColor({0.1f, 0.2f, 0.3f, 1});
    m.setTexture("_MainTex", tex);
    m.setTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(m.mainTexture(), tex);
    EXPECT_FLOAT_EQ(m.mainTextureOffset().x, 0.5f);
}

TEST_F(MeshTest, RenderersEachOwnTheirMaterial) {
    auto* a = createPrimitive(PrimitiveType::Cube)->getComponent<MeshRenderer>();
    auto* b = createPrimitive(PrimitiveType::Cube)->getComponent<MeshRenderer>();
    a->material().setColor({1, 0, 0, 1});
    EXPECT_EQ(b->material().color(), Color{});
}

TEST_F(MeshTest, TexturePixelsAndVersions) {
    Texture2D t(2, 2, {0, 0, 0, 1});
    uint64_t v = t.version();
    t.setPixel(1, 0, {1, 1, 1, 1});
    t.setPixel(5, 5, {1, 0, 0, 1});  // ignored
    t.apply();
    EXPECT_GT(t.version(), v);
    EXPECT_EQ(t.getPixel(1, 0), (Color{1, 1, 1, 1}));
    // Reading outside gives clear black with alpha 0. The nearest edge pixel has alpha 1, so
    // clamping to the edge would fail here.
    EXPECT_EQ(t.getPixel(-1, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Texture2D::load("Ui/Icon"), Texture2D::load("Ui/Icon"));  // one per path
    EXPECT_EQ(Texture2D::load("/etc/passwd"), nullptr);
}

TEST_F(MeshTest, GraphicsListsHoldEnabledComponentsOnly) {
    auto* r = createPrimitive(PrimitiveType::Sphere)->getComponent<MeshRenderer>();
    auto* light = GameObject::create("Lamp")->addComponent<Light>();
    EXPECT_EQ(Graphics::renderers().size(), 1u);
    EXPECT_EQ(Graphics::lights().size(), 1u);
    // The two ways out of the lists: the renderer is disabled itself, the light goes with its
    // inactive object.
    r->setEnabled(false);
    light->gameObject()->setActive(false);
    EXPECT_TRUE(Graphics::renderers().empty());
    EXPECT_TRUE(Graphics::lights().empty());
    // Back in the list before the destroy below, so that the empty list at the end is the work of
    // the destroy.
    light->gameObject()->setActive(true);
    light->setIntensity(-3);
    EXPECT_FLOAT_EQ(light->intensity(), 0);
    destroy(light->gameObject());
    // destroy only marks the object; the frame removes it.
    Engine::get().frame(0.02f);
    EXPECT_TRUE(Graphics::lights().empty());
}

TEST_F(MeshTest, LinePointsInLocalOrWorldSpace) {
    GameObject* go = GameObject::create("Laser");
    go->transform()->setPosition({0, 0, 10});
    auto* line = go->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {0, 0, 5}});
    // World space is the default, so the object's z of 10 does not count. In local space the same
    // point becomes 10 + 5 = 15.
    expectNear(line->worldPositions()[1], {0, 0, 5});
    line->setUseWorldSpace(false);
    expectNear(line->worldPositions()[1], {0, 0, 15});
    line->setPosition(7, {1, 1, 1});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(MeshTest, TrailsRecordMovesAndForgetOldPoints) {
    GameObject* go = GameObject::create("Arrow");
    auto* trail = go->addComponent<TrailRenderer>();
    trail->setTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        // Moved before the frame, which records the position it finds. At 0.1 seconds a frame, a
        // life of 0.5 holds the last five places, x = 5 to 9.
        go->transform()->setPosition({float(i), 0, 0});
        Engine::get().frame(0.1f);
    }
    EXPECT_EQ(trail->positionCount(), 5);  // the last half second
    EXPECT_FLOAT_EQ(trail->points().back().position.x, 9);
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
