// Update dispatch calls behaviours of one class as a run without a virtual call each; the
// order is still start order across classes, and an object hidden or destroyed earlier in the
// frame is still passed over, whichever run it sits in.
#include <functional>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

struct DsA : Behaviour {
    std::string label;
    std::function<void()> onUpdate;
    void update() override {
        note(label);
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void lateUpdate() override { note(label + ".late"); }
    void fixedUpdate() override { note(label + ".fixed"); }
};

struct DsB : Behaviour {
    std::string label;
    void update() override { note(label); }
};

// Made with its base's class data: its own override must still be the one called.
struct DsDerived : DsA {
    void update() override { note(label + ".derived"); }
};

template <class T>
T* make(const std::string& label) {
    auto* c = GameObject::create(label)->addComponent<T>();
    c->label = label;
    return c;
}

class Dispatch : public coretest::CoreTest {};

TEST_F(Dispatch, RunsOfOneClassKeepStartOrderAndSkipWhatTheFrameRemoved) {
    DsA* a1 = make<DsA>("a1");
    DsA* a2 = make<DsA>("a2");
    make<DsB>("b1");
    DsA* a3 = make<DsA>("a3");
    GameObject* dgo = GameObject::create("d");
    auto* d = static_cast<DsDerived*>(
        dgo->addComponent(std::make_unique<DsDerived>(), classDataOf<DsA>()));
    d->label = "d";
    DsB* b2 = make<DsB>("b2");
    DsA* a4 = make<DsA>("a4");
    frame();
    take();

    // In its update a1 hides a2 (its own run) and destroys b2 (a later run) before either is
    // reached; a2's fixed step came before.
    a1->onUpdate = [&] {
        a2->gameObject()->setActive(false);
        destroyImmediate(b2->gameObject());
    };
    frame();
    std::vector<std::string> expected = {
        "a1.fixed", "a2.fixed",  "a3.fixed", "d.fixed", "a4.fixed", "a1",     "b1",
        "a3",       "d.derived", "a4",       "a1.late", "a3.late",  "d.late", "a4.late"};
    EXPECT_EQ(take(), expected);

    // The cleared entries are gone; a2 comes back in its old place, a3 is turned off.
    a2->gameObject()->setActive(true);
    a3->setEnabled(false);
    a4->onUpdate = [] { note("a4.again"); };
    frame();
    expected = {"a1.fixed",  "a2.fixed", "d.fixed",  "a4.fixed", "a1",      "a2",     "b1",
                "d.derived", "a4",       "a4.again", "a1.late",  "a2.late", "d.late", "a4.late"};
    EXPECT_EQ(take(), expected);
}

TEST_F(Dispatch, BehavioursStartedLaterJoinTheEndAndTheRunsStayWhole) {
    std::vector<DsA*> as;
    for (int i = 0; i < 5; ++i) as.push_back(make<DsA>("a" + std::to_string(i)));
    frame();
    // Destroy every other one, then add more of both classes: the survivors and the new ones
    // each run once, in start order.
    destroy(as[1]->gameObject());
    destroy(as[3]->gameObject());
    frame();
    make<DsB>("b");
    make<DsA>("a5");
    frame();
    take();
    frame();
    std::vector<std::string> updates;
    for (const std::string& line : take()) {
        if (line.find('.') == std::string::npos) updates.push_back(line);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"a0", "a2", "a4", "b", "a5"}));
}

}  // namespace
