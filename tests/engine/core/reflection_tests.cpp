// Reflection: data fields read from JSON through a class's bindings, class lookup by name,
// inherited bindings, and bound methods that start routines.
#include <array>
#include <map>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::note;

namespace {

// Resolves references by scene path and keeps the errors, like a scene loader would.
class RflContext : public LoadContext {
public:
    // References are queued and not looked up at once, so every field of the component has been
    // read before the first lookup runs.
    void defer(std::function<void()> fn) override { deferred.push_back(std::move(fn)); }
    GameObject* resolvePath(std::string_view path) override { return GameObject::find(path); }
    void error(std::string_view message) override { errors.emplace_back(message); }
    // The list is moved out before it runs. A function that calls defer() again then adds to a
    // fresh list and does not invalidate the loop; its work waits for the next resolve().
    void resolve() {
        auto work = std::move(deferred);
        deferred.clear();
        for (auto& fn : work) fn();
    }
    std::vector<std::function<void()>> deferred;
    std::vector<std::string> errors;
};

// Reads every entry of `data` into the component's fields; unknown names are errors.
void apply(Component* c, const Json& data, RflContext& ctx) {
    // Fields are found through the class's bindings, which also hold inherited ones. An unknown
    // name is reported and the remaining entries are still read.
    for (auto& [key, value] : data.items()) {
        auto it = c->classData().fields.find(key);
        if (it == c->classData().fields.end())
            ctx.error("unknown field " + key);
        else
            it->second(c, value, ctx);
    }
    // Runs last because failed lookups also add to ctx.errors. The error list is complete only
    // once apply() has returned.
    ctx.resolve();
}

// A record nested inside a component. Members that the JSON leaves out keep the defaults given
// here: {"name": "b", "at": [0, 1, 0]} leaves count at 0.
struct RflSlot {
    std::string name;
    int count = 0;
    Vec3 at{0};
    static void fields(RecordInfo<RflSlot>& r) {
        r.field("name", &RflSlot::name).field("count", &RflSlot::count).field("at", &RflSlot::at);
    }
};

// Read from JSON by number, so 2 means Auto. The name "Auto" as a string is an error.
enum class RflMode { Single, Burst, Auto };

// Has a field of each kind the reader handles. The initial values matter: the bad-field tests
// compare against them to show that a rejected value changed nothing.
struct RflWeapon : Behaviour {
    int ammo = 3;
    float speed = 1;
    bool automatic = false;
    std::string label = "none";
    Vec3 offset{0};
    Quat aim{1, 0, 0, 0};
    Color tint;
    RflMode mode = RflMode::Single;
    std::vector<int> clips;
    std::vector<RflSlot> slots;
    RflSlot main;
    std::array<float, 3> curve{};
    Ref<GameObject> target;
    Ref<Transform> muzzle;

