#pragma once

namespace engine {

// What an ad kit offers.
enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2 };

// How a shown interstitial or video ended.
enum class AdResult { Finished = 0, Skipped = 1, Failed = 2 };

const char* adKindName(AdKind kind);
const char* adResultName(AdResult result);

}  // namespace engine
