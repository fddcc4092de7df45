/*
 * Gives an enemy a random look on waking: one head and one body are left showing, and a shared
 * texture may be put on its listed renderers.
 */
#include "game/enemies/EnemyHeadSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/graphics/Renderer.h"

void EnemyHeadSelector::bind(engine::ClassInfo<EnemyHeadSelector>& c) {
    c.field("heads", &EnemyHeadSelector::heads)
        .field("bodies", &EnemyHeadSelector::bodies)
        .field("isTextureChange", &EnemyHeadSelector::isTextureChange)
        .field("bodyTextures", &EnemyHeadSelector::bodyTextures)
        .field("bodyMats", &EnemyHeadSelector::bodyMats);
}

// All are hidden first, so whatever was switched on before, at most one entry shows. An empty list
// is never indexed, so the index drawn for it does not matter.
void EnemyHeadSelector::showOne(std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    for (auto& item : list) {
        if (item) item->setActive(false);
    }
    if (!list.empty() && list[index]) list[index]->setActive(true);
}

void EnemyHeadSelector::awake() {
    showOne(heads, engine::Random::range(0, static_cast<int>(heads.size())));
    showOne(bodies, engine::Random::range(0, static_cast<int>(bodies.size())));
    if (!isTextureChange) return;
    // A template that asks for a texture change but lists none keeps its own texture.
    if (bodyTextures.empty()) return;
    const engine::TextureRef& texture =
        bodyTextures[engine::Random::range(0, static_cast<int>(bodyTextures.size()))];
    // One draw serves all renderers, so the parts match.
    for (auto& renderer : bodyMats) {
        if (renderer) renderer->material().setMainTexture(texture);
    }
}
