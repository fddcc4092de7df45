// The content check over the shipped assets: every label a player reads carries a localisation
// key that every table holds, choosing a language changes the shown labels at once, and every
// button of every menu screen is on screen and not covered, at a 16:9 desktop, a full-HD screen
// and a 20:9 phone.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MenuFlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/StringTable.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/frontend/LanguageTable.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/DataText.h"
#include "game/services/AchievementsManager.h"
#include "game/setup/GameSetup.h"
#include "tests/game/menu_extras/MenuSlides.h"
#include "tests/support/LabelFit.h"

namespace fs = std::filesystem;
using menuflow::kCanvas;
using menuflow::kFrame;

namespace {

// Each name serves both as the file name of a table and as the argument of setLanguage.
const char* const kLanguages[] = {"English", "French", "German"};

// Reads one table for each language. A table that does not load is left out of the map, so callers
// compare the size with 3 before they rely on it.
std::map<std::string, engine::StringTable> tables() {
    std::map<std::string, engine::StringTable> out;
    for (const char* l : kLanguages) {
        auto t = engine::StringTable::load(fs::path(GAME_ASSETS_DIR) / "l10n" /
                                           (std::string(l) + ".json"));
        if (t) out.emplace(l, std::move(*t));
    }
    return out;
}

// Only letters count, so a label such as "500" or "1 / 3" needs no key, while "X 1" does.
bool hasWords(const std::string& s) {
    // The cast matters: isalpha is undefined for negative values, which the bytes of accented
    // letters can be where char is signed.
    for (char c : s)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

// Developer readouts (the console, the frame time) and the language list, which names each
// language as it is stored, are not translated.
bool untranslated(const std::string& path) {
    // The console is matched only at the start of the path, so the path must begin with the root
    // object. The other two match at any depth.
    return path.rfind("DebugConsole", 0) == 0 || path.find("FPSShow") != std::string::npos ||
           path.find("/Language/") != std::string::npos;
}

// Puts the names of the parents in front, root first, which is the form that GameObject::find and
// UiDriver take. Siblings of the same name get the same path.
std::string pathOf(engine::GameObject* go) {
    std::string p = go->name();
    for (auto* t = go->transform()->parent(); t; t = t->parent())
        p = t->gameObject()->name() + "/" + p;
    return p;
}

// Every Text of a scene or template file: its object path, text and key.
struct FileLabel {
    // where begins with the file name, followed by the object path; an absent text or key is
    // stored as an empty string.
    std::string where, text, key;
};
// Walks one file depth first and appends to out. Something that is not an object, such as the
// result of a failed parse, adds nothing.
void labelsOf(const nlohmann::json& o, const std::string& path, std::vector<FileLabel>& out) {
    if (!o.is_object()) return;
    // An object without a name still gets a step in the path, so a failure message shows how deep
    // the label lies.
    std::string here = path + "/" + o.value("name", std::string("<template copy>"));
    for (const auto& c : o.value("components", nlohmann::json::array())) {
        // Only Text components carry the two fields read here.
        if (c.value("type", "") != "Text") continue;
        auto f = c.value("fields", nlohmann::json::object());
        out.push_back({here, f.value("text", ""), f.value("localizationKey", "")});
    }
    for (const auto& child : o.value("children", nlohmann::json::array()))
        labelsOf(child, here, out);
    // Objects nest through "children", while a file lists its roots under "objects". Both are
    // followed at each level, so one function serves scenes and templates.
    for (const auto& root : o.value("objects", nlohmann::json::array())) labelsOf(root, here, out);
}

TEST(ContentLabels, EveryLabelWithWordsInTheShippedFilesHasAKeyThatEveryTableHolds) {
    auto t = tables();
    // Without all three tables the loop over languages below would silently check fewer of them.
    ASSERT_EQ(t.size(), 3u) << "a table of assets/l10n is missing or broken";
    std::vector<fs::path> files;
    for (const char* dir : {"scenes", "resources"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_ASSETS_DIR) / dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
    }
    int keyed = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        // The last argument turns exceptions off, so a broken file gives a discarded value instead
        // of ending the test.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        std::vector<FileLabel> labels;
        labelsOf(j, file.filename().string(), labels);
        for (const FileLabel& l : labels) {
            if (l.key.empty()) {
                // The part up to the first slash is the file name; it is cut off because
                // untranslated expects an object path.
                EXPECT_FALSE(hasWords(l.text) &&
                             !untranslated(l.where.substr(l.where.find('/') + 1)))
                    << l.where << " shows \"" << l.text << "\" without a localisation key";
                continue;
            }
            ++keyed;
            for (const auto& [language, table] : t)
                EXPECT_NE(table.find(l.key), nullptr)
                    << language << " has no \"" << l.key << "\" (" << l.where << ")";
        }
    }
    // Guards against an empty pass: if the walk found no labels, every check above would hold
    // without having tested anything.
    EXPECT_GT(keyed, 200);
}

TEST(ContentLabels, EveryTableHoldsTheSameKeysWithTheSameRunTimePlaces) {
    auto t = tables();
    ASSERT_EQ(t.size(), 3u);
    // The files are read again as plain JSON because this test has to go through all their keys,
    // not look up known ones.
    std::ifstream in(fs::path(GAME_ASSETS_DIR) / "l10n" / "English.json");
    nlohmann::json english = nlohmann::json::parse(in);
    // Collects the places such as {0} from a text. A multiset ignores order but keeps count: "{0}
    // of {1}" matches "{1} of {0}", while "{0} {0}" does not match "{0}".
    auto places = [](const std::string& s) {
        std::multiset<std::string> p;
        for (size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 1))
            p.insert(s.substr(i, s.find('}', i) - i + 1));
        return p;
    };
    for (const char* language : {"French", "German"}) {
        std::ifstream other(fs::path(GAME_ASSETS_DIR) / "l10n" / (std::string(language) + ".json"));
        nlohmann::json j = nlohmann::json::parse(other);
        // Equal sizes, together with every English key being present, mean that the two key sets
        // are the same.
        EXPECT_EQ(j.size(), english.size()) << language;
        for (auto& [key, text] : english.items()) {
            // Must come before the subscript, which would add a null entry for a missing key.
            ASSERT_TRUE(j.contains(key)) << language << " lacks " << key;
            EXPECT_EQ(places(j[key].get<std::string>()), places(text.get<std::string>()))
                << language << " " << key;
        }
    }
}

