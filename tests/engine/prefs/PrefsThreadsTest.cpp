// Calls are serialised, and the log lines the store writes reach listeners outside its lock.
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "PrefsFixture.h"

namespace engine::test {
namespace {

class PrefsThreads : public PrefsFixture {};

TEST_F(PrefsThreads, CallsFromSeveralThreadsAllLand) {
    ASSERT_TRUE(Prefs::open(storeFile()));
    Prefs::resetStats();
    constexpr int threads = 4, perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                Prefs::setInt(key, i);
                Prefs::getInt(key);
            }
        });
    }
    for (auto& w : workers) w.join();
    int wrong = 0;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i) {
            wrong += Prefs::getInt("t" + std::to_string(t) + "_" + std::to_string(i), -1) != i;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Prefs::stats(), (Prefs::Stats{2 * threads * perThread, threads * perThread}));
    EXPECT_EQ(log.count(LogType::Error), 0);
}

// A console that records errors into the preferences must not deadlock the store.
TEST_F(PrefsThreads, LogListenerMayUseThePreferences) {
    Prefs::openInMemory();
    const int id = Log::addListener([](const LogEntry& e) {
        if (e.type == LogType::Error) Prefs::setInt("errors", Prefs::getInt("errors") + 1);
    });
    EXPECT_FALSE(Prefs::setFloat("f", std::nanf("")));
    Log::removeListener(id);
    EXPECT_EQ(Prefs::getInt("errors"), 1);
}

}  // namespace
}  // namespace engine::test
