/*
 * Draws a frame camera by camera. render() picks the first camera whose output can still be seen;
 * drawCamera() then clears, sets the lights, culls and sorts the meshes, and draws opaque ones,
 * blended ones and effects in that order. Opaque untextured meshes are gathered by batch() and
 * sent by drawBatches(), while the others go one at a time through drawMesh(). The steps share GL
 * state (current program, depth mask, culling, uInstanced), so each relies on what the one before
 * it left set. init() must run before render().
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/Frustum.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {
constexpr int kMaxPointLights = 4;

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}
}  // namespace

// What one camera's pass needs, worked out once in drawCamera() and handed to the steps that
// clear, light and draw effects.
struct SceneRenderer::View {
    const Camera* camera;
    glm::mat4 viewProj;
    Vec3 position, right, up;
    Frustum frustum;
    // Screen pixels a unit spans at a unit's distance (0: orthographic, every shape at its
    // finest).
    float pixelsAtUnit = 0;
};

namespace {

// Below these many pixels of radius on the screen a round shape takes the next coarser detail:
// the coarser outline is then within a pixel or two of the fine one.
constexpr float kDetailPixels[] = {48, 12};

// The detail of a round built-in shape for its size on the screen, from its world bounds.
int detailFor(const MeshRenderer& r, const Bounds& b, float distance, float pixelsAtUnit) {
    if (pixelsAtUnit <= 0) return 0;
    const auto type = r.primitive();
    if (!type || (*type != PrimitiveType::Sphere && *type != PrimitiveType::Capsule &&
                  *type != PrimitiveType::Cylinder))
        return 0;
    const float radius = glm::length(b.extents);
    // With the camera within the radius the shape may fill the screen, so it stays at its finest;
    // this also keeps a zero distance out of the division.
    if (distance <= radius) return 0;
    // With 935 pixels at a unit, a radius of 1 seen from 30 away covers about 31 pixels: under 48
    // but not under 12, so detail 1. From 100 away it covers about 9 and gets detail 2.
    const float pixels = radius / distance * pixelsAtUnit;
    int detail = 0;
    for (float below : kDetailPixels) detail += pixels < below;
    return detail;
}

}  // namespace

bool SceneRenderer::init() {
    lit_ = std::make_unique<GlProgram>();
    sprite_ = std::make_unique<GlProgram>();
    sky_ = std::make_unique<GlProgram>();
    // The chain stops at the first program that fails, so later ones are then left unbuilt.
    bool ok = lit_->build("lit", shaders::kLitVertex, shaders::kLitFragment) &&
              sprite_->build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment) &&
              sky_->build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    textures_ = std::make_unique<TextureCache>();
    batch_ = std::make_unique<SpriteBatch>();
    // The sky triangle reads no vertex attributes, but a core profile context still refuses to
    // draw without a vertex array bound.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceVbo_);
    return ok;
}

void SceneRenderer::render(int width, int height) {
    // The counts cover the whole frame, so a mesh drawn by two cameras counts twice.
    stats_ = {};
    glViewport(0, 0, width, height);
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Every camera fills the whole screen: what the cameras under the last one that clears
    // the colour drew is painted over unseen (an environment's overview camera under the
    // stage's own eye), so drawing starts there.
    size_t first = 0;
    // With flags SolidColor, Depth, Skybox, Depth this ends at index 2, and the first two cameras
    // are not drawn at all. If none clears the colour, it stays 0 and all are drawn.
    for (size_t i = 0; i < cameras.size(); ++i) {
        const CameraClearFlags f = cameras[i]->clearFlags();
        if (f == CameraClearFlags::Skybox || f == CameraClearFlags::SolidColor) first = i;
    }
    for (size_t i = first; i < cameras.size(); ++i) drawCamera(*cameras[i], width, height);
    textures_->collect();
}

void SceneRenderer::drawCamera(const Camera& camera, int width, int height) {
    (void)width;
    ++stats_.cameras;
    const Transform* t = camera.transform();
    View view{&camera,       camera.projectionMatrix() * camera.worldToCameraMatrix(),
              t->position(), t->right(),
              t->up(),       {}};
    view.frustum = Frustum(view.viewProj);
    if (!camera.orthographic() && height > 0) {
        // Half the screen height over the tangent of half the view angle: 1080 pixels at 60
        // degrees give 540 / 0.577, about 935.
        view.pixelsAtUnit = float(height) / 2 / std::tan(glm::radians(camera.fieldOfView()) / 2);
    }
    // Comes before the state below because the skybox path leaves depth testing and culling
    // switched off.
    clear(camera, view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    lit_->use();
    lit_->set("uViewProj", view.viewProj);
    lit_->set("uTexture", 0);
    lit_->set("uInstanced", 0);
    // Chosen anew for each camera, as the nearest point lights depend on where it stands. lit_
    // must already be in use.
    setLights(view);

    // Each mesh seen, with its distance and detail worked out once from its bounds. Opaque
    // meshes go nearest first, so what lies behind them fails the depth test before it is
    // shaded (a wall of sandbags is spheres one behind the other); blended ones far to near.
    struct Seen {
        float distance;
        const MeshRenderer* mesh;
        int detail;
    };
    std::vector<Seen> opaque, blended;
    for (Renderer* r : Graphics::renderers()) {
        // Lines and trails fail this cast and wait for drawEffects().
        auto* m = dynamic_cast<MeshRenderer*>(r);
        if (!m || !camera.seesLayer(m->gameObject()->layer())) continue;
        const Bounds b = m->bounds();
        if (!view.frustum.sees(b)) {
            ++stats_.culled;
            continue;
        }
        const float distance = glm::distance(b.center, view.position);
        const Seen seen{distance, m, detailFor(*m, b, distance, view.pixelsAtUnit)};
        (m->material().transparent() ? blended : opaque).push_back(seen);
    }
    std::sort(opaque.begin(), opaque.end(),
              [](const Seen& a, const Seen& b) { return a.distance < b.distance; });
    for (const Seen& s : opaque) {
        // Textured meshes are drawn at once, untextured ones only collected until drawBatches().
        // Textured ones therefore reach the screen first whatever their distance; the depth test
        // keeps the picture right.
        if (!s.mesh->material().mainTexture())
            batch(*s.mesh, s.detail);
        else
            drawMesh(*s.mesh, s.detail);
    }
    // Has to finish before blending starts, so that blended surfaces mix with a complete opaque
    // scene and are hidden by its depth.
    drawBatches();
    std::sort(blended.begin(), blended.end(),
              [](const Seen& a, const Seen& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against opaque depth but write none, so they cannot cut
    // out other blended things drawn later.
    glDepthMask(GL_FALSE);
    for (const Seen& s : blended) drawMesh(*s.mesh, s.detail);
    drawEffects(view);
    // glClear obeys the depth mask too: left off, the next camera could not clear its depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::clear(const Camera& camera, const View& view) {
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox: {
            // Colour needs no clearing, since the sky covers every pixel. Depth is cleared while
            // the mask still allows writing.
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);  // the full-screen triangle's winding is no concern
            glDepthMask(GL_FALSE);
            sky_->use();
            sky_->set("uInverseViewProj", glm::inverse(view.viewProj));
            sky_->set("uSky", rgb(RenderSettings::skyColor()));
            sky_->set("uHorizon", rgb(RenderSettings::horizonColor()));
            glBindVertexArray(emptyVao_);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glDepthMask(GL_TRUE);
            break;
        }
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already drawn, so this camera's view lies on top of the earlier ones.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

// Uploads the lights and fog to lit_. The uniforms stay in the program, so one call serves every
// mesh of this camera.
void SceneRenderer::setLights(const View& view) {
    const Light* sun = nullptr;
    std::vector<const Light*> points;
    auto strength = [](const Light* l) {
        Color c = l->color();
        return l->intensity() * std::max({c.r, c.g, c.b});
    };
    for (Light* l : Graphics::lights()) {
        if (l->type() == LightType::Directional) {
            // Strength is intensity times the largest colour channel: (1, 0.5, 0) at intensity 2
            // counts as 2. On a tie the earlier light stays.
            if (!sun || strength(l) > strength(sun)) sun = l;
        } else {
            // Every light that is not directional is treated as a point light.
            points.push_back(l);
        }
    }
    // Measured to the edge of the light's reach, negative inside it. A light 20 away with range 15
    // scores 5 and beats one 8 away with range 2, which scores 6.
    auto distance = [&](const Light* l) {
        return glm::distance(l->transform()->position(), view.position) - l->range();
    };
    std::sort(points.begin(), points.end(),
              [&](const Light* a, const Light* b) { return distance(a) < distance(b); });
    points.resize(std::min(points.size(), size_t(kMaxPointLights)));
    // Zero-filled, because all four slots are uploaded even when uPointCount is smaller.
    std::array<Vec4, kMaxPointLights> pos{};
    std::array<Vec3, kMaxPointLights> col{};
    for (size_t i = 0; i < points.size(); ++i) {
        // The range travels in w and is kept above zero.
        pos[i] = Vec4(points[i]->transform()->position(), std::max(0.01f, points[i]->range()));
        col[i] = rgb(points[i]->color()) * points[i]->intensity();
    }
    lit_->set("uAmbient", rgb(RenderSettings::ambientLight()));
    // Without a sun the black colour switches its light off; the direction is only a filler.
    lit_->set("uSunDirection", sun ? sun->direction() : Vec3(0, -1, 0));
    lit_->set("uSunColor", sun ? rgb(sun->color()) * sun->intensity() : Vec3(0));
    lit_->set("uPointCount", int(points.size()));
    lit_->set("uPointPosition", pos.data(), kMaxPointLights);
    lit_->set("uPointColor", col.data(), kMaxPointLights);
    lit_->set("uCameraPosition", view.position);
    lit_->set("uFog", RenderSettings::fog() ? 1 : 0);
    lit_->set("uFogColor", rgb(RenderSettings::fogColor()));
    lit_->set("uFogDensity", RenderSettings::fogDensity());
}

// Finds the GPU copy of the mesh to draw, uploading it on first use. A nonzero detail comes only
// from detailFor(), which has checked that the renderer has a primitive type, so the dereference
// holds. Returns null for a missing or empty mesh, and callers then skip it. The copies sit behind
// unique_ptr, so pointers held in batches_ survive growth of the map.
const GpuMesh* SceneRenderer::gpuMesh(const MeshRenderer& r, int detail) {
    const Mesh* mesh = detail ? &Mesh::primitive(*r.primitive(), detail) : r.meshData();
    if (!mesh || mesh->indices.empty()) return nullptr;
    auto& slot = meshes_[mesh];
    if (!slot) slot = std::make_unique<GpuMesh>(*mesh);
    return slot.get();
}

void SceneRenderer::drawMesh(const MeshRenderer& r, int detail) {
    const GpuMesh* gpu = gpuMesh(r, detail);
    if (!gpu) return;
    glm::mat4 model = r.transform()->localToWorldMatrix();
    glm::mat3 linear(model);
    // A mirrored object turns its triangles over.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    const Material& m = r.material();
    lit_->set("uModel", model);
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives (0.5, 1, 1).
    lit_->set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    lit_->set("uUvTransform", Vec4(m.mainTextureScale(), m.mainTextureOffset()));
    lit_->set("uColor", m.color());
    lit_->set("uEmission", m.emissive() ? rgb(m.emissionColor()) : Vec3(0));
    lit_->set("uUnlit", m.unlit() ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_->get(m.mainTexture()));
    gpu->draw();
    ++stats_.meshes;
}

// Appends one instance record to the batch for this shape and facing; nothing is drawn until
// drawBatches(). Calls arrive nearest first, so the records within a batch keep that order.
void SceneRenderer::batch(const MeshRenderer& r, int detail) {
    const GpuMesh* gpu = gpuMesh(r, detail);
    if (!gpu) return;
    glm::mat4 model = r.transform()->localToWorldMatrix();
    glm::mat3 linear(model);
    // Facing is GL state that cannot change within one instanced draw, so mirrored copies need a
    // batch of their own.
    const bool mirrored = glm::determinant(linear) < 0;
    auto& index = batchOf_[mirrored ? 1 : 0];
    // The stored index is the place the new batch is about to take, so the push must follow at
    // once. An index stays valid when batches_ reallocates, where a pointer would not.
    auto [it, fresh] = index.emplace(gpu, batches_.size());
    if (fresh) batches_.push_back({gpu, mirrored, {}});
    std::vector<float>& d = batches_[it->second].data;
    const Material& m = r.material();
    const glm::mat3 normal = glm::transpose(glm::inverse(linear));
    const Color c = m.color();
    const Vec3 e = m.emissive() ? rgb(m.emissionColor()) : Vec3(0);
    const float* mp = &model[0][0];
    d.insert(d.end(), mp, mp + 16);
    d.insert(d.end(), {c.r, c.g, c.b, c.a, e.x, e.y, e.z, m.unlit() ? 1.f : 0.f});
    const float* np = &normal[0][0];
    d.insert(d.end(), np, np + 9);
    // 16 matrix, 8 colour and emission, and 9 normal floats make 33; three zeros fill the record
    // to 36. The order must match the offsets in GpuMesh::drawInstanced().
    d.insert(d.end(), GpuMesh::kInstanceFloats - 33, 0.f);
}

void SceneRenderer::drawBatches() {
    if (batches_.empty()) return;
    lit_->set("uInstanced", 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_->get(TextureRef()));
    for (const Batch& b : batches_) {
        // 360 floats, for example, are 10 instances.
        const int count = int(b.data.size()) / GpuMesh::kInstanceFloats;
        glFrontFace(b.mirrored ? GL_CCW : GL_CW);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Each batch replaces the whole content of the one shared buffer; GL keeps the old data
        // for draws already issued.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.data.size() * sizeof(float)), b.data.data(),
                     GL_STREAM_DRAW);
        b.mesh->drawInstanced(instanceVbo_, count);
        stats_.meshes += count;
    }
    // Blended meshes come next through drawMesh(), which supplies its transform in uModel instead
    // of instance records.
    lit_->set("uInstanced", 0);
    // Emptied together, since batchOf_ holds indexes into batches_; the next camera starts afresh.
    batches_.clear();
    batchOf_[0].clear();
    batchOf_[1].clear();
}

// Expects blending on and depth writes off, as drawCamera() sets them. It leaves sprite_ as the
// current program, so it must come after the last drawMesh() of the camera.
void SceneRenderer::drawEffects(const View& view) {
    // Strips and particles are flat and may show either side.
    glDisable(GL_CULL_FACE);
    sprite_->use();
    sprite_->set("uViewProj", view.viewProj);
    sprite_->set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    // Texture and roundness apply to a whole flush, so each line, trail or particle system is
    // flushed by itself.
    auto flush = [&](const TextureRef& texture, bool round) {
        glBindTexture(GL_TEXTURE_2D, textures_->get(texture));
        sprite_->set("uRound", round ? 1 : 0);
        batch_->flush();
    };
    const Camera& cam = *view.camera;
    for (Renderer* r : Graphics::renderers()) {
        if (!cam.seesLayer(r->gameObject()->layer())) continue;
        Color tint = r->material().color();
        auto times = [&](const Color& c) {
            return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        };
        if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            std::vector<Vec3> pts = line->worldPositions();
            // Repeating the first point closes the outline: three points become four. Two points
            // would only retrace the same segment.
            if (line->loop() && pts.size() > 2) pts.push_back(pts.front());
            EffectGeometry::strip(*batch_, pts, line->startWidth(), line->endWidth(),
                                  times(line->startColor()), times(line->endColor()),
                                  view.position);
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
            std::vector<Vec3> pts;  // newest first: the start of the trail is at the object
            for (auto it = trail->points().rbegin(); it != trail->points().rend(); ++it) {
                pts.push_back(it->position);
            }
            EffectGeometry::strip(*batch_, pts, trail->startWidth(), trail->endWidth(),
                                  times(trail->startColor()), times(trail->endColor()),
                                  view.position);
        } else {
            // Meshes are already drawn; skipping here also avoids a needless flush.
            continue;
        }
        flush(r->material().mainTexture(), false);
    }
    for (ParticleSystem* p : Graphics::particleSystems()) {
        if (!cam.seesLayer(p->gameObject()->layer()) || p->particles().empty()) continue;
        EffectGeometry::particles(*batch_, *p, view.right, view.up);
        stats_.particles += p->particleCount();
        const TextureRef& tex = p->material().mainTexture();
        // Particles without a texture are drawn with uRound set; lines and trails never are.
        flush(tex, !tex);
    }
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