// Texts of the mission file and the stage list (briefings, objectives, stage titles, failure
// texts) reach their labels through DataText: every one has its row in every table, and the
// briefings are written in each language, not copied.
TEST(ContentLabels, EveryMissionFileTextHasARowInEveryTable) {
    // Gathers all texts from both files first and then looks each one up, so a failure can name
    // the place the text came from.
    auto t = tables();
    ASSERT_EQ(t.size(), 3u);
    auto load = [](const char* rel) {
        std::ifstream in(fs::path(GAME_ASSETS_DIR) / "resources" / rel);
        return nlohmann::json::parse(in, nullptr, false);
    };
    struct Shown {
        std::string where, text;
        // True demands a row that differs from the English text in the other languages. It is
        // false for numbers and titles, which may read the same everywhere and only need a row.
        bool words;  // a sentence every language says its own way
    };
    std::vector<Shown> texts;
    nlohmann::json missions = load("MissionsMeta/Missions.json");
    ASSERT_TRUE(missions.is_object());
    for (auto& [name, m] : missions.items()) {
        // Entries without stages are not missions and carry no texts for the player.
        if (!m.is_object() || !m.contains("Stages")) continue;
        // value() gives an empty string for a missing field, which the check for empty texts
        // further down then reports.
        texts.push_back({name, m.value("MissionBriefings", ""), true});
        for (const auto& s : m["Stages"]) {
            texts.push_back({name + " stage", s.value("stageBriefings", ""), true});
            for (const auto& task : s.value("Tasks", nlohmann::json::array()))
                texts.push_back({name + " objective", task.value("objectives", ""), true});
            for (const auto& f : s.value("LevelFailedStrings", nlohmann::json::array()))
                texts.push_back({name + " failure", f.value("failedText", ""), true});
        }
    }
    nlohmann::json list = load("Managers/GameDataLoader.json");
    ASSERT_TRUE(list.is_object());
    // This file keeps the stage list in the first field set of its first component, so a component
    // placed before it would break this lookup.
    for (const auto& m : list["components"][0]["fields"]["mission"]) {
        texts.push_back({"stage list", m.value("missionNumber", ""), false});
        texts.push_back({"stage list", m.value("missionBriefings", ""), true});
        for (const auto& l : m["levels"]) {
            texts.push_back({"stage list title", l.value("lvlNumber", ""), false});
            texts.push_back({"stage list", l.value("lvlBriefings", ""), true});
            for (const auto& task : l["missionCompleteTasks"])
                texts.push_back({"stage list objective", task.value("taskDescription", ""), true});
            for (const auto& f : l["lvlFailedStrings"])
                texts.push_back({"stage list failure", f, true});
        }
    }
    // Shows that both files really yielded their texts before the loop below is trusted with them.
    ASSERT_GT(texts.size(), 300u);
    for (const Shown& s : texts) {
        ASSERT_FALSE(s.text.empty()) << s.where;
        // The row is looked up by the key DataText makes, not by the raw text, since a number in
        // the text is replaced by a place.
        DataText d = DataText::of(s.text);
        for (const auto& [language, table] : t) {
            const std::string* row = table.find(d.key);
            ASSERT_NE(row, nullptr)
                << language << " has no row for \"" << d.key << "\" (" << s.where << ")";
            if (s.words && language != "English") {
                EXPECT_NE(*row, s.text) << language << " shows " << s.where << " in English";
            }
        }
    }
    // The first number is the run-time place, so one row serves every count.
    DataText d = DataText::of("Finish with at least 45 health");
    EXPECT_EQ(d.key, "Finish with at least {0} health");
    EXPECT_EQ(d.args, std::vector<std::string>{"45"});
}

