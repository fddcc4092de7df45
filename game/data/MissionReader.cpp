/*
 * Decodes the mission text into a tree, builds Mission objects from its numbered keys and answers
 * lookups by list position. ReadFromResources and Validate both go through readMissions, so a text
 * is checked by the code that loads it; Validate fills a scratch list instead of missionsList. Ad
 * settings are read after the missions, so a malformed mission keeps them from being reached.
 */
#include "game/data/MissionReader.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/JsonSerializer.h"
#include "game/data/MissionFields.h"

void MissionReader::ReadFromResources(std::string_view t, std::string_view source) {
    Utils::JsonValue root = Utils::JsonSerializer::Decode(t);
    if (!root.table()) {
        // Without this the only trace is a count of 0 at info level.
        engine::Log::error("MissionReader :: ReadFromResources : " + std::string(source) +
                           " does not decode as a JSON object (" + std::to_string(t.size()) +
                           " bytes); no missions read");
    }
    // Replaced on each read, whereas missionsList keeps growing.
    allMissions = std::make_shared<VxMap>(root.table());
    engine::Log::info(":: Missions count " + std::to_string(allMissions->count()));
    // Missions from an earlier read may already be listed; the difference gives the number added
    // by this one.
    std::size_t before = missionsList.size();
    try {
        readMissions(*allMissions, missionsList);
        readAds();
    } catch (const MissionFileError& e) {
        // The read order and the stop are kept, but a partial read must not pass unnoticed.
        engine::Log::error("MissionReader :: ReadFromResources : " + std::string(e.what()) +
                           " (read stopped after " + std::to_string(missionsList.size() - before) +
                           " missions; later missions and the ad settings are not read)");
        throw;
    }
}

std::string MissionReader::Validate(std::string_view t) {
    Utils::JsonValue root = Utils::JsonSerializer::Decode(t);
    if (!root.table()) return "not a JSON object";
    VxMap missions(root.table());
    std::vector<std::shared_ptr<Mission>> scratch;
    try {
        readMissions(missions, scratch);
    } catch (const MissionFileError& e) {
        return e.what();
    }
    return scratch.empty() ? "no missions" : "";
}

void MissionReader::readMissions(const VxMap& root, std::vector<std::shared_ptr<Mission>>& out) {
    // The count includes keys that are not missions, such as "Ads", so the last numbers tried may
    // find nothing.
    int keys = root.count();
    for (int i = 1; i <= keys; ++i) {
        engine::Log::info(":: Mission No:  " + std::to_string(i - 1));
        std::string key = "Mission" + std::to_string(i);
        std::shared_ptr<VxMap> mission = root[key];
        // A missing number takes no slot in the list: with Mission1, Mission3 and Ads there are 3
        // keys, so Mission3 is read but lands second, and getMissionWithIndex(2) returns it.
        if (!mission) continue;
        // The Mission is built before push_back runs, so one that throws never enters the list;
        // inside() adds its key to the error path.
        MissionFields::inside(key, [&] { out.push_back(std::make_shared<Mission>(mission)); });
    }
    warnUnread(root, keys);
}

// Numbers are looked up from 1 to the count of root keys, so a gap leaves later missions out.
void MissionReader::warnUnread(const VxMap& root, int keys) {
    for (const std::string& key : root.GetAllKeysN()) {
        if (key.size() <= 7 || key.compare(0, 7, "Mission") != 0) continue;
        std::string digits = key.substr(7);
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // The length test comes first because stoi would throw on a number too big for int.
        // Rebuilding the key catches leading zeros: "Mission01" parses to 1 but differs from
        // "Mission1", so it is reported.
        bool looked = digits.size() < 10 && std::stoi(digits) <= keys &&
                      key == "Mission" + std::to_string(std::stoi(digits)) && std::stoi(digits) > 0;
        if (!looked) {
            engine::Log::warning("MissionReader :: ReadFromResources : " + key +
                                 " is not read (mission numbers must run from 1 with no gap)");
        }
    }
}

void MissionReader::readAds() {
    std::shared_ptr<VxMap> ads = (*allMissions)["Ads"];
    // Without "Ads" the parser keeps whatever an earlier read gave it.
    if (!ads) return;
    engine::Log::info(" Ads MAp " + std::to_string(ads->GetIntValueForKey("Home", -1)));
    adsParser.SetInitials(ads);
}

std::shared_ptr<Mission> MissionReader::getMissionWithIndex(int missionNumb) const {
    if (missionNumb < 1 || missionNumb > static_cast<int>(missionsList.size())) return nullptr;
    return missionsList[missionNumb - 1];
}

std::shared_ptr<Stage> MissionReader::getStageWithMissionandStageId(int mID, int sId) const {
    std::shared_ptr<Mission> mission = getMissionWithIndex(mID);
    if (!mission || sId < 1 || sId > static_cast<int>(mission->stages.size())) return nullptr;
    return mission->stages[sId - 1];
}
