// Local notifications of every run and of the first run, the share button, and the
// cross-promotion tiles.
#include <set>
#include <string>

#include "ServicesTestKit.h"
#include "engine/core/RefField.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/Image.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/services/CustomNotificationManager.h"
#include "game/services/GamePromoItem.h"
#include "game/services/PromotionalSplashScreenController.h"
#include "game/services/PromotionalSplashUIController.h"
#include "game/services/Share.h"

using engine::GameObject;
using engine::LocalNotifications;

namespace {

// Entries and tiles are built on separate objects and meet through GameController's
// promotionalSplashes. A test that wants filled tiles therefore calls holder() before panel() and
// then runs a few frames.
class ServicesMiscTest : public servicestest::ServicesTest {
protected:
    // A panel with `featured` featured tiles and `hot` row tiles, made in code.
    PromotionalSplashUIController* panel(int featured, int hot) {
        auto* root = GameObject::create("Promo");
        auto* splash = GameObject::create("Splash");
        auto* games = GameObject::create("Games");
        splash->transform()->setParent(root->transform());
        games->transform()->setParent(root->transform());
        for (int i = 0; i < featured + hot; ++i) {
            auto* tile = GameObject::create("Tile");
            // The first `featured` tiles go under Splash, the rest under Games: panel(1, 2) puts
            // tile 0 under Splash and tiles 1 and 2 under Games.
            tile->transform()->setParent(i < featured ? splash->transform() : games->transform());
            tile->addComponent<GamePromoItem>()->iconImage = tile->addComponent<engine::Image>();
        }
        // The controller joins a sleeping object, so that it wakes with both roots set. Added to
        // an active one, it could look for its tiles while the roots are still empty.
        root->setActive(false);
        auto* p = root->addComponent<PromotionalSplashUIController>();
        p->splashPromoRoot = splash;
        p->gamesPromoRoot = games;
        root->setActive(true);
        return p;
    }
    PromotionalSplashScreenController* holder(int featured, int hot) {
        auto* h = make<PromotionalSplashScreenController>("Holder");
        for (int i = 0; i < featured; ++i)
            h->featuredGamesList.push_back({"F" + std::to_string(i), "link://f" + std::to_string(i),
                                            "icon/f" + std::to_string(i)});
        for (int i = 0; i < hot; ++i)
            h->hotGamesList.push_back({"H" + std::to_string(i), "link://h" + std::to_string(i),
                                       "icon/h" + std::to_string(i)});
        return h;
    }
};

TEST_F(ServicesMiscTest, EveryStartSchedulesTheThreeHourReminderTheFirstAlsoTheRepeatingOne) {
    make<CustomNotificationManager>("Notifications");
    run(0.1f);
    auto* quarter = LocalNotifications::find(Constants::QUARTER_NOTIFICATION_ID);
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(quarter->delaySeconds, 10800);
    EXPECT_EQ(quarter->title, "Champ!!!");
    EXPECT_EQ(quarter->text, "Are you scared to defend country assets.??");
    EXPECT_FALSE(quarter->repeating());
    EXPECT_TRUE(quarter->exact && quarter->allowWhileIdle);
    auto* always = LocalNotifications::find(Constants::ALLTIME_NOTIFICATION_ID);
    ASSERT_NE(always, nullptr);
    EXPECT_EQ(always->repeatSeconds, 43200);
    EXPECT_EQ(always->title, Constants::GAME_NAME());
    EXPECT_EQ(always->text, "Get ready for exciting surprise");
    // This preference marks that the first run has happened. It outlives the engine reset below,
    // which is why the second run leaves the repeating notification out.
    EXPECT_EQ(engine::Prefs::getInt("Notification1", 0), 1);
    EXPECT_EQ(GameController::Instance()->customNotificationManager.get()->gameObject()->name(),
              "Notifications");

    engine::Engine::reset();  // the next run, same preferences
    make<CustomNotificationManager>("Notifications");
    run(0.1f);
    // A history of one shows that the reset emptied it and that the second run scheduled the 3 h
    // reminder alone. A lookup by id could not show that nothing else was added.
    ASSERT_EQ(LocalNotifications::history().size(), 1u);
    EXPECT_EQ(LocalNotifications::history()[0].id, Constants::QUARTER_NOTIFICATION_ID);
}

TEST_F(ServicesMiscTest, DailyNoticesGoThroughTheManagerWithTheirColourAndSound) {
    auto* n = make<CustomNotificationManager>("Notifications");
    n->setNotificationWithId(Constants::DAILY_BONUS_NOTIFICATION_ID, 86400, "Daily Bonus",
                             "Daily Bonus is Ready", false);
    auto* d = LocalNotifications::find(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->delaySeconds, 86400);
    EXPECT_EQ(d->accent, (engine::Color{1.f, 68 / 255.f, 68 / 255.f, 1.f}));
    EXPECT_TRUE(d->sound && d->vibrate && d->lights);
    EXPECT_TRUE(d->largeIcon.empty());
    auto* dup = GameObject::create("Again");
    // The second manager's object is gone as soon as the component is added, so `dup` must not be
    // used afterwards; the Ref reads as empty instead. The first manager stays the registered one.
    engine::Ref<GameObject> dupRef(dup);
    dup->addComponent<CustomNotificationManager>();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(GameController::Instance()->customNotificationManager.get(), n);
}

TEST_F(ServicesMiscTest, SharePassesTheNameSubjectAndStorePage) {
    auto* s = make<Share>("Share");
    run(0.05f);
    EXPECT_EQ(s->content, Constants::RATE_US_LINK());
    s->CallToShare();
    ASSERT_EQ(engine::Platform::shares().size(), 1u);
    const auto& r = engine::Platform::shares()[0];
    EXPECT_EQ(r.headline, Constants::GAME_NAME());
    EXPECT_EQ(r.subject, "Amazing");
    EXPECT_EQ(r.text, Constants::RATE_US_LINK());
}

TEST_F(ServicesMiscTest, TilesShowTheListsAndOpenTheirLinks) {
    // Tile i takes entry i of its list: F1 and H2 get no tile, and the second row tile shows and
    // opens H1.
    holder(2, 3);
    auto* p = panel(1, 2);
    run(0.05f);
    ASSERT_EQ(p->splashPromoItem.size(), 1u);
    ASSERT_EQ(p->gamePromoItems.size(), 2u);
    EXPECT_EQ(p->splashPromoItem[0]->iconImage->sprite(), "icon/f0");
    EXPECT_EQ(p->gamePromoItems[1]->iconImage->sprite(), "icon/h1");
    p->gamePromoItems[1]->Clicked();
    EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{"link://h1"});
}

