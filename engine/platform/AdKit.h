#pragma once
#include <array>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdTypes.h"

namespace engine {

// Our stand-in for one ad network's kit. Nothing is fetched: a load finds an ad when the kit's
// fill for that kind is on (the default), a show plays it and reports how it ended. By default
// a shown interstitial or video finishes after a short real-time wait (the desktop app); tests
// script fills and outcomes, including a video that ends inside the show call.
// Results and events arrive on the main thread, in the frame's AfterUpdate phase.
class AdKit {
public:
    using ResultFn = std::function<void(AdResult)>;

    static constexpr float kDefaultVideoSeconds = 1.5f;
    static constexpr float kDefaultInterstitialSeconds = 0.5f;

    explicit AdKit(int network) : network_(network) {}
    int network() const { return network_; }

    void initialize(const std::string& appId, bool testMode = false);
    bool isInitialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    bool testMode() const { return testMode_; }

    // Scripting: whether a load finds an ad of this kind.
    void setFill(AdKind kind, bool fill) { slot(kind).fill = fill; }
    bool fill(AdKind kind) const { return slot(kind).fill; }
    // With automatic caching a shown ad is loaded again at once, and initialising loads one
    // of each kind.
    void setAutoCache(bool on) { autoCache_ = on; }
    bool autoCache() const { return autoCache_; }
    // The outcome of the next show of `kind`: after `delaySeconds` of real time, 0 = inside
    // the show call. Queued outcomes are used in order; without one a show finishes after the
    // kit's default wait.
    void scriptResult(AdKind kind, AdResult result, float delaySeconds);
    void setShowSeconds(AdKind kind, float seconds) { slot(kind).showSeconds = seconds; }
    void setRewardAmount(int amount) { rewardAmount_ = amount; }
    int rewardAmount() const { return rewardAmount_; }

    // Loads an ad of `kind` (for `unit`, recorded); raises loaded() or failedToLoad().
    void load(AdKind kind, const std::string& unit = {});
    bool isLoaded(AdKind kind) const { return slot(kind).loaded; }
    const std::string& unit(AdKind kind) const { return slot(kind).unit; }
    // Shows the loaded ad; false (and nothing happens) when none is loaded or one is showing.
    // `onResult` is called once when it ends; finished() is raised as well.
    bool show(AdKind kind, ResultFn onResult = {});
    bool isShowing() const { return showing_; }

    void showBanner();
    void hideBanner();
    bool bannerVisible() const { return bannerVisible_; }

    int loadCount(AdKind kind) const { return slot(kind).loads; }
    int showCount(AdKind kind) const { return slot(kind).shows; }

    Event<AdKind>& loaded() { return loaded_; }
    Event<AdKind>& failedToLoad() { return failedToLoad_; }
    Event<AdKind>& opened() { return opened_; }
    Event<AdKind, AdResult>& finished() { return finished_; }
    Event<AdKind>& closed() { return closed_; }

    // Delivers the outcome of a show whose real-time wait is over; the platform's hook calls it.
    void deliverDue(double now);

private:
    struct Scripted {
        AdResult result;
        float delay;
    };
    struct Slot {
        bool fill = true;
        bool loaded = false;
        int loads = 0;
        int shows = 0;
        float showSeconds = kDefaultVideoSeconds;
        std::string unit;
        std::deque<Scripted> script;
    };
    struct Pending {
        AdKind kind;
        AdResult result;
        double due;
        ResultFn onResult;
    };

    Slot& slot(AdKind kind) { return slots_[int(kind)]; }
    const Slot& slot(AdKind kind) const { return slots_[int(kind)]; }
    void finish(Pending p);
    std::string tag() const;

    int network_;
    bool initialized_ = false;
    bool testMode_ = false;
    bool autoCache_ = false;
    bool showing_ = false;
    bool bannerVisible_ = false;
    int rewardAmount_ = 1;
    std::string appId_;
    std::array<Slot, 3> slots_{};
    std::deque<Pending> pending_;
    Event<AdKind> loaded_, failedToLoad_, opened_, closed_;
    Event<AdKind, AdResult> finished_;
};

}  // namespace engine
