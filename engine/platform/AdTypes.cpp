/*
 * Turns the ad enums into fixed lowercase words, used in the kit's log lines.
 */
#include "engine/platform/AdTypes.h"

namespace engine {

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value cast from outside the enumerators, since each named kind returns
    // above.
    return "?";
}

const char* adResultName(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            return "finished";
        case AdResult::Skipped:
            return "skipped";
        case AdResult::Failed:
            return "failed";
    }
    return "?";
}

}  // namespace engine
