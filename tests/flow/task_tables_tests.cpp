// The menu's daily-task and achievement tables ask only for what the shipped game lets a player
// do: each kind is checked against the shipped content that produces it (a stage 1 to win, a
// prize animal to hunt, a head to aim at, an upgrade to buy, a wheel to spin).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/FieldIO.h"

namespace {

using engine::Json;

// A missing or malformed file does not throw here: with exceptions off the parser returns a
// discarded value, which SetUp tests for.
Json load(const std::string& relative) {
    std::ifstream in(std::filesystem::path(GAME_ASSETS_DIR) / relative);
    return Json::parse(in, nullptr, false);
}

// Every component of `type` in the tree, with the object that holds it.
void components(const Json& j, const std::string& type,
                std::vector<std::pair<const Json*, const Json*>>& out) {
    // An object's own matches go in before those deeper down. A component is recorded by its
    // holder, so descending into the components array afterwards doesn't list it twice.
    if (j.is_object()) {
        if (j.contains("components") && j["components"].is_array()) {
            for (const Json& c : j["components"])
                if (c.value("type", "") == type) out.push_back({&j, &c});
        }
        for (const auto& [k, v] : j.items()) components(v, type, out);
    } else if (j.is_array()) {
        for (const Json& v : j) components(v, type, out);
    }
}

// The pairs, holder first and component second, point into `j` itself, so the document must
// outlive the result and stay unchanged; don't pass a temporary.
std::vector<std::pair<const Json*, const Json*>> find(const Json& j, const std::string& type) {
    std::vector<std::pair<const Json*, const Json*>> out;
    components(j, type, out);
    return out;
}

class TaskTables : public ::testing::Test {
protected:
    void SetUp() override {
        menu = load("scenes/MainMenuNew.json");
        gameplay = load("scenes/GamePlayNewFPS.json");
        stages = load("resources/Managers/GameDataLoader.json");
        catalogue = load("resources/Managers/WeaponManagerStore.json");
        spin = load("resources/Menu/DailySpinScreen.json");
        // A fatal failure in SetUp keeps the test body from running, so the helpers below only see
        // parsed documents.
        ASSERT_FALSE(menu.is_discarded() || gameplay.is_discarded() || stages.is_discarded() ||
                     catalogue.is_discarded() || spin.is_discarded());
    }
    // The most stages any mission of the stage list holds.
    int longestMission() const {
        // Stays 0 when the list holds no mission. Missions of 8, 12 and 10 stages give 12.
        int most = 0;
        for (auto [obj, c] : find(stages, "VxGameDataLoaderInspector")) {
            (void)obj;
            for (const Json& m : (*c)["fields"].value("mission", Json::array()))
                most = std::max(most, int(m.value("levels", Json::array()).size()));
        }
        return most;
    }
    // The const lookups by `[]` need "fields" and "refModelMeta" to be present; only the id itself
    // may be missing.
    bool prizeAnimal(bool withHead) const {
        for (auto [obj, c] : find(gameplay, "AnimalController")) {
            const std::string id =
                (*c)["fields"]["refModelMeta"].value("modelMetaId", std::string());
            // The id must begin with "3_": "3_7" passes, "13_2" does not.
            if (id.rfind("3_", 0) != 0) continue;
            if (!withHead) return true;
            // The search starts at this animal's own object, so another animal's head can't count
            // for it.
            for (auto [zoneObj, zone] : find(*obj, "AnimalPartDetector")) {
                (void)zoneObj;
                if ((*zone)["fields"].value("partName", "") == "Head") return true;
            }
        }
        return false;
    }
    // Takes both halves: a gun with at least one upgrade item in the catalogue, and the weapons
    // screen in the menu.
    bool upgradeToBuy() const {
        bool items = false;
        for (auto [obj, c] : find(catalogue, "WeaponManagerStore")) {
            (void)obj;
            for (const Json& g : (*c)["fields"].value("gunModels", Json::array()))
                items = items || !g.value("upgradeItems", Json::array()).empty();
        }
        return items && !find(menu, "WeaponsUIController").empty();
    }

    Json menu, gameplay, stages, catalogue, spin;
};

TEST_F(TaskTables, EveryTaskAndAchievementKindIsOneTheShippedGameProduces) {
    const bool always = true;  // play time, counted by the managers themselves
    const int most = longestMission();
    ASSERT_GE(most, 1);
    // Tasks and achievements number their kinds separately: 3 is the prize animal here but the
    // wheel in the table below. A new kind needs its entry in the right one.
    const std::map<int, bool> taskKinds = {
        {1, always},         {2, most >= 1}, {3, prizeAnimal(false)},
        {4, upgradeToBuy()}, {8, always},    {9, most >= 1}};
    const std::map<int, bool> trophyKinds = {{1, prizeAnimal(false)},
                                             {2, most >= 1},
                                             {3, !find(spin, "DailyBonusController").empty()},
                                             {6, always},
                                             {7, always},
                                             {8, most >= 10},
                                             {9, prizeAnimal(true)}};
    // Expectations rather than assertions, so one run reports every bad entry. An entry without a
    // type is looked up as 0, which neither table has, and fails as unknown.
    auto check = [](const std::map<int, bool>& kinds, int type, const std::string& what) {
        auto it = kinds.find(type);
        EXPECT_TRUE(it != kinds.end()) << what << ": kind " << type << " is sent by nothing";
        if (it != kinds.end()) {
            EXPECT_TRUE(it->second) << what << ": kind " << type << " no shipped stage produces";
        }
    };
    auto tasks = find(menu, "DailyTaskManager");
    // Exactly one manager, since only the first is read below.
    ASSERT_EQ(tasks.size(), 1u);
    int count = 0;
    for (const Json& day : (*tasks[0].second)["fields"]["dailyTaskGroupList"]) {
        for (const Json& t : day["dailyTaskModelsList"]) {
            check(taskKinds, t.value("type", 0),
                  "day " + std::to_string(day.value("id", 0)) + " " + t.value("name", ""));
            ++count;
        }
    }
    auto trophies = find(menu, "AchievementsManager");
    ASSERT_EQ(trophies.size(), 1u);
    for (const Json& a : (*trophies[0].second)["fields"]["achievementModels"]) {
        check(trophyKinds, a.value("type", 0), "achievement " + a.value("name", ""));
        ++count;
    }
    // Tasks and achievements are counted together; without this, empty lists would pass with
    // nothing checked.
    EXPECT_GT(count, 10);
}

}  // namespace