// The menu's screens as the switcher shows them; 5 (loading) starts the stage, 7 and 13 are
// empty. A tab is tapped after the screen shows (the tasks screen's second tab).
const struct {
    // The same id may appear twice: screen 10 is visited once as it opens, with the tasks, and
    // once more with the achievements tab tapped.
    int id;
    const char* tab;
} kScreens[] = {{0, nullptr},  {1, nullptr},
                {2, nullptr},  {3, nullptr},
                {4, nullptr},  {6, nullptr},
                {8, nullptr},  {9, nullptr},
                {10, nullptr}, {10, "MainMenuCanvas/Screens/DailyTasksScreen/AchievementsTab"}};

// Returns the nearest active list above the object, or null. The search starts at the parent, so a
// list is not counted as lying inside itself.
engine::ScrollView* listAround(engine::GameObject* go) {
    for (engine::GameObject* g = go->parentObject(); g; g = g->parentObject()) {
        if (auto* v = g->getComponent<engine::ScrollView>(); v && v->isActiveAndEnabled()) return v;
    }
    return nullptr;
}

class MenuContent : public menuflow::MenuFlowWorld {
protected:
    // Must follow the base SetUp, which opens the fresh store, and precede loadMenu. A test that
    // wants the welcome dialog sets the value back to 0 before it loads.
    void SetUp() override {
        MenuFlowWorld::SetUp();
        engine::Prefs::setInt("freeCashRewarded", 1);  // no welcome dialog over the screens
    }
    void show(int id) {
        // Goes straight to the switcher instead of tapping a way through the menu, so every screen
        // can be reached alike. loadMenu must have run, as it sets the pointer.
        switcher->setScreen(id);
        menuslides::settle();
        for (int i = 0; i < 30; ++i) frame();  // the fader has gone
    }
    // Buttons of the shown screen (and the top bar) that are on, seen and should take a tap;
    // `inLists`: those in the rows of a scrolled list, else the others.
    static std::vector<engine::GameObject*> shownButtons(bool inLists = false) {
        std::vector<engine::GameObject*> out;
        for (engine::Button* b : engine::findObjectsOfType<engine::Button>()) {
            if (!b->isActiveAndEnabled()) continue;
            std::string path = pathOf(b->gameObject());
            if (path.rfind("DebugConsole", 0) == 0) continue;
            // Two truth values are compared, so the flag picks one group or the other. Buttons in
            // lists are kept apart because a row may rightly be scrolled out of view, which fault
            // would report.
            if ((listAround(b->gameObject()) != nullptr) == inLists) out.push_back(b->gameObject());
        }
        return out;
    }
    // Every row of every shown list can be brought wholly into the list's window with the
    // wheel, as a player would, and then its buttons take a tap. Returns the faults.
    static std::vector<std::string> listFaults() {
        std::vector<std::string> out;
        for (engine::ScrollView* v : engine::findObjectsOfType<engine::ScrollView>()) {
            if (!v->isActiveAndEnabled()) continue;
            const std::string list = pathOf(v->gameObject());
            // A list that cannot be gripped is reported once and skipped, because the scrolling
            // below could then say nothing about its rows.
            auto grip = engine::UiDriver::reach(list, true);
            if (!grip.ok) {
                out.push_back("the list cannot be dragged: " + grip.why);
                continue;
            }
            engine::RectTransform* content = v->contentRect();
            if (!content) {
                out.push_back(list + " has no content");
                continue;
            }
            std::vector<engine::GameObject*> rows;
            // Inactive children are left out; they are not shown to the player and need not be
            // reachable.
            for (engine::Transform* t : content->transform()->children())
                if (t->gameObject()->activeSelf()) rows.push_back(t->gameObject());
            if (rows.empty()) out.push_back(list + " shows no rows");
            for (engine::GameObject* row : rows) {
                // Every row is sought from the start of the list, so the outcome does not depend
                // on where the previous row left it.
                engine::UiDriver::scroll(list, 100);  // back to its start
                frame();
                // True only if all the corners of the row lie in the window. Both are read anew on
                // each call, because scrolling moves the row. A list without a window never counts
                // as showing it.
                auto inside = [&] {
                    auto w = v->screenWindow();
                    if (!w) return false;
                    for (const engine::Vec3& c :
                         row->getComponent<engine::RectTransform>()->worldCorners())
                        if (!w->contains(engine::Vec2(c))) return false;
                    return true;
                };
                // One notch at a time, so that a row is not skipped past; the limit of 60 ends the
                // search for a row that can never fit.
                for (int notch = 0; notch < 60 && !inside(); ++notch) {
                    engine::UiDriver::scroll(list, -1);
                    frame();
                }
                if (!inside()) {
                    out.push_back(pathOf(row) + " cannot be scrolled wholly into " + list);
                    continue;
                }
                // Asked only once the whole row is visible, so a button that is still out of reach
                // is covered by something or otherwise at fault.
                for (engine::Button* b : row->getComponentsInChildren<engine::Button>(false)) {
                    if (!b->isActiveAndEnabled()) continue;
                    auto r = engine::UiDriver::reach(pathOf(b->gameObject()));
                    if (!r.ok) out.push_back(r.why);
                }
            }
            // Leaves the list at its start for whatever is checked next.
            engine::UiDriver::scroll(list, 100);
            frame();
        }
        return out;
    }
    // What is wrong with a shown button: off the screen, or something else on top of it.
    static std::string fault(engine::GameObject* go) {
        // Returns the first fault found as a sentence, or an empty string when there is none.
        std::string path = pathOf(go);
        auto* rt = go->getComponent<engine::RectTransform>();
        if (!rt) return path + " has no rectangle";
        float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        for (const engine::Vec3& c : rt->worldCorners()) {
            // Half a pixel of slack, so that a button flush with the edge does not fail on
            // rounding.
            if (c.x < -0.5f || c.y < -0.5f || c.x > w + 0.5f || c.y > h + 0.5f)
                return path + " reaches off the screen at (" + std::to_string(int(c.x)) + ", " +
                       std::to_string(int(c.y)) + ")";
        }
        auto centre = engine::UiDriver::screenPointOf(go);
        if (!centre) return path + " is not on the screen";
        engine::GameObject* top = engine::UiDriver::topmostAt(*centre);
        // The button's own children, such as its label, may lie on top of it. Any other object, or
        // none at all, means that a tap on the centre would miss the button.
        if (!top || (top != go && !top->transform()->isChildOf(go->transform())))
            return path + " is covered by " + (top ? pathOf(top) : std::string("nothing it owns"));
        return {};
    }
    // Whether two objects' rectangles share more than an edge on the screen.
    static bool overlap(engine::GameObject* a, engine::GameObject* b) {
        // The smallest upright box around the corners, grown from the first corner, so the order
        // of the corners does not matter.
        auto box = [](engine::GameObject* go) {
            auto c = go->getComponent<engine::RectTransform>()->worldCorners();
            engine::Vec2 lo(c[0]), hi(c[0]);
            for (const engine::Vec3& p : c) {
                lo = glm::min(lo, engine::Vec2(p));
                hi = glm::max(hi, engine::Vec2(p));
            }
            return std::pair{lo, hi};
        };
        auto [alo, ahi] = box(a);
        auto [blo, bhi] = box(b);
        // The boxes must overlap by more than half a pixel on both axes. If a ends at x = 100 and
        // b starts at 99.8, the test 99.8 < 99.5 fails and they only touch.
        return alo.x < bhi.x - 0.5f && blo.x < ahi.x - 0.5f && alo.y < bhi.y - 0.5f &&
               blo.y < ahi.y - 0.5f;
    }
    // Shown labels with words and no key, or whose key no table holds.
    static std::vector<std::string> unkeyedLabels() {
        // Looks at every active label in the scene, so a dialog lying over a screen is checked
        // together with the screen beneath it.
        std::vector<std::string> out;
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>()) {
            if (!t->isActiveAndEnabled() || !hasWords(t->text())) continue;
            std::string path = pathOf(t->gameObject());
            if (untranslated(path)) continue;
            // An empty key and a key without a text are reported in different words, since one is
            // mended in the scene and the other in the tables.
            if (t->localizationKey().empty())
                out.push_back(path + " \"" + t->text() + "\"");
            else if (!engine::Localization::has(t->localizationKey()))
                out.push_back(path + " key \"" + t->localizationKey() + "\"");
        }
        return out;
    }
};

