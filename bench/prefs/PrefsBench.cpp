// Preference writes and reads per second on a real file store (WAL, synchronous=NORMAL), the
// way the game uses it: one committed write per kill or purchase.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder for one benchmark run, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        // mkdtemp writes the generated name over the six X's in place, so it needs a mutable
        // buffer, and the path is stored only after it succeeds.
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        engine::Prefs::open(folder_ / "prefs.sqlite");
    }
    // The store is closed before its folder goes, so no database file is still open. The
    // error_code overload reports a failed removal without throwing out of the destructor.
    ~BenchStore() {
        engine::Prefs::close();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

private:
    fs::path folder_;
};

// The library may call this several times with growing iteration counts. Each call opens an empty
// store, so every key is new to it. Building the key string is part of the measured time.
void SetIntDistinctKeys(benchmark::State& state) {
    BenchStore store;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Prefs::setInt("key_" + std::to_string(i), i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetIntDistinctKeys);

void SetIntSameKey(benchmark::State& state) {
    BenchStore store;
    int i = 0;
    // The value rises with each write, so it always differs from the one stored before.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::setInt("cash", ++i));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetIntSameKey);

// Unlike SetIntSameKey, this writes an identical value each time.
void SetStringSameKey(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Prefs::setString("unlockedMissions", "3_5"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetStringSameKey);

// Reads from a store of RANGE(0) keys, cycling through them.
void GetIntPresent(benchmark::State& state) {
    BenchStore store;
    const int keys = static_cast<int>(state.range(0));
    // The store is filled before the timed loop, so only reads are measured.
    for (int i = 0; i < keys; ++i) engine::Prefs::setInt("key_" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Prefs::getInt("key_" + std::to_string(i), -1));
        // Wraps after the last key: with 100 keys, 99 is followed by 0. Each read therefore asks
        // for a key that was written, and keys must not be zero.
        i = (i + 1) % keys;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetIntPresent)->Arg(100)->Arg(10000);

void GetIntMissing(benchmark::State& state) {
    BenchStore store;
    // Nothing writes this key to the fresh store, so each read takes the not-found path.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::getInt("missing", 7));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetIntMissing);

void GetString(benchmark::State& state) {
    BenchStore store;
    engine::Prefs::setString("Language", "English");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::getString("Language"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetString);

void HasKey(benchmark::State& state) {
    BenchStore store;
    engine::Prefs::setInt("GunUnlocked3", 1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::hasKey("GunUnlocked3"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HasKey);

}  // namespace

BENCHMARK_MAIN();
