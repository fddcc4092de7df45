#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "game/data/AdsParser.h"
#include "game/data/Mission.h"
#include "game/data/Singleton.h"
#include "game/data/VxMap.h"

// Reads the mission file into missions, stages and the ad settings, and answers the 1-based
// lookups. Made on demand: Singleton<MissionReader>::Instance().
class MissionReader : public Singleton<MissionReader> {
public:
    std::shared_ptr<VxMap> allMissions;
    std::vector<std::shared_ptr<Mission>> missionsList;
    AdsParser adsParser;

    static void bind(engine::ClassInfo<MissionReader>&) {}

    // Reads "Mission1", "Mission2", ... (numbers up to the count of root keys) and "Ads".
    // Missions are appended, never replaced. A malformed entry stops the read: the missions
    // read before it stay, the rest and the ad settings are skipped, the error is logged and
    // thrown as MissionFileError. Text that is no JSON object at all is logged as an error
    // naming `source` (where the text came from) and reads as no missions.
    void ReadFromResources(std::string_view t, std::string_view source = "the mission file");

    // Null outside 1..count.
    std::shared_ptr<Mission> getMissionWithIndex(int missionNumb) const;
    std::shared_ptr<Stage> getStageWithMissionandStageId(int mID, int sId) const;

    // Whether the text would read whole, with at least one mission: "" when it would, else
    // the reason. Nothing is kept.
    static std::string Validate(std::string_view t);

private:
    static void readMissions(const VxMap& root, std::vector<std::shared_ptr<Mission>>& out);
    static void warnUnread(const VxMap& root, int keys);
    void readAds();
};