// The parameter is the width and height of the screen. The class adds sizes to MenuContent, whose
// own tests run at the 1280 x 720 of the base SetUp.
class MenuLayout : public MenuContent, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    LabelFit fit;
};

TEST_P(MenuLayout, EveryButtonOfEveryScreenIsOnScreenAndUncovered) {
    {
        auto [w, h] = GetParam();
        // Set before the load, so that the scene is laid out at this size from its first frame.
        engine::Screen::setSize(w, h);
        loadMenu();
        engine::GameObject* bar = engine::GameObject::find(std::string(kCanvas) + "TopBar");
        ASSERT_NE(bar, nullptr);
        // Counts active lists over all visits, which shows at the end that listFaults really had
        // lists to look at.
        int lists = 0;
        for (const auto& s : kScreens) {
            show(s.id);
            std::string where = std::to_string(w) + "x" + std::to_string(h) + " screen " +
                                std::to_string(s.id) + (s.tab ? std::string(" ") + s.tab : "");
            if (s.tab) {
                // The tab must be tapped after show, because its panel belongs to the screen that
                // has just been opened.
                ASSERT_TRUE(engine::UiDriver::click(s.tab)) << where;
                engine::UiDriver::runUntilIdle(kFrame);
            }
            auto buttons = shownButtons();
            EXPECT_FALSE(buttons.empty()) << where;
            for (engine::GameObject* b : buttons) {
                std::string f = fault(b);
                EXPECT_EQ(f, "") << where;
                // A screen's own buttons keep clear of the top bar over it.
                if (bar && !b->transform()->isChildOf(bar->transform()) && overlap(b, bar))
                    ADD_FAILURE() << where << ": " << pathOf(b) << " runs into the top bar";
            }
            // Checked before the languages are changed, so these faults are reported once for each
            // screen and not three times.
            for (const std::string& l : unkeyedLabels()) ADD_FAILURE() << where << ": " << l;
            for (const char* language : kLanguages) {
                // No frame is run between the change and the check: the labels have to follow, and
                // fit, at once.
                engine::Localization::setLanguage(language);
                for (const std::string& f : fit.faults({"MainMenuCanvas"}))
                    ADD_FAILURE() << where << " in " << language << ": " << f;
            }
            // Back to English, so the list checks and the next screen do not start in the last
            // language of the loop.
            engine::Localization::setLanguage("English");
            // Done last because it scrolls the lists, while the checks above look at each screen
            // as it first appears.
            for (const std::string& f : listFaults()) ADD_FAILURE() << where << ": " << f;
            for (engine::ScrollView* v : engine::findObjectsOfType<engine::ScrollView>())
                lists += v->isActiveAndEnabled();
        }
        EXPECT_GE(lists, 2) << "the tasks and the achievements are lists";
    }
}

