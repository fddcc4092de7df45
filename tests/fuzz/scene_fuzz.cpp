// libFuzzer target over a scene file: the loader and the object builder with templates that
// include themselves, three times over, and in a chain. Besides not crashing, hanging or
// running out of memory, a refused load must leave no object behind, and every loaded scene
// must survive a frame, a copy of each root and its unload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ScratchAssets.h"

namespace {

using namespace engine;

struct Wave {
    int count = 0;
    float delay = 0;
    static void fields(RecordInfo<Wave>& r) {
        r.field("count", &Wave::count).field("delay", &Wave::delay);
    }
};

enum class Mode { A, B, C };

// One field of every kind a scene file can set.
class Prober : public Behaviour {
public:
    std::string label;
    float speed = 1;
    int count = 0;
    bool flag = false;
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    Mode mode = Mode::A;
    std::vector<int> numbers;
    std::vector<Wave> waves;
    Ref<GameObject> target;
    Ref<Prober> peer;
    TemplateRef spawn;

    static void bind(ClassInfo<Prober>& c) {
        c.field("label", &Prober::label)
            .field("speed", &Prober::speed)
            .field("count", &Prober::count)
            .field("flag", &Prober::flag)
            .field("offset", &Prober::offset)
            .field("turn", &Prober::turn)
            .field("tint", &Prober::tint)
            .field("mode", &Prober::mode)
            .field("numbers", &Prober::numbers)
            .field("waves", &Prober::waves)
            .field("target", &Prober::target)
            .field("peer", &Prober::peer)
            .field("spawn", &Prober::spawn);
    }
};

// The fuzz's own templates: a crate with a reference inside it, one that includes itself, one that
// includes itself three times, and a chain.
const test::ScratchAssets& setUp() {
    static const test::ScratchAssets dir("scene-fuzz");
    dir.write(
        "resources/Fuzz/Crate.json",
        R"({"name": "Crate", "components": [{"type": "Prober", "fields": {"target": {"ref": "Crate/Lid"}}}],
              "children": [{"name": "Lid"}]})");
    dir.write("resources/Fuzz/Self.json",
              R"({"name": "Self", "children": [{"template": "Fuzz/Self"}]})");
    dir.write(
        "resources/Fuzz/Triple.json",
        R"({"name": "Triple", "children": [{"template": "Fuzz/Triple"}, {"template": "Fuzz/Triple"},
                                             {"template": "Fuzz/Triple"}]})");
    // Distinct templates, each holding the next one four times: 4^10 objects if nothing bounds it.
    for (int i = 0; i < 10; ++i) {
        std::string next = "{\"template\": \"Fuzz/Chain" + std::to_string(i + 1) + "\"}";
        dir.write("resources/Fuzz/Chain" + std::to_string(i) + ".json",
                  "{\"name\": \"Chain\", \"children\": [" + next + "," + next + "," + next + "," +
                      next + "]}");
    }
    dir.write("resources/Fuzz/Chain10.json", R"({"name": "End"})");
    registerClass<Prober>();
    Resources::setAssetsRoot(dir.root);
    Log::setEcho(false);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::ScratchAssets& dir = setUp();
    dir.write("scenes/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    Engine::reset();
    const std::size_t before = Engine::get().objectCount();
    Scene* scene = SceneManager::loadNow("Fuzz");
    if (!scene) {
        if (Engine::get().objectCount() != before) std::abort();  // a refused load left objects
    } else {
        Engine::get().frame(1.f / 60.f);
        std::vector<Ref<GameObject>> roots;
        for (GameObject* go : scene->rootObjects()) roots.emplace_back(go);
        for (auto& r : roots) {
            if (r) instantiate(r.get());
        }
        Engine::get().frame(1.f / 60.f);
        Engine::get().unloadScene(scene);
    }
    Engine::reset();
    return 0;
}
