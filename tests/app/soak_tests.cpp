// A short soak: minutes of headless autoplay from the splash hold their memory. The hour-long
// run is bench/soak (soak_bench).
#include <gtest/gtest.h>

#include "bench/soak/SoakRun.h"
#include "tests/support/EngineTestSupport.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer holds freed memory back: RSS says nothing
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, MinutesOfHeadlessAutoplayHoldTheirMemory) {
    engine::test::ScratchDir data;
    soak::Result r = soak::play(kSanitized ? 2 : 6, data.path());
    EXPECT_GE(r.stageLoads, 1) << "the bot never reached a stage";
    if (kSanitized) return;
    for (size_t i = 0; i < r.mbByMinute.size(); ++i)
        RecordProperty("minute" + std::to_string(i + 1) + "_MB", std::to_string(r.mbByMinute[i]));
    EXPECT_LT(r.growthMb(), 5.0) << "first minute " << r.mbByMinute.front() << " MB, end "
                                 << r.mbByMinute.back() << " MB";
}

}  // namespace
