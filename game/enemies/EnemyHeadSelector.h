/*
 * Declares a component that varies a soldier's appearance from lists of alternatives, choosing
 * when it awakes.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

// Gives each spawned soldier a random head, body and body texture.
class EnemyHeadSelector : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> heads;
    std::vector<engine::Ref<engine::GameObject>> bodies;
    // When false, bodyTextures and bodyMats are ignored.
    bool isTextureChange = false;
    std::vector<engine::TextureRef> bodyTextures;
    // Renderers that receive the chosen texture; null entries are skipped.
    std::vector<engine::Ref<engine::Renderer>> bodyMats;

    static void bind(engine::ClassInfo<EnemyHeadSelector>& c);

    void awake() override;

private:
    static void showOne(std::vector<engine::Ref<engine::GameObject>>& list, int index);
};
