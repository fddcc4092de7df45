// Parse cost of the game's JSON reader beside nlohmann-json on the same text: a document the size
// of a mission file, and one of about 1 MB.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "game/data/JsonSerializer.h"
#include "game/data/VxMap.h"

namespace {

// Draws come from 1 to 9 and health is ten times a draw, 10 to 90, so each number keeps the same
// width. With i below 9, a record's length doesn't depend on the draws, and the document size
// follows from the mission count alone.
std::string enemyModel(std::mt19937& rng, int i) {
    std::uniform_int_distribution<int> pick(1, 9);
    return "{\"prefabName\": \"Soldier_" + std::to_string(pick(rng)) + "\", \"id\": \"" +
           std::to_string(pick(rng)) + "_" + std::to_string(pick(rng)) +
           "_1\", \"damage\": " + std::to_string(pick(rng)) +
           ".5, \"health\": " + std::to_string(10 * pick(rng)) +
           ", \"speed\": 1.25, \"attackTime\": 5.0, \"hitFactor\": 1.0, \"fireRate\": 2.0," +
           " \"delayTime\": " + std::to_string(i + 1) + ".0}";
}

// The counts agree with the records: two in initialMeta and four in wavesMeta make the six of
// enemiesCount, waveGenerationCount adds up to 2 + 3 + 1 = 6 over its three waves, and
// enemiesInWave to 2 + 2 = 4. delayTime starts again at 1.0 in each array.
std::string enemyKind(std::mt19937& rng) {
    std::string text = "{\"enemiesCount\": 6, \"initialCount\": 2, \"totalWaves\": 3,\n";
    text += "      \"initialMeta\": [";
    for (int i = 0; i < 2; ++i) text += (i ? ", " : "") + enemyModel(rng, i);
    text += "],\n      \"wavesMeta\": [";
    for (int i = 0; i < 4; ++i) text += (i ? ",\n        " : "") + enemyModel(rng, i);
    text += "],\n      \"waveGenerationCount\": [{\"count\": 2}, {\"count\": 3}, {\"count\": 1}],";
    text += " \"enemiesInWave\": [{\"count\": 2}, {\"count\": 2}]}";
    return text;
}

std::string stage(std::mt19937& rng, int number) {
    // The doubled backslashes put the JSON escapes \n and \" into the text itself, so both readers
    // have to decode escapes and can't just copy the string through.
    std::string text = "{\"stage\": " + std::to_string(number) +
                       ", \"stageBriefings\": \"Clear the compound and hold the gate.\\n"
                       "Watch for \\\"snipers\\\" on the roofs.\", \"totalEnemies\": 24,"
                       " \"fpsY\": 3.0, \"rotationX\": 12.5, \"stageTime\": 180.0,"
                       " \"saveMeTime\": 5.0, \"playerPosX\": -12.75, \"playerPosY\": 0.5,"
                       " \"playerPosZ\": 44.0, \"bonus\": 150, \"bonusCoins\": 2,"
                       " \"buyPrice\": 10, \"saveMeCost\": 2, \"PlayerMeta\": {\"index\": 1},\n"
                       "    \"Bonus\": {\"gold\": 2, \"cash\": 120, \"xp\": 30},"
                       " \"LevelFailedStrings\": [{\"failedText\": \"Try again\"},"
                       " {\"failedText\": \"So close!\"}],\n";
    text +=
        "    \"Tasks\": [{\"type\": 1, \"count\": 20, \"name\": \"Kills\", \"objectives\":"
        " \"Kill 20 enemies\"}, {\"type\": 2, \"count\": 5, \"name\": \"Head shots\","
        " \"objectives\": \"Make 5 head shots\"}, {\"type\": 3, \"count\": 120, \"name\":"
        " \"Time\", \"objectives\": \"Finish in 2 minutes\"}],\n";
    text += "    \"levelOrganiserMeta\": {\"shouldReadMeta\": \"true\", \"totalEnemies\": 24,\n";
    // Each kind is appended in its own statement, which fixes the order in which the three take
    // their draws from the shared generator.
    text += "      \"soldierEnemies\": " + enemyKind(rng) + ",\n";
    text += "      \"tankEnemies\": " + enemyKind(rng) + ",\n";
    text += "      \"heliEnemies\": " + enemyKind(rng) + "}}";
    return text;
}

// Missions of eight stages each, shaped like the game's mission file.
std::string missionFile(int missions) {
    // The generator is seeded afresh in each call, so one mission count gives the same text each
    // time within a build, and a longer file begins with the same missions as a shorter one.
    std::mt19937 rng(7);
    std::string text = "{\n";
    for (int m = 1; m <= missions; ++m) {
        text +=
            "\"Mission" + std::to_string(m) + "\": {\"MissionBriefings\": \"Mission " +
            std::to_string(m) +
            "\", \"MissionBonusPoints\": 500, \"isTimeDependent\": 0,"
            " \"totalEnemies\": 200, \"missionMode\": 1, \"fpsY\": 3.0,"
            " \"timeForWaveGeneration\": 60.0, \"timeDecreasingFactor\": 10.0,\n  \"Stages\": [";
        for (int s = 1; s <= 8; ++s) text += (s > 1 ? ",\n  " : "") + stage(rng, s);
        // The comma after the last mission is valid JSON because the Ads entry follows it.
        text += "]},\n";
    }
    text += "\"Ads\": {\"MainMenu\": -1, \"LevelSelection\": 1, \"LevelClear\": 1, \"Home\": 0},\n";
    text += "\"Version\": 3}\n";
    return text;
}

// Built on the first call and kept, so both readers get the very same string. In the benchmarks
// that pass it as an argument, that happens before the timed loop starts.
const std::string& missionText() {
    static const std::string text = missionFile(5);
    return text;
}

const std::string& megabyteText() {
    static const std::string text = [] {
        // Doubles through 1, 2, 4, 8 missions until the text reaches 1,048,576 bytes, so the size
        // can end anywhere from there to about twice as much. The final call rebuilds the text
        // that passed the test.
        int missions = 1;
        while (missionFile(missions).size() < (1u << 20)) missions *= 2;
        return missionFile(missions);
    }();
    return text;
}

void parseGame(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(Utils::JsonSerializer::Decode(text));
    // Total bytes over all iterations, which the library divides by the elapsed time to report
    // throughput. The counter below is the plain size of one document.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void parseNlohmann(benchmark::State& state, const std::string& text) {
    // parse throws on malformed input by default, so the generators above must produce strictly
    // valid JSON. The returned value is destroyed within the iteration, and freeing it is timed
    // too.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_MissionFile_Game(benchmark::State& s) {
    parseGame(s, missionText());
}
void BM_MissionFile_Nlohmann(benchmark::State& s) {
    parseNlohmann(s, missionText());
}
void BM_Megabyte_Game(benchmark::State& s) {
    parseGame(s, megabyteText());
}
void BM_Megabyte_Nlohmann(benchmark::State& s) {
    parseNlohmann(s, megabyteText());
}

// What start-up pays: the parse plus the document map over it.
void BM_MissionFile_GameWithMap(benchmark::State& state) {
    for (auto _ : state) {
        // Decodes the same text as BM_MissionFile_Game, so the gap between the two results is the
        // cost of the map, including its destruction at the end of each iteration.
        VxMap map(Utils::JsonSerializer::Decode(missionText()).table());
        benchmark::DoNotOptimize(map.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * missionText().size()));
}

}  // namespace

BENCHMARK(BM_MissionFile_Game);
BENCHMARK(BM_MissionFile_Nlohmann);
BENCHMARK(BM_MissionFile_GameWithMap);
BENCHMARK(BM_Megabyte_Game);
BENCHMARK(BM_Megabyte_Nlohmann);

BENCHMARK_MAIN();
