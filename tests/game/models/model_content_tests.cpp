// The content check over the shipped models and effects: every mesh a renderer names is one the
// engine draws, every template a scene or template names (an effect, a round, a wreck) is
// there, and every transform curve of every clip an object plays (its animator's controller,
// its own clips, the clips its behaviours hand to its player) moves a part the object has, so
// a renamed part fails here rather than leaving a limb standing still. Then every shipped file
// is built as the game builds it (asleep): whatever a field names in any form it takes (a
// template, clip, controller or sound), every mesh a renderer draws and every picture a
// material wears must be there.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kAssets = GAME_ASSETS_DIR;
const std::set<std::string> kBuiltInMeshes = {"Cube",     "Sphere", "Capsule",
                                              "Cylinder", "Plane",  "Quad"};

Json read(const fs::path& p) {
    std::ifstream in(p);
    return Json::parse(in, nullptr, false);
}

bool resourceExists(const std::string& path) {
    return fs::exists(kAssets / "resources" / (path + ".json"));
}

// The object reached from `node` by a path of child names ("" is the node itself).
bool reaches(const Json& node, const std::string& path) {
    if (path.empty()) return true;
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const Json& c : node.value("children", Json::array())) {
        if (c.value("name", "") == head) {
            return slash == std::string::npos || reaches(c, path.substr(slash + 1));
        }
    }
    return false;
}

struct Checker {
    std::vector<std::string> problems;

    void clip(const Json& c, const Json& owner, const std::string& where) {
        if (c.is_string()) {
            Json file = read(kAssets / "resources" / (c.get<std::string>() + ".json"));
            if (file.is_discarded()) {
                problems.push_back(where + ": no clip " + c.get<std::string>());
                return;
            }
            clip(file, owner, where);
            return;
        }
        if (!c.is_object()) return;
        if (c.contains("clip")) {
            clip(c["clip"], owner, where);
            return;
        }
        for (const Json& curve : c.value("curves", Json::array())) {
            const std::string path = curve.value("path", "");
            if (!reaches(owner, path)) {
                problems.push_back(where + ": clip " + c.value("name", "?") + " moves " + path +
                                   ", which it does not have");
            }
        }
    }

    void controller(const Json& ctl, const Json& owner, const std::string& where) {
        Json c = ctl;
        if (ctl.is_string()) {
            c = read(kAssets / "resources" / (ctl.get<std::string>() + ".json"));
            if (c.is_discarded()) {
                problems.push_back(where + ": no controller " + ctl.get<std::string>());
                return;
            }
        }
        for (const Json& s : c.value("states", Json::array())) {
            if (s.contains("clip")) clip(s["clip"], owner, where + "/" + s.value("name", "?"));
        }
    }

    // Inline clips in any field of any component: a behaviour's clips play on the player of
    // its own object.
    void clipsIn(const Json& v, const Json& owner, const std::string& where) {
        if (v.is_object()) {
            if (v.contains("curves") && v.contains("length")) {
                clip(v, owner, where);
                return;
            }
            if (v.size() == 1 && v.contains("template") && v["template"].is_string() &&
                !resourceExists(v["template"].get<std::string>())) {
                problems.push_back(where + ": no template " + v["template"].get<std::string>());
            }
            for (const auto& [k, e] : v.items()) clipsIn(e, owner, where);
        } else if (v.is_array()) {
            for (const Json& e : v) clipsIn(e, owner, where);
        }
    }

    void object(const Json& o, const std::string& parent) {
        if (!o.is_object()) return;
        const std::string where = parent + "/" + o.value("name", "?");
        if (o.contains("template") && o["template"].is_string() &&
            !resourceExists(o["template"].get<std::string>())) {
            problems.push_back(where + ": places missing template " +
                               o["template"].get<std::string>());
        }
        for (const Json& comp : o.value("components", Json::array())) {
            const std::string type = comp.value("type", "");
            const Json fields = comp.value("fields", Json::object());
            if (type == "MeshRenderer") {
                const std::string mesh = fields.value("mesh", "Cube");
                if (!kBuiltInMeshes.count(mesh)) problems.push_back(where + ": no mesh " + mesh);
            } else if (type == "Animator" && fields.contains("controller")) {
                controller(fields["controller"], o, where);
                continue;
            }
            clipsIn(fields, o, where);
        }
        for (const Json& c : o.value("children", Json::array())) object(c, where);
    }
};

