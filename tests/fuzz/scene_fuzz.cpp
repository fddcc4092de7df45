// libFuzzer target over a scene file: the loader and the object builder with templates that
// include themselves, three times over, and in a chain. Besides not crashing, hanging or
// running out of memory, a refused load must leave no object behind, and every loaded scene
// must survive a frame, a copy of each root and its unload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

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

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::filesystem::path setUp() {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("scene-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path res = root / "resources" / "Fuzz";
    write(res / "Crate.json",
          R"({"name": "Crate", "components": [{"type": "Prober", "fields": {"target": {"ref": "Crate/Lid"}}}],
              "children": [{"name": "Lid"}]})");
    write(res / "Self.json", R"({"name": "Self", "children": [{"template": "Fuzz/Self"}]})");
    write(res / "Triple.json",
          R"({"name": "Triple", "children": [{"template": "Fuzz/Triple"}, {"template": "Fuzz/Triple"},
                                             {"template": "Fuzz/Triple"}]})");
    // Distinct templates, each holding the next one four times: 4^10 objects if nothing bounds it.
    for (int i = 0; i < 10; ++i) {
        std::string next = "{\"template\": \"Fuzz/Chain" + std::to_string(i + 1) + "\"}";
        write(res / ("Chain" + std::to_string(i) + ".json"),
              "{\"name\": \"Chain\", \"children\": [" + next + "," + next + "," + next + "," + next +
                  "]}");
    }
    write(res / "Chain10.json", R"({"name": "End"})");
    registerClass<Prober>();
    Resources::setAssetsRoot(root);
    static const fs::path made = root;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(made, ec);
    });
    Log::setEcho(false);
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = setUp();
    write(root / "scenes" / "Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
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