// The menu's dialogs, opened by finger: in every language each shown label has its key and
// fits its box.
TEST_P(MenuLayout, EveryDialogsLabelsAreKeyedAndFitInEveryLanguage) {
    auto [w, h] = GetParam();
    // Only the 1280 x 720 run does the work; the other two sizes end here as skipped.
    if (w != 1280) GTEST_SKIP() << "labels are laid out in canvas units: one size is enough";
    engine::Screen::setSize(w, h);
    // Undoes the value MenuContent::SetUp stored, and has to happen before the load for the dialog
    // to appear.
    engine::Prefs::setInt("freeCashRewarded", 0);  // the first-run welcome comes first
    loadMenu();
    const std::string menu = menuflow::kMenu;
    const struct {
        const char* name;
        // The close button also tells that a dialog is ready: the loop below waits until it can be
        // tapped.
        std::string open, close;  // taps: "" for one that opens by itself
    } dialogs[] = {
        {"welcome", "", std::string(kCanvas) + "FreeCashScreen/Box/OK"},
        {"free cash", menu + "FreeCash", menu + "WatchVideoScreen/Close"},
        {"daily bonus", menu + "DailyBonus", menu + "DailyBonusCalendar/Close"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        if (!d.open.empty()) {
            ASSERT_TRUE(engine::UiDriver::click(d.open)) << d.open;
        }
        // Up to 400 frames, or nearly seven seconds, which leaves room for the welcome dialog to
        // open by itself and for the others to arrive.
        for (int i = 0; i < 400 && !engine::UiDriver::isClickable(d.close); ++i) frame();
        ASSERT_TRUE(engine::UiDriver::isClickable(d.close)) << engine::UiDriver::reach(d.close).why;
        menuslides::settle();
        for (const char* language : kLanguages) {
            engine::Localization::setLanguage(language);
            for (const std::string& l : unkeyedLabels()) ADD_FAILURE() << language << ": " << l;
            for (const std::string& f : fit.faults({"MainMenuCanvas"}))
                ADD_FAILURE() << language << ": " << f;
        }
        engine::Localization::setLanguage("English");
        // Each dialog has to be closed before the next, whose button lies in the menu underneath.
        ASSERT_TRUE(engine::UiDriver::click(d.close));
        engine::UiDriver::runUntilIdle(kFrame);
        // A second for the closed dialog to leave, so that it does not cover the next button.
        for (int i = 0; i < 60; ++i) frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayout,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                         std::pair{2400, 1080}));

// The settings screen's language control, by finger: every shown label follows at once.
TEST_F(MenuContent, ChoosingALanguageInTheSettingsChangesTheShownLabelsAtOnce) {
    loadMenu();
    // Names the path in its result when there is no text there, so a wrong path reads as such in
    // the failure.
    auto label = [](const std::string& path) {
        auto* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none at " + path + ">";
    };
    menuslides::settle();
    ASSERT_TRUE(engine::UiDriver::click(std::string(menuflow::kMenu) + "Settings"));
    engine::UiDriver::runUntilIdle(kFrame);
    for (int i = 0; i < 30; ++i) frame();
    const std::string settings = std::string(kCanvas) + "Screens/SettingsScreen/";
    const std::string top = std::string(kCanvas) + "TopBar/";
    const struct {
        // Index into LanguageTable, not into kLanguages: French is 2 here but 1 there.
        int option;
        const char* language;
        const char* title;
        const char* sound;
        const char* back;
        const char* cash;
    } cases[] = {{2, "French", "PARAMÈTRES", "Son", "Retour", "Billets"},
                 {4, "German", "EINSTELLUNGEN", "Ton", "Zurück", "Bargeld"},
                 {0, "English", "SETTINGS", "Sound", "Back", "Cash"}};
    for (const auto& c : cases) {
        // The control has to be reachable again on every round, so a list left open after the
        // previous choice would be noticed.
        ASSERT_TRUE(engine::UiDriver::isClickable(settings + "Language")) << c.language;
        ASSERT_TRUE(engine::UiDriver::click(settings + "Language"));
        engine::UiDriver::runUntilIdle(kFrame);
        // The list names every language in its own words.
        auto* list =
            engine::GameObject::find(settings + "Language")->getComponent<engine::Dropdown>();
        // The size is checked first because the loop below uses the table's count as the limit for
        // its subscripts.
        ASSERT_EQ(list->options().size(), size_t(LanguageTable::kCount));
        for (int i = 0; i < LanguageTable::kCount; ++i)
            EXPECT_EQ(list->options()[size_t(i)].text, LanguageTable::ownName(i));
        engine::GameObject* pick = nullptr;
        // The last matching text wins. Each round picks a language other than the current one, so
        // the closed control's own caption does not match.
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>())
            if (t->text() == LanguageTable::ownName(c.option)) pick = t->gameObject();
        ASSERT_NE(pick, nullptr) << "the list does not offer " << c.language;
        // The text is only the label of the option; its parent is the part that takes the tap.
        ASSERT_TRUE(engine::UiDriver::click(pathOf(pick->transform()->parent()->gameObject())));
        engine::UiDriver::runUntilIdle(kFrame);
        EXPECT_EQ(engine::Localization::language(), c.language);
        EXPECT_EQ(label(settings + "Title"), c.title);
        EXPECT_EQ(label(settings + "SoundLabel"), c.sound);
        EXPECT_EQ(label(settings + "Back/Label"), c.back);
        // The top bar lies outside the settings screen, so this shows that labels elsewhere change
        // as well.
        EXPECT_EQ(label(top + "CashLabel"), c.cash);
        EXPECT_TRUE(unkeyedLabels().empty());
    }
}

}  // namespace

