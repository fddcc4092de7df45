#pragma once

class MissionLocationTask;
class SingleLocationTask;

// Reading the per-location kill records. A vehicle's kill report does not say which kind of
// vehicle died (every vehicle reports as a helicopter), so tanks, helicopters and armoured
// cars count as one pool: a location's vehicle targets are met by its vehicle kills together.
class KillTally {
public:
    KillTally() = delete;

    static constexpr int kSoldier = 0, kTank = 1, kHelicopter = 2, kArmouredCar = 3;

    static int count(const SingleLocationTask& task, int kind);
    // Tanks, helicopters and armoured cars together.
    static int vehicles(const SingleLocationTask& task);
    // The four kind counts and the prize animals together: what the HUD's bar counts.
    static int kills(const SingleLocationTask& task);
    static bool isCleared(const SingleLocationTask& progress, const SingleLocationTask& target);
    // The progress record's current location against the same location of the targets;
    // false when either has no such location.
    static bool currentLocationCleared(MissionLocationTask& progress, MissionLocationTask& targets);
    // Every location of the targets, each against the same one of the progress record.
    static bool allCleared(MissionLocationTask& progress, MissionLocationTask& targets);
};
