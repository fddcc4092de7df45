// Handles that never dangle, exceptions caught at the callback boundary, and multicast events.
#include "engine/core/Event.h"

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

// Runs an optional callable from update. The count goes up before the call, so an update that
// throws is still counted.
struct HdlWorker : Behaviour {
    std::function<void()> work;
    int updates = 0;
    void update() override {
        ++updates;
        if (work) work();
    }
};

using Handles = coretest::CoreTest;

TEST_F(Handles, DeadAfterDestroyAlsoOnceTheSlotIsReused) {
    GameObject* go = GameObject::create("Old");
    Ref<GameObject> ref(go);
    Ref<HdlWorker> comp(go->addComponent<HdlWorker>());
    Ref<Transform> tr(go->transform());
    ASSERT_TRUE(ref && comp && tr);
    destroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(tr);
    GameObject* reuser = nullptr;
    // Which slot a new object receives is up to the engine, so up to eight are created until one
    // lands in the freed slot. The dead handle still reports its old index, which makes the
    // comparison possible.
    for (int i = 0; i < 8 && !reuser; ++i) {
        GameObject* g = GameObject::create("New");
        if (g->slotIndex() == ref.index()) reuser = g;
    }
    ASSERT_NE(reuser, nullptr) << "a freed slot is reused";
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // Both handles name the same slot, so equality has to depend on more than the index; otherwise
    // the old handle would appear to refer to the new object.
    EXPECT_NE(ref, Ref<GameObject>(reuser));
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(Handles, DereferencingADeadOrEmptyHandleThrows) {
    GameObject* go = GameObject::create("G");
    Ref<GameObject> ref(go);
    Ref<GameObject> empty;
    EXPECT_EQ(ref->name(), "G");
    // destroy only queues the object, so the handle stays valid until the frame call below
    // finishes. Only then do the dereferences throw.
    destroy(go);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    frame();
    EXPECT_THROW((void)ref->name(), DeadReference);
    EXPECT_THROW((void)*ref, DeadReference);
    EXPECT_THROW((void)empty->name(), DeadReference);
    EXPECT_EQ(ref, empty) << "dead and empty handles compare equal";
}

TEST_F(Handles, ConvertToBaseAndBackByDynamicType) {
    auto* w = GameObject::create("G")->addComponent<HdlWorker>();
    Ref<Behaviour> base(w);
    EXPECT_EQ(base.as<HdlWorker>().get(), w);
    // The conversion checks the object's real type and gives an empty handle on a mismatch instead
    // of throwing.
    EXPECT_FALSE(base.as<Transform>());
    Ref<Component> up = Ref<HdlWorker>(w);
    EXPECT_EQ(up.get(), w);
}

TEST_F(Handles, ExceptionEscapingUpdateIsLoggedAndTheOthersStillUpdate) {
    coretest::LogCapture log;
    auto* before = GameObject::create("Before")->addComponent<HdlWorker>();
    auto* bad = GameObject::create("Bad")->addComponent<HdlWorker>();
    auto* deref = GameObject::create("Deref")->addComponent<HdlWorker>();
    auto* after = GameObject::create("After")->addComponent<HdlWorker>();
    bad->work = [] { throw std::runtime_error("broken update"); };
    Ref<GameObject> gone(GameObject::create("Gone"));
    destroyImmediate(gone.get());
    // The lambda holds a handle to an object that is already destroyed, so the dereference throws
    // DeadReference inside update. The engine must log that in the same way as the runtime_error
    // thrown by Bad.
    deref->work = [gone] { (void)gone->name(); };
    frames(2);
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(bad->updates, 2);
    EXPECT_EQ(deref->updates, 2);
    EXPECT_EQ(after->updates, 2);
    // Two behaviours throw in each of two frames, which makes four logged exceptions. All four
    // workers still reach two updates, the failing ones included.
    EXPECT_EQ(log.count(LogType::Exception), 4);
    EXPECT_TRUE(log.contains("HdlWorker on Bad :: update : broken update"));
    EXPECT_TRUE(log.contains("HdlWorker on Deref :: update"));
}

// Fails in both callbacks that come before the first update, so a journalled update proves that
// neither failure disabled the component.
struct HdlFailsEarly : Behaviour {
    void awake() override { throw std::runtime_error("awake failed"); }
    void start() override { throw std::runtime_error("start failed"); }
    void update() override { note("update"); }
};

TEST_F(Handles, ExceptionInAwakeOrStartDoesNotStopTheComponent) {
    coretest::LogCapture log;
    GameObject::create("G")->addComponent<HdlFailsEarly>();
    frame();
    EXPECT_EQ(take(), std::vector<std::string>{"update"});
    EXPECT_TRUE(log.contains("awake failed"));
    EXPECT_TRUE(log.contains("start failed"));
}

// The singleton pattern: a duplicate destroys its own object from awake.
struct HdlDuplicate : Behaviour {
    void awake() override { destroyImmediate(gameObject()); }
};
// Removes only the component and leaves its object alive. The journal line shows up only if
// onEnable is wrongly called after the removal.
struct HdlSelfRemover : Behaviour {
    void awake() override { destroyImmediate(this); }
    void onEnable() override { note("removed component enabled"); }
};
struct HdlNext : Behaviour {
    void awake() override { note("next awake"); }
};

TEST_F(Handles, DestroyingItselfFromAwakeIsSafe) {
    GameObject* go = GameObject::create("Dup");
    Ref<GameObject> ref(go);
    // addComponent runs awake before it returns. The component is gone by then, so the caller
    // receives null instead of a dangling pointer.
    EXPECT_EQ(go->addComponent<HdlDuplicate>(), nullptr);
    EXPECT_FALSE(ref);

    GameObject* shown = GameObject::create("Shown");
    shown->setActive(false);
    shown->addComponent<HdlDuplicate>();
    shown->addComponent<HdlNext>();
    Ref<GameObject> shownRef(shown);
    // Here awake runs from the activation walk instead of from addComponent. The object disappears
    // while its components are being visited, so HdlNext behind the duplicate must not be woken.
    shown->setActive(true);
    EXPECT_FALSE(shownRef);

    GameObject* keeper = GameObject::create("Keeper");
    EXPECT_EQ(keeper->addComponent<HdlSelfRemover>(), nullptr);
    keeper->addComponent<HdlNext>();
    // The single entry comes from Keeper. It also proves that HdlNext on Shown never woke and that
    // the removed component was never enabled.
    EXPECT_EQ(take(), std::vector<std::string>{"next awake"});
    // The transform and HdlNext remain.
    EXPECT_EQ(keeper->components().size(), 2u);

    // Removed during its object's activation: the component after it still wakes.
    GameObject* later = GameObject::create("Later");
    later->setActive(false);
    later->addComponent<HdlSelfRemover>();
    later->addComponent<HdlNext>();
    later->setActive(true);
    frame();
    EXPECT_EQ(take(), std::vector<std::string>{"next awake"});
    EXPECT_EQ(later->components().size(), 2u);
}

// Destroys its whole object when enabled but only itself when disabled. The armed flag lets a test
// pass through the first callbacks unharmed and choose which later one triggers the removal.
struct HdlEnableKiller : Behaviour {
    bool armed = false;
    void onEnable() override {
        if (armed) destroyImmediate(gameObject());
    }
    void onDisable() override {
        if (armed) destroyImmediate(this);
    }
};

TEST_F(Handles, DestroyingItselfFromOnEnableOrOnDisableIsSafe) {
    auto* k = GameObject::create("K")->addComponent<HdlEnableKiller>();
    Ref<GameObject> ref(k->gameObject());
    // This must happen before arming, or onDisable would remove the component and there would be
    // nothing left to enable again.
    k->setEnabled(false);
    k->armed = true;
    k->setEnabled(true);
    EXPECT_FALSE(ref);

    GameObject* go = GameObject::create("G");
    auto* d = go->addComponent<HdlEnableKiller>();
    go->addComponent<HdlNext>();
    // k2 stands after the component that removes itself, so the deactivation walk has to go on
    // correctly past a list that has just shrunk.
    auto* k2 = go->addComponent<HdlEnableKiller>();
    d->armed = true;
    go->setActive(false);  // d removes itself in onDisable; k2 still gets its onDisable
    k2->armed = true;      // so showing again destroys the object from k2's onEnable
    Ref<GameObject> goRef(go);
    go->setActive(true);
    EXPECT_FALSE(goRef);
}

TEST_F(Handles, DestroyingItselfFromUpdateIsSafe) {
    auto* a = GameObject::create("A")->addComponent<HdlWorker>();
    auto* b = GameObject::create("B")->addComponent<HdlWorker>();
    a->work = [go = a->gameObject()] { destroyImmediate(go); };
    // A disappears during the first frame's update pass. B must be neither skipped in that frame
    // nor lost in the next, hence two updates.
    frames(2);
    EXPECT_EQ(b->updates, 2);
    EXPECT_EQ(Engine::get().objectCount(), 1u);
}

// ---- events -------------------------------------------------------------------------------

struct EvtListener : Behaviour {
    int hits = 0;
    void onHit(int n) { hits += n; }
    void other(int) { note("other"); }
};

using Events = coretest::CoreTest;

// Each subscription is a separate entry even for the same owner and method. The first raise adds 2
// hits, the second adds 1 after one removal, and the third adds none.
TEST_F(Events, SubscribeTwiceRunsTwiceUnsubscribeRemovesOne) {
    Event<int> ev;
    auto* l = GameObject::create("L")->addComponent<EvtListener>();
    ev.subscribe(l, &EvtListener::onHit);
    ev.subscribe(l, &EvtListener::onHit);
    ev.subscribe(l, &EvtListener::other);
    ev.raise(1);
    EXPECT_EQ(l->hits, 2);
    ev.unsubscribe(l, &EvtListener::onHit);
    ev.raise(1);
    EXPECT_EQ(l->hits, 3);
    ev.unsubscribe(l, &EvtListener::onHit);
    ev.unsubscribe(l, &EvtListener::onHit);  // nothing left to remove
    ev.raise(1);
    EXPECT_EQ(l->hits, 3);
    // One "other" line for each of the three raises.
    EXPECT_EQ(take().size(), 3u);  // "other" stayed subscribed throughout
}

TEST_F(Events, RaiseCallsASnapshot) {
    Event<> ev;
    int late = 0, removed = 0;
    int removedToken = 0;
    int lateToken = 0;
    ev.subscribe([&] {
        // The check lets the handler subscribe only on the first raise; without it, each raise
        // would add another handler.
        if (lateToken == 0) lateToken = ev.subscribe([&] { ++late; });
        // On the second raise this token has already been removed, so the call must have no
        // effect.
        ev.unsubscribe(removedToken);
    });
    removedToken = ev.subscribe([&] { ++removed; });
    ev.raise();
    EXPECT_EQ(late, 0);     // added during the raise: from the next one
    EXPECT_EQ(removed, 1);  // removed during the raise: still called this once
    ev.raise();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(removed, 1);
}

TEST_F(Events, HandlerOfADeadOwnerIsSkipped) {
    static Event<int> classWide;  // usable before any instance exists
    int freeCalls = 0;
    int token = classWide.subscribe([&](int) { ++freeCalls; });
    auto* l = GameObject::create("L")->addComponent<EvtListener>();
    classWide.subscribe(l, &EvtListener::other);
    // The listener is destroyed while still subscribed. The raise must skip its handler, yet still
    // call the one that has no owner.
    destroyImmediate(l);
    classWide.raise(1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(freeCalls, 1);
    // The event is static and outlives this test, while the handler refers to the local freeCalls.
    // It has to be removed before that variable goes out of scope.
    classWide.unsubscribe(token);
    classWide.raise(1);
    EXPECT_EQ(freeCalls, 1);
}

}  // namespace