namespace {

// The achievements, nine rows in a window of four: the player brings the last one in with a
// drag or the wheel; a drag that starts on its Claim button claims nothing,
// a tap then claims it.
TEST_F(MenuContent, TheAchievementsListScrollsToItsLastRowAndADragOnClaimIsNoClaim) {
    loadMenu();
    // Completed before the screen is opened, so the row already offers its claim when the list is
    // first shown.
    engine::findObjectOfType<AchievementsManager>()->updateAchievement(7);  // thirty minutes
    menuslides::settle();
    ASSERT_TRUE(engine::UiDriver::click(std::string(menuflow::kMenu) + "DailyTask"));
    engine::UiDriver::runUntilIdle(kFrame);
    for (int i = 0; i < 30; ++i) frame();
    const std::string screen = std::string(kCanvas) + "Screens/DailyTasksScreen/";
    ASSERT_TRUE(engine::UiDriver::click(screen + "AchievementsTab"));
    engine::UiDriver::runUntilIdle(kFrame);
    const std::string list = screen + "AchievementsPanel/View";
    const std::string last = list + "/Rows/Rows item at (8)/";
    const std::string claim = last + "Claim";
    // Tells whether the object is active, which stays true for a row scrolled out of the window.
    // Whether a finger can get at it is what reach answers.
    auto shown = [](const std::string& path) {
        auto* go = engine::GameObject::find(path);
        return go && go->activeInHierarchy();
    };
    ASSERT_TRUE(shown(claim)) << "the completed achievement offers its claim";
    auto before = engine::UiDriver::reach(claim);
    EXPECT_FALSE(before.ok);
    // The reason is checked too, so that being covered by something else would not pass for being
    // scrolled out.
    EXPECT_NE(before.why.find("scrolled out"), std::string::npos) << before.why;

    for (const char* way : {"drag", "wheel"}) {
        SCOPED_TRACE(way);
        // Both ways begin at the first row, so the wheel cannot profit from what the drag has
        // already moved.
        engine::UiDriver::scroll(list, 100);  // back to the first row
        frame();
        ASSERT_FALSE(engine::UiDriver::reach(claim).ok);
        // At most eight tries, ending as soon as the button can be reached. A drag of 200 upwards
        // pulls the lower rows into view, as scroll does with a negative amount.
        for (int i = 0; i < 8 && !engine::UiDriver::reach(claim).ok; ++i) {
            if (std::string(way) == "drag")
                ASSERT_TRUE(engine::UiDriver::drag(list, {0, 200}, 8));
            else
                engine::UiDriver::scroll(list, -2);
            engine::UiDriver::runUntilIdle(kFrame);
        }
        EXPECT_TRUE(engine::UiDriver::reach(claim).ok) << engine::UiDriver::reach(claim).why;
        // The last row could also be reachable in a list that shows everything; the first row
        // being out of reach proves that the content moved.
        EXPECT_FALSE(engine::UiDriver::reach(list + "/Rows/Rows item at (0)/Heading").ok)
            << "the first row has gone up out of the window";
    }
    // A drag from the Claim button claims nothing.
    auto at = engine::UiDriver::reach(claim);
    ASSERT_TRUE(at.ok);
    // Starts on the button itself and moves 120 in six steps, far enough to be taken as scrolling
    // instead of a tap.
    engine::UiDriver::dragAt(at.point, at.point + engine::Vec2(0, 120), 6);
    engine::UiDriver::runUntilIdle(kFrame);
    EXPECT_TRUE(shown(claim)) << "the drag claimed the achievement";
    EXPECT_FALSE(shown(last + "Claimed"));
    // The drag may have carried the row out of the window, so it is brought back before the real
    // tap.
    for (int i = 0; i < 8 && !engine::UiDriver::reach(claim).ok; ++i) {
        engine::UiDriver::scroll(list, -1);
        engine::UiDriver::runUntilIdle(kFrame);
    }
    ASSERT_TRUE(engine::UiDriver::click(claim));
    engine::UiDriver::runUntilIdle(kFrame);
    EXPECT_FALSE(shown(claim));
    EXPECT_TRUE(shown(last + "Claimed"));
}

}  // namespace

