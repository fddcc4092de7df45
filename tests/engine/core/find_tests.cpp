// Finders by name, path, tag and type: they see active objects of every loaded scene only.
#include "CoreTestSupport.h"

using namespace engine;

namespace {

struct FndEnemy : Behaviour {};
struct FndSoldier : FndEnemy {};
struct FndOther : Behaviour {};

// The parent is attached before anything else is added, so a component added later already sees
// its final place in the hierarchy.
GameObject* make(const char* name, GameObject* parent = nullptr, const char* tag = nullptr) {
    GameObject* go = GameObject::create(name);
    if (parent) go->transform()->setParent(parent->transform());
    if (tag) go->setTag(tag);
    return go;
}

// Level > [Squad > [A (enemy), B (soldier, hidden)], Crate]; Hidden (inactive) > C (enemy);
// a second scene with D (soldier); the keep-across-loads scene with Player.
struct FndWorld {
    // Members initialise in declaration order, so a parent must be declared above its children.
    // The tests also rely on A being found before D.
    GameObject* level = make("Level");
    GameObject* squad = make("Squad", level);
    GameObject* a = make("A", squad, "Enemy");
    GameObject* b = make("B", squad, "Enemy");
    GameObject* crate = make("Crate", level, "Prop");
    GameObject* hidden = make("Hidden");
    GameObject* c = make("C", hidden, "Enemy");
    GameObject* d = nullptr;
    GameObject* player = make("Player", nullptr, "Player");
    FndWorld() {
        a->addComponent<FndEnemy>();
        b->addComponent<FndSoldier>();
        c->addComponent<FndEnemy>();
        // Hiding comes after the components are added, so B and C carry real, already woken
        // components that the finders must still leave out.
        b->setActive(false);
        hidden->setActive(false);
        Engine& e = Engine::get();
        Scene* first = e.activeScene();
        // D is created while the second scene is the active one, which is what places it there.
        // The first scene is made active again afterwards.
        e.setActiveScene(e.createScene("Second"));
        d = make("D", nullptr, "Enemy");
        d->addComponent<FndSoldier>();
        e.setActiveScene(first);
        dontDestroyOnLoad(player);
    }
};

using Find = coretest::CoreTest;

TEST_F(Find, ByNameAndPathSeeActiveObjectsOnly) {
    FndWorld w;
    EXPECT_EQ(GameObject::find("A"), w.a);
    EXPECT_EQ(GameObject::find("B"), nullptr);
    // C's own active flag is still on; it is left out because its parent Hidden is inactive.
    EXPECT_EQ(GameObject::find("C"), nullptr);
    EXPECT_EQ(GameObject::find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::find("D"), w.d);
    EXPECT_EQ(GameObject::find("Player"), w.player);
    EXPECT_EQ(GameObject::find("Nobody"), nullptr);
    EXPECT_EQ(GameObject::find("Level/Squad/A"), w.a);
    EXPECT_EQ(GameObject::find("/Level/Squad/A"), w.a);
    EXPECT_EQ(GameObject::find("Level/Squad/B"), nullptr);
    EXPECT_EQ(GameObject::find("Hidden/C"), nullptr);
    EXPECT_EQ(GameObject::find("Squad/A"), nullptr) << "a path starts at a root";
}

TEST_F(Find, ByTagSeesActiveObjectsOnly) {
    FndWorld w;
    EXPECT_EQ(GameObject::findWithTag("Enemy"), w.a);
    // Four objects carry the tag, but B is inactive and C sits under an inactive parent, which
    // leaves A and D.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{w.a, w.d}));
    w.a->setTag("Untagged");
    EXPECT_EQ(GameObject::findWithTag("Enemy"), w.d);
    EXPECT_EQ(GameObject::findWithTag("Nothing"), nullptr);
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Nothing").empty());
}

TEST_F(Find, ByTypeSeesActiveObjectsAndFindsDerivedTypes) {
    FndWorld w;
    auto enemies = findObjectsOfType<FndEnemy>();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->gameObject(), w.a);
    EXPECT_EQ(enemies[1]->gameObject(), w.d);
    // B's soldier comes earlier but is inactive, so the search passes over it and reaches D in the
    // second scene.
    EXPECT_EQ(findObjectOfType<FndSoldier>()->gameObject(), w.d);
    EXPECT_EQ(findObjectOfType<FndOther>(), nullptr);
    w.a->getComponent<FndEnemy>()->setEnabled(false);
    EXPECT_EQ(findObjectOfType<FndEnemy>()->gameObject(), w.a) << "a disabled behaviour counts";
    // Showing Hidden brings C back through its parent, so A, C and D now match. A still counts
    // although its behaviour was disabled above.
    w.hidden->setActive(true);
    EXPECT_EQ(findObjectsOfType<FndEnemy>().size(), 3u);
}

TEST_F(Find, ComponentsInChildrenAndParents) {
    FndWorld w;
    EXPECT_EQ(w.level->getComponentInChildren<FndEnemy>()->gameObject(), w.a);
    EXPECT_EQ(w.level->getComponentInChildren<FndSoldier>(), nullptr);
    // Passing true includes inactive objects, which is the only way to reach B's soldier below
    // Level.
    EXPECT_EQ(w.level->getComponentInChildren<FndSoldier>(true)->gameObject(), w.b);
    EXPECT_EQ(w.level->getComponentsInChildren<FndEnemy>().size(), 1u);
    // A matches directly and B through its derived type. C is not counted because it sits under
    // Hidden, not under Level.
    EXPECT_EQ(w.level->getComponentsInChildren<FndEnemy>(true).size(), 2u);
    auto* top = w.level->addComponent<FndOther>();
    EXPECT_EQ(w.a->getComponentInParent<FndOther>(), top);
    // The upward search starts at the object itself, so A's own component is the match.
    EXPECT_EQ(w.a->getComponentInParent<FndEnemy>(), w.a->getComponent<FndEnemy>());
    // The component already exists, so it is returned and no second one is added. The next call
    // finds no FndOther on A itself, although Level has one, and adds it.
    EXPECT_EQ(w.a->getOrAddComponent<FndEnemy>(), w.a->getComponent<FndEnemy>());
    auto* added = w.a->getOrAddComponent<FndOther>();
    EXPECT_EQ(w.a->getComponents<Behaviour>().size(), 2u);
    destroy(added);
    EXPECT_EQ(w.a->getComponent<FndOther>(), added) << "gone at the end of the frame";
    frame();
    EXPECT_EQ(w.a->getComponent<FndOther>(), nullptr);
}

}  // namespace
