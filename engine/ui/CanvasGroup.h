#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

namespace engine {

class GameObject;

// Alpha, interactability and hit-testing for a whole subtree. Groups multiply down the
// hierarchy (an enabled group each), up to and including one that ignores its parents' groups.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the groups over an object (its own included) make of it.
    static float groupAlpha(const GameObject* go);
    static bool allowsInteraction(const GameObject* go);
    static bool allowsRaycasts(const GameObject* go);

    static void bind(ClassInfo<CanvasGroup>& c);

protected:
    void awake() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