std::vector<fs::path> shippedFiles() {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "scenes")) {
        if (e.path().extension() == ".json") out.push_back(e.path());
    }
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "resources")) {
        if (e.path().extension() == ".json") out.push_back(e.path());
    }
    return out;
}

TEST(ModelContent, EveryMeshTemplateAndAnimatedPartIsThere) {
    Checker check;
    int objects = 0;
    for (const fs::path& p : shippedFiles()) {
        Json j = read(p);
        if (j.is_discarded() || !j.is_object()) continue;
        const std::string where = fs::relative(p, kAssets).string();
        if (j.contains("objects")) {
            for (const Json& o : j["objects"]) check.object(o, where), ++objects;
        } else if (j.contains("name") && (j.contains("components") || j.contains("children"))) {
            check.object(j, where);
            ++objects;
        }
    }
    EXPECT_GT(objects, 100);
    for (const auto& p : check.problems) ADD_FAILURE() << p;
}

// The checker itself: a clip moving a part the object lacks, an unknown mesh and a missing
// effect are each reported.
TEST(ModelContent, TheCheckFindsAMissingPartMeshAndEffect) {
    Json soldier = Json::parse(R"({"name": "S", "components": [
        {"type": "Animation", "fields": {"clips": [{"name": "walk", "length": 1,
            "curves": [{"path": "Model/LegL", "property": "rotation", "keys": [[0, [0, 0, 0]]]}]}]}},
        {"type": "EnemySoldier", "fields": {"CoinsEffect": {"template": "Effects/NoSuchEffect"}}}],
      "children": [{"name": "Model", "children": [{"name": "LegR",
        "components": [{"type": "MeshRenderer", "fields": {"mesh": "Leg"}}]}]}]})");
    Checker check;
    check.object(soldier, "test");
    ASSERT_EQ(check.problems.size(), 3u);
    EXPECT_NE(check.problems[0].find("Model/LegL"), std::string::npos);
    EXPECT_NE(check.problems[1].find("NoSuchEffect"), std::string::npos);
    EXPECT_NE(check.problems[2].find("no mesh Leg"), std::string::npos);
}

}  // namespace

namespace {

// The three environments are told apart by their ground (the airfield's asphalt, the
// refinery's concrete, the village's grass) and by their sky, and their concrete, metal and
// wood solids wear their surface's texture, tiled to their size.
TEST(ModelContent, EnvironmentsWearTheirSurfacesAndSkies) {
    struct Case {
        const char* scene;
        const char* ground;
    };
    std::set<std::string> skies;
    for (const Case& c : {Case{"Simple_Airport_Customized", "Textures/Asphalt"},
                          Case{"industrial_fps", "Textures/Concrete"},
                          Case{"FPS_Mini_Environement_1", "Textures/Grass"}}) {
        Json scene = read(kAssets / "scenes" / (std::string(c.scene) + ".json"));
        ASSERT_FALSE(scene.is_discarded()) << c.scene;
        skies.insert(scene["settings"].value("skyColor", Json()).dump() +
                     scene["settings"].value("horizonColor", Json()).dump());
        int textured = 0, tagged = 0;
        std::function<void(const Json&)> walk = [&](const Json& o) {
            const std::string tag = o.value("tag", ""), name = o.value("name", "");
            for (const Json& comp : o.value("components", Json::array())) {
                if (comp.value("type", "") != "MeshRenderer") continue;
                const Json f = comp.value("fields", Json::object());
                const std::string tex = f.value("material", Json::object()).value("texture", "");
                if (name == "Ground") {
                    EXPECT_EQ(tex, c.ground) << c.scene;
                }
                if (f.value("mesh", "Cube") != "Cube" || name == "Ground") continue;
                if (tag == "concrete" || tag == "metal" || tag == "wood") {
                    ++tagged;
                    textured += tex == "Textures/" + std::string(1, char(std::toupper(tag[0]))) +
                                           tag.substr(1) ||
                                tex == "Textures/Crate";
                }
            }
            for (const Json& k : o.value("children", Json::array())) walk(k);
        };
        for (const Json& o : scene["objects"]) {
            if (o.value("name", "") != "Markings") walk(o);
        }
        EXPECT_GT(tagged, 10) << c.scene;
        EXPECT_EQ(textured, tagged) << c.scene;
    }
    EXPECT_EQ(skies.size(), 3u) << "two environments share a sky";
}

}  // namespace

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "game/setup/GameSetup.h"