TEST_F(ServicesMiscTest, FeaturedTileChangesEveryThreeSecondsAfterFour) {
    holder(3, 0);
    auto* p = panel(1, 0);
    std::set<std::string> seen;
    // The first change is due at 4 s, so at 3.9 s the tile still shows entry 0. The samples then
    // fall at 6.9 s, 9.9 s and so on, just before the next change, and 90 s must bring up all
    // three icons, in whatever order.
    run(3.9f);
    EXPECT_EQ(p->splashPromoItem[0]->iconImage->sprite(), "icon/f0");
    for (int i = 0; i < 30; ++i) {
        run(3.f);
        seen.insert(p->splashPromoItem[0]->iconImage->sprite());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ServicesMiscTest, AOneEntryListKeepsItsTileAndAnEmptyOneChangesNothing) {
    holder(1, 0);
    auto* p = panel(1, 0);
    run(10.f);
    EXPECT_EQ(p->splashPromoItem[0]->iconImage->sprite(), "icon/f0");
    // The list is emptied while the repeating change still runs. The next 4 s hold at least one
    // more change, which meets zero entries and has to leave the old icon.
    GameController::Instance()->promotionalSplashes->featuredGamesList.clear();
    run(4.f);
    EXPECT_EQ(p->splashPromoItem[0]->iconImage->sprite(), "icon/f0");
}

TEST_F(ServicesMiscTest, ATileWithoutAnEntryDoesNothing) {
    auto* p = panel(0, 1);  // no holder: nothing is filled in
    run(0.05f);
    p->gamePromoItems[0]->Clicked();
    EXPECT_TRUE(engine::Platform::openedUrls().empty());
}

TEST_F(ServicesMiscTest, PanelHidesWhatItIsNotToShow) {
    holder(1, 1);
    auto* p = panel(1, 1);
    // panel() has already woken the controller with showFeature at its default, so the object is
    // put to sleep and woken again for the new value to take effect.
    p->gameObject()->setActive(false);
    p->showFeature = false;
    p->gameObject()->setActive(true);
    run(0.05f);
    EXPECT_FALSE(p->splashPromoRoot->activeSelf());
    EXPECT_TRUE(p->gamesPromoRoot->activeSelf());
    EXPECT_FALSE(p->isInvoking("ChangeFeaturedImages"));
}

}  // namespace
