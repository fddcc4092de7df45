#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The long-lived scheduler of the game's local notifications: its own two reminders and the
// daily systems' "your reward is ready" notices. Reached through
// GameController.customNotificationManager.
class CustomNotificationManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;
    static constexpr const char* kRepeatingScheduledKey = "Notification1";

    static void bind(engine::ClassInfo<CustomNotificationManager>& c);

    // One-shot: once after `delay` seconds; repeating: first after `delay`, then every `delay`.
    void setNotificationWithId(int id, int delay, std::string title, std::string desc,
                               bool isRepeating);

protected:
    void awake() override;
    void start() override;

private:
    bool primary_ = false;
};