namespace {

// A language chosen in the settings is the game's language at the next start: the splash
// applies the stored choice before the menu shows, and the settings list shows it chosen.
TEST_F(MenuContent, AStoredLanguageChoiceIsAppliedAtTheNextStart) {
    loadMenu();
    menuslides::settle();
    ASSERT_TRUE(engine::UiDriver::click(std::string(menuflow::kMenu) + "Settings"));
    engine::UiDriver::runUntilIdle(kFrame);
    for (int i = 0; i < 30; ++i) frame();
    const std::string settings = std::string(kCanvas) + "Screens/SettingsScreen/";
    ASSERT_TRUE(engine::UiDriver::click(settings + "Language"));
    engine::UiDriver::runUntilIdle(kFrame);
    engine::GameObject* pick = nullptr;
    // The list is open at this point. The control's own caption still names the language in use,
    // so it cannot be mistaken for the option.
    for (engine::Text* t : engine::findObjectsOfType<engine::Text>())
        if (t->text() == "Deutsch") pick = t->gameObject();
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(engine::UiDriver::click(pathOf(pick->transform()->parent()->gameObject())));
    engine::UiDriver::runUntilIdle(kFrame);
    ASSERT_EQ(engine::Localization::language(), "German");

    // The game quits and starts again with the same stored data.
    engine::Engine::reset();
    // Makes sure that the reset forgot the language, so German further down can only have come
    // from the store.
    ASSERT_EQ(engine::Localization::language(), "English");
    engine::Screen::setSize(1280, 720);
    // Repeats what the base SetUp does after a reset, but without opening the store, which would
    // empty it. The switcher member still points into the old world and must not be used from here
    // on.
    setupGame();
    engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
    ASSERT_TRUE(engine::SceneManager::loadNow("Splash"));
    engine::GameObject* menu = nullptr;
    // Up to twenty seconds of frames. The menu's Play button serves as the sign that the splash
    // has handed over, since find gives null until that scene is there.
    for (int i = 0;
         i < 20 * 60 && !(menu = engine::GameObject::find(std::string(menuflow::kMenu) + "Play"));
         ++i)
        frame();
    ASSERT_NE(menu, nullptr) << "the splash never opened the menu";
    frame();
    EXPECT_EQ(engine::Localization::language(), "German");
    auto label = [](const std::string& path) {
        auto* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none at " + path + ">";
    };
    EXPECT_EQ(label(std::string(menuflow::kMenu) + "Play/Label"), "Spielen");
    EXPECT_EQ(label(std::string(kCanvas) + "TopBar/CashLabel"), "Bargeld");
    EXPECT_TRUE(unkeyedLabels().empty());
    menuslides::settle();
    ASSERT_TRUE(engine::UiDriver::click(std::string(menuflow::kMenu) + "Settings"));
    engine::UiDriver::runUntilIdle(kFrame);
    for (int i = 0; i < 30; ++i) frame();
    // The caption is set from the stored choice too: the list must not fall back to its first
    // option.
    EXPECT_EQ(label(settings + "Language/Caption"), "Deutsch");
    EXPECT_EQ(label(settings + "Title"), "EINSTELLUNGEN");
}

}  // namespace

