/*
 * Copies ad settings from a parsed map into the fields through a table of key and member pointer;
 * a null map is logged and changes nothing.
 */
#include "game/data/AdsParser.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/VxMap.h"

void AdsParser::SetInitials(const std::shared_ptr<VxMap>& ads) {
    if (!ads) {
        engine::Log::info("ads :: constructor : ads map is null");
        return;
    }
    const std::pair<const char*, int AdsParser::*> fields[] = {
        {"MainMenu", &AdsParser::MainMenu},
        {"LevelSelection", &AdsParser::LevelSelection},
        {"MissionSelection", &AdsParser::MissionSelection},
        {"StoreSelection", &AdsParser::StoreSelection},
        {"LoadingGamePlay", &AdsParser::LoadingGamePlay},
        {"Pause", &AdsParser::Pause},
        {"GameOver", &AdsParser::GameOver},
        {"LevelClear", &AdsParser::LevelClear},
        {"Replay", &AdsParser::Replay},
        {"Next", &AdsParser::Next},
        {"Exit", &AdsParser::Exit},
        {"Home", &AdsParser::Home},
    };
    for (const auto& [key, field] : fields) {
        // The presence check preserves defaults: without it a missing "GameOver" would turn from 1
        // into the -1 fallback.
        if (ads->ContainsProperty(key)) this->*field = ads->GetIntValueForKey(key, -1);
    }
}
