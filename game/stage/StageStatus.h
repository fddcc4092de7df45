#pragma once
#include <string>

// What a kill report counts toward; the numbers are the report types the stage's tallies keep.
enum class KillKind {
    Soldier = 0,
    Tank = 1,
    Vehicle = 2,
    Animal = 3,
    Special = 5,
    AnimalByPlayer = 10,
    AnimalByAnimal = 11,
};

// What the stage's actors (enemies, the player's controls, the weapons) ask of the running
// stage. GameSceneController implements it; they reach it through `runningStage()`, so none of
// them needs the controller's header.
class StageStatus {
public:
    virtual ~StageStatus() = default;

    // The briefing was tapped (never cleared again).
    virtual bool started() const = 0;
    // The enemies were alerted: a shot, a blast or a spotted player.
    virtual bool alerted() const = 0;
    // Lost, or waiting in the continue window.
    virtual bool over() const = 0;
    // Every location cleared.
    virtual bool completed() const = 0;
    // Started and neither lost nor won.
    bool inPlay() const { return started() && !over() && !completed(); }
    bool ended() const { return over() || completed(); }

    // Alerts the enemies, once.
    virtual void alert() = 0;
    // Counts the enemies as alerted without the alarm's sounds (an alert zone that goes unwalked).
    virtual void markAlerted() = 0;
    // A kill report; `detail` is 1 for a head shot, the body id for animals.
    virtual void countKill(KillKind kind, int detail) = 0;
    // The player takes `amount` damage (armour first).
    virtual void hurtPlayer(float amount) = 0;
    // The player has arrived at the end of his ride to a location's start.
    virtual void playerArrived() = 0;
    // The flock stage's danger alert: an animal is pointed at, or safe again.
    virtual void animalPointed() = 0;
    virtual void animalSafe() = 0;
    // The badge for a hit on `part` ("head", ...).
    virtual void showShotBadge(const std::string& part) = 0;
};

// The stage being played, or null outside the gameplay scene.
StageStatus* runningStage();
