/*
 * Schedules the game's local notifications and offers the same call to other systems. The
 * surviving instance sets a one-shot reminder in awake and a repeating one in start, the latter
 * guarded by a stored flag.
 */
#include "game/services/CustomNotificationManager.h"

#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/Prefs.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

namespace {
// In seconds: 10800 is 3 hours.
constexpr int kQuarterDelay = 10800;
// 43200 seconds, 12 hours.
constexpr int kAllTimeDelay = 43200;
}  // namespace

void CustomNotificationManager::bind(engine::ClassInfo<CustomNotificationManager>&) {}

void CustomNotificationManager::awake() {
    // A duplicate is destroyed inside keepFirst: touch nothing of it afterwards.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    // Lets start tell the kept instance from a duplicate.
    primary_ = true;
    GameController::Instance()->customNotificationManager = this;
    setNotificationWithId(Constants::QUARTER_NOTIFICATION_ID, kQuarterDelay, "Champ!!!",
                          "Are you scared to defend country assets.??", false);
}

void CustomNotificationManager::start() {
    // The flag outlives the run, so the repeating reminder is not scheduled again at the next
    // launch.
    if (!primary_ || engine::Prefs::getInt(kRepeatingScheduledKey, 0) != 0) return;
    setNotificationWithId(Constants::ALLTIME_NOTIFICATION_ID, kAllTimeDelay, Constants::GAME_NAME(),
                          "Get ready for exciting surprise", true);
    engine::Prefs::setInt(kRepeatingScheduledKey, 1);
}

void CustomNotificationManager::setNotificationWithId(int id, int delay, std::string title,
                                                      std::string desc, bool isRepeating) {
    engine::LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.text = std::move(desc);
    n.delaySeconds = delay;
    // Zero marks a one-shot; a repeating one with delay 43200 comes back every 43200 seconds.
    n.repeatSeconds = isRepeating ? delay : 0;
    n.accent = engine::Color{1.f, 68 / 255.f, 68 / 255.f, 1.f};  // (255, 68, 68, 255)
    n.sound = n.vibrate = n.lights = true;
    // One-shots ask for exact timing, even while the device idles; repeating ones do not.
    n.exact = n.allowWhileIdle = !isRepeating;
    engine::LocalNotifications::schedule(std::move(n));
}