namespace {

// The settings' Sound and Music switches say their state in words as well as by picture, in
// the player's language, and each tap turns it over.
TEST_F(MenuContent, TheSoundAndMusicSwitchesReadOnAndOffAsTheyAreTapped) {
    loadMenu();
    menuslides::settle();
    ASSERT_TRUE(engine::UiDriver::click(std::string(menuflow::kMenu) + "Settings"));
    engine::UiDriver::runUntilIdle(kFrame);
    for (int i = 0; i < 30; ++i) frame();
    const std::string settings = std::string(kCanvas) + "Screens/SettingsScreen/";
    // The word is a child of the switch while the picture is on the switch itself, so the two are
    // read from different objects.
    auto word = [&](const char* which) {
        auto* t =
            engine::GameObject::find(settings + which + "/State")->getComponent<engine::Text>();
        return t->text();
    };
    auto picture = [&](const char* which) {
        return engine::GameObject::find(settings + which)->getComponent<engine::Image>()->sprite();
    };
    const struct {
        const char* which;
        const char* pref;
    } switches[] = {{"Sound", "sound"}, {"Music", "music"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.which);
        EXPECT_EQ(word(s.which), "On");
        EXPECT_EQ(picture(s.which), "ui/toggleOn");
        ASSERT_TRUE(engine::UiDriver::click(settings + s.which));
        engine::UiDriver::runUntilIdle(kFrame);
        EXPECT_EQ(word(s.which), "Off");
        EXPECT_EQ(picture(s.which), "ui/toggleOff");
        // The default given is the opposite of the value expected, here and after the second tap,
        // so a missing entry fails in both cases.
        EXPECT_EQ(engine::Prefs::getInt(s.pref, 0), 1) << "stored as off";
        // Changed while the switch is off, to show that the word follows the language without a
        // tap and keeps its state.
        engine::Localization::setLanguage("French");
        EXPECT_EQ(word(s.which), "Désactivé");
        // The words compared next are English ones.
        engine::Localization::setLanguage("English");
        ASSERT_TRUE(engine::UiDriver::click(settings + s.which));
        engine::UiDriver::runUntilIdle(kFrame);
        EXPECT_EQ(word(s.which), "On");
        EXPECT_EQ(picture(s.which), "ui/toggleOn");
        EXPECT_EQ(engine::Prefs::getInt(s.pref, 1), 0);
    }
}

}  // namespace

namespace {

// In French the stage screen, reached by taps, says a tapped locked stage is locked.
TEST_F(MenuContent, TheStageScreenSaysALockedStageInThePlayersLanguage) {
    // Set before the load, so every label is made in French from the start.
    engine::Localization::setLanguage("French");
    loadMenu();
    menuslides::settle();
    auto label = [](const std::string& path) {
        auto* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none at " + path + ">";
    };
    const std::string screens = std::string(kCanvas) + "Screens/";
    // Half a second of frames after each tap lets the next screen arrive before it is tapped in
    // turn.
    auto tap = [&](const std::string& path) {
        ASSERT_TRUE(engine::UiDriver::click(path)) << path;
        engine::UiDriver::runUntilIdle(kFrame);
        for (int i = 0; i < 30; ++i) frame();
    };
    tap(std::string(menuflow::kMenu) + "Play");
    tap(screens + "MissionSelection/Missions/Mission1");
    // On the empty store of a first run nothing has been won yet, so the second stage is still
    // locked.
    tap(screens + "LevelSelection/Maps/Map1/Stage2");
    EXPECT_EQ(label(screens + "LevelSelection/Objectives"), "Cette étape est verrouillée");
    EXPECT_TRUE(unkeyedLabels().empty());
    // A language chosen later relabels it at once.
    engine::Localization::setLanguage("German");
    EXPECT_EQ(label(screens + "LevelSelection/Objectives"), "Diese Etappe ist gesperrt");
}

}  // namespace
