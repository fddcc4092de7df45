#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/checks/ContentReport.h"

class LevelOrganiser;
struct EnemyLevelMeta;
struct SingleLocationWaveMeta;

// The checks of one stage's level organiser as the scene file sets it (before it wakes): its
// settings, every location's kinds, waves, spawn slots, start point and paths, and the counts
// that must agree for the stage to be won at all.
class OrganiserCheck {
public:
    // A kind's template path for a model id; empty when the id names none.
    using TemplatePath = std::function<std::optional<std::string>(std::string_view)>;

    // `gunCount` is the size of the gun catalogue (loadout ids must lie below it).
    static void check(const LevelOrganiser& organiser, const std::string& where, int gunCount,
                      ContentReport& report);

private:
    static void checkSettings(const LevelOrganiser& o, const std::string& where, int gunCount,
                              ContentReport& r);
    static void checkLocation(const LevelOrganiser& o, const SingleLocationWaveMeta& loc,
                              const std::string& where, ContentReport& r);
    static void checkAnimals(const LevelOrganiser& o, const SingleLocationWaveMeta& loc,
                             const std::string& where, ContentReport& r);
    static void checkPlayerPlaces(const SingleLocationWaveMeta& loc, const std::string& where,
                                  ContentReport& r);
    static void checkCutScene(const LevelOrganiser& o, const std::string& where, ContentReport& r);
    static void checkKind(const EnemyLevelMeta& k, bool perWave, const TemplatePath& path,
                          const std::string& where, ContentReport& r);
    static void checkWaveTable(const EnemyLevelMeta& k, const std::string& where, ContentReport& r);
};
