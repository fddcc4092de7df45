// An hour of game time of headless autoplay from the splash: resident memory after the first
// minute, the most it rose above that later, and at the end. SOAK_MINUTES shortens the run.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>

#include "bench/soak/SoakRun.h"

namespace {

void BM_SoakHeadlessAutoplay(benchmark::State& state) {
    const char* env = std::getenv("SOAK_MINUTES");
    const int minutes = env ? std::max(2, std::atoi(env)) : 60;
    const auto data =
        std::filesystem::temp_directory_path() / ("soak-" + std::to_string(::getpid()));
    for (auto _ : state) {
        soak::Result r = soak::play(minutes, data, [](int minute, double mb) {
            struct mallinfo2 m = mallinfo2();
            std::fprintf(stderr,
                         "minute %d: resident %.1f MB, heap in use %.1f MB, %zu objects, %s\n",
                         minute, mb, double(m.uordblks) / (1024.0 * 1024.0),
                         engine::Engine::get().objectCount(),
                         engine::SceneManager::getActiveScene()->name().c_str());
        });
        state.counters["minutes"] = minutes;
        state.counters["first_minute_MB"] = r.mbByMinute.front();
        state.counters["end_MB"] = r.mbByMinute.back();
        state.counters["growth_MB"] = r.growthMb();
        state.counters["stage_loads"] = r.stageLoads;
        if (r.growthMb() > 5)
            state.SkipWithError("memory rose more than 5 MB over the first minute's");
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_SoakHeadlessAutoplay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