namespace {

// Builds a scene file's objects or a template's tree as the game loads them, asleep, and lists
// what it names but is not there: a template, clip, controller or sound (in any form a field
// takes it), a mesh no renderer can draw, a picture a material wears that has no file.
std::vector<std::string> buildProblems(const std::string& unit, const Json& doc) {
    std::vector<std::string> out;
    const int listener = engine::Log::addListener([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception)
            out.push_back(e.message);
    });
    engine::Scene* scene = engine::Engine::get().createScene(unit);
    {
        engine::ObjectBuilder b(unit, scene);
        auto cdoc = std::make_shared<const Json>(doc);
        if (cdoc->contains("objects")) {
            for (const Json& node : (*cdoc)["objects"]) b.build(cdoc, node, nullptr);
        } else {
            b.build(cdoc, *cdoc, nullptr);
        }
        b.resolve();
        for (engine::GameObject* root : b.roots()) {
            for (auto* r : root->getComponentsInChildren<engine::MeshRenderer>(true)) {
                if (!r->meshData())
                    out.push_back(unit + ": " + r->gameObject()->name() + " draws no mesh " +
                                  r->mesh());
            }
            for (auto* r : root->getComponentsInChildren<engine::Renderer>(true)) {
                const auto& tex = r->material().mainTexture();
                if (tex && !engine::Resources::locate(tex->path(), {".png"}))
                    out.push_back(unit + ": " + r->gameObject()->name() + " wears no picture " +
                                  tex->path());
            }
        }
    }
    engine::Log::removeListener(listener);
    engine::Engine::get().unloadScene(scene);
    return out;
}

class BuiltContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        setupGame();
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }
};

TEST_F(BuiltContent, EveryShippedSceneAndTemplateHasAllItNames) {
    int files = 0;
    for (const fs::path& p : shippedFiles()) {
        Json j = read(p);
        if (j.is_discarded() || !j.is_object()) continue;
        if (!j.contains("objects") &&
            !(j.contains("name") && (j.contains("components") || j.contains("children"))))
            continue;
        ++files;
        for (const auto& problem : buildProblems(fs::relative(p, kAssets).string(), j))
            ADD_FAILURE() << problem;
    }
    EXPECT_GT(files, 70);
}