    static void bind(ClassInfo<RflWeapon>& c) {
        c.field("ammo", &RflWeapon::ammo)
            .field("speed", &RflWeapon::speed)
            .field("automatic", &RflWeapon::automatic)
            .field("label", &RflWeapon::label)
            .field("offset", &RflWeapon::offset)
            .field("aim", &RflWeapon::aim)
            .field("tint", &RflWeapon::tint)
            .field("mode", &RflWeapon::mode)
            .field("clips", &RflWeapon::clips)
            .field("slots", &RflWeapon::slots)
            .field("main", &RflWeapon::main)
            .field("curve", &RflWeapon::curve)
            .field("target", &RflWeapon::target)
            .field("muzzle", &RflWeapon::muzzle)
            .method("Burst", &RflWeapon::burst);
    }
    // A coroutine bound like an ordinary method. The first note belongs to the step that runs at
    // the start, the second to the step after the wait.
    Routine burst() {
        note("shot 1");
        co_await nextFrame();
        note("shot 2");
    }
};

using Reflection = coretest::CoreTest;

TEST_F(Reflection, FieldsOfEveryKindReadFromJson) {
    GameObject* root = GameObject::create("Root");
    GameObject* gun = GameObject::create("Gun");
    // Gives the object the scene path "Root/Gun", which both references in the JSON use.
    gun->transform()->setParent(root->transform());
    auto* w = GameObject::create("W")->addComponent<RflWeapon>();
    RflContext ctx;
    apply(w, Json::parse(R"({
        "ammo": 12, "speed": 2.5, "automatic": true, "label": "rifle",
        "offset": [1, 2, 3], "aim": [0, 90, 0], "tint": "#ff000080", "mode": 2,
        "clips": [30, 30, 10],
        "slots": [{"name": "a", "count": 2}, {"name": "b", "at": [0, 1, 0]}],
        "main": {"name": "m", "count": 5}, "curve": [0.5, 1],
        "target": {"ref": "Root/Gun"}, "muzzle": {"ref": "Root/Gun"}
    })"),
          ctx);
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(ctx.errors.empty()) << ctx.errors.front();
    EXPECT_EQ(w->ammo, 12);
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_TRUE(w->automatic);
    EXPECT_EQ(w->label, "rifle");
    EXPECT_EQ(w->offset, Vec3(1, 2, 3));
    // [0, 90, 0] is read as angles in degrees. A quarter turn about Y takes the forward axis to
    // +X, hence x near 1 and z near 0.
    Vec3 f = w->aim * math::forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
    // The last two hex digits are the alpha: 80 is 128 in decimal, so 128 / 255.
    EXPECT_EQ(w->tint, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(w->mode, RflMode::Auto);
    EXPECT_EQ(w->clips, (std::vector<int>{30, 30, 10}));
    ASSERT_EQ(w->slots.size(), 2u);
    EXPECT_EQ(w->slots[0].count, 2);
    EXPECT_EQ(w->slots[1].name, "b");
    EXPECT_EQ(w->slots[1].at, Vec3(0, 1, 0));
    EXPECT_EQ(w->main.count, 5);
    // The JSON gives two numbers for three places; the third keeps its initial 0.
    EXPECT_EQ(w->curve, (std::array<float, 3>{0.5f, 1, 0}));
    EXPECT_EQ(w->target.get(), gun);
    // The same path as for target, but the field is a Ref<Transform>, so the object found is
    // turned into its transform.
    EXPECT_EQ(w->muzzle.get(), gun->transform());
}

// Each json text must contain exactly one bad entry, since the test expects exactly one error.
struct BadField {
    const char* name;
    const char* json;
};

class ReflectionBadFields : public coretest::CoreTest,
                            public ::testing::WithParamInterface<BadField> {};

// Bad values are reported through the context, and the field stays as constructed. For a path that
// leads nowhere the error comes from the deferred lookup, which apply() has already run by the
// time the count is checked.
TEST_P(ReflectionBadFields, ReportedAndTheDefaultKept) {
    auto* w = GameObject::create("W")->addComponent<RflWeapon>();
    RflContext ctx;
    apply(w, Json::parse(GetParam().json), ctx);
    EXPECT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(w->ammo, 3);
    EXPECT_EQ(w->label, "none");
    EXPECT_EQ(w->tint, Color{});
    EXPECT_EQ(w->mode, RflMode::Single);
    EXPECT_FALSE(w->target);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReflectionBadFields,
    ::testing::Values(BadField{"IntFromString", R"({"ammo": "many"})"},
                      BadField{"StringFromNumber", R"({"label": 4})"},
                      BadField{"VectorTooShort", R"({"offset": [1, 2]})"},
                      BadField{"RotationNotThreeAngles", R"({"aim": {"y": 90}})"},
                      BadField{"ColourBadHex", R"({"tint": "#zz0000"})"},
                      BadField{"ColourWrongLength", R"({"tint": [1, 0]})"},
                      BadField{"EnumByName", R"({"mode": "Auto"})"},
                      BadField{"ListFromNumber", R"({"clips": 3})"},
                      BadField{"RecordFromList", R"({"main": [1]})"},
                      BadField{"ReferenceWithoutRef", R"({"target": "Root"})"},
                      BadField{"ReferenceToNothing", R"({"target": {"ref": "Nope/Gun"}})"},
                      BadField{"UnknownField", R"({"amno": 4})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reflection, ClassesAreFoundByNameOnceRegistered) {
    coretest::LogCapture log;
    // Looking up an unknown class quietly gives null, while adding a component by an unknown name
    // gives null and also logs that name.
    EXPECT_EQ(ClassRegistry::find("NoSuchComponent"), nullptr);
    GameObject* go = GameObject::create("G");
    EXPECT_EQ(go->addComponent("NoSuchComponent"), nullptr);
    EXPECT_TRUE(log.contains("NoSuchComponent"));
    // Must come before the lookups by name below, which rely on the class being registered.
    registerClass<RflWeapon>();
    const ClassData* cd = ClassRegistry::find("RflWeapon");
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->name, "RflWeapon");
    Component* c = go->addComponent("RflWeapon");
    // The component was created from a string, so the cast checks that the real C++ type was
    // built. The static_cast further down relies on it.
    ASSERT_NE(dynamic_cast<RflWeapon*>(c), nullptr);
    EXPECT_EQ(go->getComponent("RflWeapon"), c);
    EXPECT_EQ(c->typeName(), "RflWeapon");
    EXPECT_EQ(static_cast<RflWeapon*>(c)->ammo, 3) << "constructor defaults apply";
}

struct RflEnemy : Behaviour {
    float health = 100;
    static void bind(ClassInfo<RflEnemy>& c) {
        c.field("health", &RflEnemy::health)
            .method("Damage", &RflEnemy::damage)
            .method("Die", &RflEnemy::die);
    }
    void damage(float d) { health -= d; }
    void die() { note("enemy dies"); }
};

// Takes over the base's bindings and binds "Die" again to its own method. die() is not virtual, so
// only the binding decides which of the two a message reaches.
struct RflSoldier : RflEnemy {
    int armor = 0;
    static void bind(ClassInfo<RflSoldier>& c) {
        c.inherits<RflEnemy>().field("armor", &RflSoldier::armor).method("Die", &RflSoldier::fall);
    }
    void fall() { note("soldier falls"); }
};

TEST_F(Reflection, InheritedFieldsAndMethodsWithOwnBindingsWinning) {
    GameObject* go = GameObject::create("S");
    auto* s = go->addComponent<RflSoldier>();
    RflContext ctx;
    apply(s, Json::parse(R"({"health": 40, "armor": 7})"), ctx);
    EXPECT_TRUE(ctx.errors.empty());
    EXPECT_EQ(s->health, 40);
    EXPECT_EQ(s->armor, 7);
    // "Damage" is bound in the base class only: 40 - 15 leaves 25.
    go->sendMessage("Damage", 15.f);
    EXPECT_EQ(s->health, 25);
    go->sendMessage("Die");
    EXPECT_EQ(take(), std::vector<std::string>{"soldier falls"});
    EXPECT_TRUE(s->classData().isA("RflEnemy"));
    // A lookup by base class finds the derived component, both by C++ type and by name.
    EXPECT_EQ(go->getComponent<RflEnemy>(), s);
    EXPECT_EQ(go->getComponent("RflEnemy"), s);
}

TEST_F(Reflection, BoundMethodReturningARoutineStartsIt) {
    auto* w = GameObject::create("W")->addComponent<RflWeapon>();
    // The routine's first step runs inside sendMessage, so "shot 1" is recorded before any frame
    // has passed.
    w->sendMessage("Burst");
    EXPECT_EQ(take(), std::vector<std::string>{"shot 1"});
    // A zero delay still waits for the next frame. In that frame the invoked call starts a second
    // routine ("shot 1") and then the first one resumes ("shot 2"). The second routine's own wait
    // ends a frame later, which gives the last "shot 2".
    w->invoke("Burst", 0);
    frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"shot 1", "shot 2"}));
    frame();
    EXPECT_EQ(take(), std::vector<std::string>{"shot 2"});
    EXPECT_EQ(Engine::get().routineCount(), 0u);
}

}  // namespace

namespace {

class BoundBase : public engine::Behaviour {
public:
    int hits = 0;
    float power = 0;
    static void bind(engine::ClassInfo<BoundBase>& c) {
        c.field("power", &BoundBase::power).method("Hit", &BoundBase::Hit);
    }
    void Hit() { ++hits; }
};

// Declares no bind of its own: it must still answer to its base's names and fields.
class UnboundDerived : public BoundBase {};

TEST(ReflectionInheritance, AClassWithoutItsOwnBindKeepsItsBasesBindings) {
    // This test does not use the CoreTest fixture, so it resets the engine itself before creating
    // objects.
    engine::Engine::reset();
    // The class data is inspected first, then a real message is sent, so both the inherited tables
    // and the delivery through them are covered.
    const engine::ClassData& d = engine::classDataOf<UnboundDerived>();
    EXPECT_NE(d.findMethod("Hit"), nullptr);
    EXPECT_EQ(d.fields.count("power"), 1u);
    EXPECT_TRUE(d.isA("BoundBase"));
    auto* go = engine::GameObject::create("x");
    auto* c = go->addComponent<UnboundDerived>();
    go->sendMessage("Hit");
    EXPECT_EQ(c->hits, 1);
}

}  // namespace
