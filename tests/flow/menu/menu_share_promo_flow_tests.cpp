// The main menu's share button and its other games, on the shipped menu scene, by finger: a
// share reaches the device's share service or the player is told there is none; the tiles
// show our other games, the featured one changes, and a tap opens the shown game's page.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "MenuFlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/data/Constants.h"
#include "game/hud/AnimatedText.h"
#include "tests/game/menu_extras/MenuSlides.h"

using engine::UiDriver;

namespace {

using namespace menuflow;

const std::string kShare = std::string(kMenu) + "Share";
const std::string kGames = std::string(kMenu) + "OtherGames/";
// The path names the runtime copy of the popup, so nothing is found here until the menu has put
// one up; floatingText() reads that as no message.
const std::string kFloat = std::string(kCanvas) + "PopUps/NotEnoughAnimatedText(Clone)";

// The shipped lists: picture -> store page.
const std::map<std::string, std::string> kPages = {
    {"ui/gameSkyPatrol", "market://details?id=org.example.skypatrol"},
    {"ui/gameHarbourSiege", "market://details?id=org.example.harboursiege"},
    {"ui/gameDesertConvoy", "market://details?id=org.example.desertconvoy"},
    {"ui/gameNightRaid", "market://details?id=org.example.nightraid"},
};

class ShareAndOtherGames : public MenuFlowWorld {
protected:
    // The share handler is held statically by Platform and captures a vector local to one test
    // row, so it is dropped here before the world goes down and cannot carry over to the next row
    // or test.
    void TearDown() override {
        engine::Platform::setShareHandler(nullptr);
        MenuFlowWorld::TearDown();
    }
    // Both tests start here, because the welcome cash screen has to be dismissed before they go on
    // to the menu's buttons.
    void loadMenuAndTakeTheWelcomeCash() {
        loadMenu();
        const std::string ok = std::string(kCanvas) + "FreeCashScreen/Box/OK";
        // Waits at most two seconds of game time and stops as soon as the screen is up. Running
        // out is no failure here: the tap that follows then reports the missing button with its
        // path.
        for (float t = 0; t < 2 && !shown(std::string(kCanvas) + "FreeCashScreen"); t += kFrame)
            frame();
        tap(ok);
    }
    // An object that is itself active under a hidden parent counts as not shown, and so does a
    // path that finds nothing.
    static bool shown(const std::string& path) {
        auto* go = engine::GameObject::find(path);
        return go && go->activeInHierarchy();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
    // the outcome of the tap themselves.
    static void tap(const std::string& path) {
        menuslides::settle();
        ASSERT_TRUE(UiDriver::isClickable(path)) << path << ": " << UiDriver::reach(path).why;
        ASSERT_TRUE(UiDriver::click(path)) << path;
        UiDriver::runUntilIdle(kFrame);
    }
    // A missing object or image gives a text naming the path instead of an empty string, so a
    // failed comparison says where it looked.
    static std::string picture(const std::string& path) {
        auto* go = engine::GameObject::find(path);
        auto* image = go ? go->getComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : "<no image at " + path + ">";
    }
    // Missing, inactive and textless popups all give an empty string, which is what the row with a
    // share service expects.
    static std::string floatingText() {
        auto* go = engine::GameObject::find(kFloat);
        auto* t = go && go->activeInHierarchy() ? go->getComponent<AnimatedText>() : nullptr;
        return t && t->desc ? t->desc->text() : "";
    }
};

}  // namespace

TEST_F(ShareAndOtherGames, ShareHandsTheGameToTheShareServiceOrSaysThereIsNone) {
    struct Row {
        const char* name;
        bool service;
        const char* language;
        const char* said;  // what floats over the button
    };
    const Row rows[] = {
        {"no share service", false, "English", "Sharing is not available on this device"},
        {"no share service, in French", false, "French",
         "Le partage n'est pas disponible sur cet appareil"},
        {"a share service", true, "English", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // gtest has already run SetUp once and will run TearDown once more at the end, so tearing
        // down first keeps the pairs matched while each row gets a fresh world.
        TearDown();
        SetUp();
        engine::Prefs::setString("Language", row.language);
        engine::Localization::setLanguage(row.language);
        std::vector<engine::ShareRequest> taken;
        if (row.service)
            engine::Platform::setShareHandler(
                [&taken](const engine::ShareRequest& r) { taken.push_back(r); });
        loadMenuAndTakeTheWelcomeCash();

        tap(kShare);
        // The platform lists the request even with no handler set; whether a service really
        // received it is checked through taken.
        ASSERT_EQ(engine::Platform::shares().size(), 1u);
        const engine::ShareRequest& r = engine::Platform::shares().front();
        EXPECT_EQ(r.headline, Constants::GAME_NAME());
        EXPECT_EQ(r.subject, "Amazing");
        EXPECT_EQ(r.text, Constants::RATE_US_LINK());
        EXPECT_EQ(taken.size(), row.service ? 1u : 0u);
        EXPECT_EQ(floatingText(), row.said);
        if (!row.service) {  // where the player sees it
            auto where = UiDriver::screenPointOf(kFloat);
            ASSERT_TRUE(where);
            EXPECT_TRUE(where->x > 0 && where->x < 1280 && where->y > 0 && where->y < 720)
                << where->x << ", " << where->y;
        }
    }
}

TEST_F(ShareAndOtherGames, TheTilesShowOurOtherGamesAndATapOpensTheShownGamesPage) {
    loadMenuAndTakeTheWelcomeCash();
    ASSERT_TRUE(shown(kGames + "Featured/Tile"));
    EXPECT_EQ(picture(kGames + "Featured/Tile"), "ui/gameSkyPatrol");
    const char* row[] = {"ui/gameHarbourSiege", "ui/gameDesertConvoy", "ui/gameNightRaid"};
    for (int i = 0; i < 3; ++i) {
        // For i = 1 the path ends in HotGames/Tile1, the picture must be ui/gameDesertConvoy and
        // the last opened page the one kPages holds for it.
        const std::string tile = kGames + "HotGames/Tile" + std::to_string(i);
        EXPECT_EQ(picture(tile), row[i]);
        tap(tile);
        ASSERT_FALSE(engine::Platform::openedUrls().empty());
        EXPECT_EQ(engine::Platform::openedUrls().back(), kPages.at(row[i]));
    }

    // The featured tile changes among the four every few seconds; a tap opens the page of
    // the game it shows at that moment.
    std::set<std::string> seen;
    // Twelve steps of three seconds give the tile at least 36 seconds to change; two different
    // pictures are enough, so neither the order nor a full round of the four is required.
    for (int change = 0; change < 12; ++change) {
        engine::Engine::get().run(3.f, kFrame);
        const std::string shownGame = picture(kGames + "Featured/Tile");
        // This must stop the test before kPages.at below, which would throw on a picture outside
        // the list.
        ASSERT_TRUE(kPages.count(shownGame)) << shownGame;
        seen.insert(shownGame);
        tap(kGames + "Featured/Tile");
        EXPECT_EQ(engine::Platform::openedUrls().back(), kPages.at(shownGame));
    }
    EXPECT_GE(seen.size(), 2u);
}