// The check itself: each kind of missing thing, named in each form a field takes it (a bare
// path, an object with its path), is reported; what is there is not.
TEST_F(BuiltContent, TheBuildCheckFindsEachKindOfMissingThing) {
    struct Case {
        const char* what;
        const char* object;
        const char* expect;  // in the report; "" when nothing is missing
    };
    const std::vector<Case> cases = {
        {"an effect by bare path",
         R"({"type": "ObstacleExplosion", "fields": {"particleEffect": "Weapons/NoSuchBlast"}})",
         "Weapons/NoSuchBlast"},
        {"an effect by object",
         R"({"type": "ObstacleExplosion", "fields": {"particleEffect": {"template": "Weapons/NoSuchBlast"}}})",
         "Weapons/NoSuchBlast"},
        {"a sound", R"({"type": "AudioSource", "fields": {"clip": {"clip": "Sounds/NoSuchShot"}}})",
         "Sounds/NoSuchShot"},
        {"an animator", R"({"type": "Animator", "fields": {"controller": "Animators/NoSuchRig"}})",
         "Animators/NoSuchRig"},
        {"a mesh", R"({"type": "MeshRenderer", "fields": {"mesh": "Leg"}})", "no mesh Leg"},
        {"a picture",
         R"({"type": "MeshRenderer", "fields": {"material": {"texture": "Textures/NoSuchPlanks"}}})",
         "Textures/NoSuchPlanks"},
        {"nothing", R"({"type": "MeshRenderer", "fields": {"mesh": "Cylinder",
            "material": {"texture": "Textures/Wood"}}})",
         ""},
        {"nothing, by path",
         R"({"type": "ObstacleExplosion", "fields": {"particleEffect": "Weapons/Explosion"}})", ""},
    };
    for (const Case& c : cases) {
        // Two deep, so a part's look is checked as the root's is.
        Json doc = Json::parse(std::string(R"({"name": "Prop", "children": [{"name": "Part",
            "components": [)") +
                               c.object + "]}]}");
        auto problems = buildProblems("test", doc);
        if (!*c.expect) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front();
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.what << " went unreported";
        EXPECT_NE(problems.front().find(c.expect), std::string::npos)
            << c.what << ": " << problems.front();
    }
}

}  // namespace

namespace {

// The props a player meets beside each environment's start read as models of parts, and only
// their own boxes collide: a drawn part with a collider would stop the shots aimed at the prop
// and the player walking by.
TEST(ModelContent, PropsAreModelsOfPartsThatKeepTheirOwnColliders) {
    struct Case {
        const char* prop;
        int parts;      // drawn parts at least
        int colliders;  // as the prop's behaviours need them
    };
    const std::vector<Case> props = {
        {"ExplosiveBarrel1", 10, 1}, {"Crate1", 13, 1},  {"BreakableLamp1", 7, 2},
        {"SupplyShed_Door", 10, 2},  {"FirePit", 15, 1}, {"WatchTower_Ladder", 13, 1},
        {"SpecialTarget1", 8, 1},
    };
    std::function<const Json*(const Json&, const std::string&)> find =
        [&](const Json& o, const std::string& name) -> const Json* {
        if (o.is_object() && o.value("name", "") == name) return &o;
        for (const char* key : {"objects", "children"}) {
            if (!o.is_object() || !o.contains(key)) continue;
            for (const Json& c : o[key]) {
                if (const Json* f = find(c, name)) return f;
            }
        }
        return nullptr;
    };
    std::function<void(const Json&, int&, int&)> count = [&](const Json& o, int& drawn,
                                                             int& colliding) {
        for (const Json& comp : o.value("components", Json::array())) {
            const std::string type = comp.value("type", "");
            drawn += type == "MeshRenderer";
            colliding += type.size() > 8 && type.compare(type.size() - 8, 8, "Collider") == 0;
        }
        for (const Json& c : o.value("children", Json::array())) count(c, drawn, colliding);
    };
    std::set<std::string> found;
    for (const char* scene : {"Simple_Airport_Customized", "industrial_fps",
                              "FPS_Mini_Environement_1", "GamePlayNewFPS"}) {
        const Json s = read(kAssets / "scenes" / (std::string(scene) + ".json"));
        ASSERT_FALSE(s.is_discarded()) << scene;
        for (const Case& c : props) {
            const Json* p = find(s, c.prop);
            if (!p) continue;
            found.insert(c.prop);
            int drawn = 0, colliding = 0;
            count(*p, drawn, colliding);
            EXPECT_GE(drawn, c.parts) << scene << " " << c.prop;
            EXPECT_EQ(colliding, c.colliders) << scene << " " << c.prop;
        }
    }
    EXPECT_EQ(found.size(), props.size()) << "a prop is in no shipped scene";
}

}  // namespace
