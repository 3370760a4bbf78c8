/*
 * Drives the ads manager against a recorder that plays both the video service and the ad network.
 * Each request appends a short phrase to one shared string, so a test can compare the exact order
 * of requests across the two. The recorder is installed before the scene creates the manager, so
 * start-up requests are already logged when a test body begins, and tests that don't want them
 * read the log once first. Loading, closing and video results happen only when a test invokes the
 * callback itself.
 */
#include "overlay/ads_manager.h"

#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

/// Both ad services, writing down what they are asked.
struct Recorder : VideoAdService, AdNetwork {
    template <class Kind>
    struct Ad : Kind {
        // A plain reference back to the recorder, which owns the interstitials; a shared pointer
        // here would form a cycle.
        Ad(Recorder& recorder, std::string name) : Services(recorder), Name(std::move(name)) {}
        void Note(const std::string& what) { Services.Calls += what + " " + Name + "; "; }
        void Register(SceneObject&) override {}
        void Load() override { Note("load"); }
        void Dispose() override { Note("dispose"); }
        Recorder& Services;
        std::string Name;
    };
    struct Interstitial : Ad<InterstitialAd> {
        using Ad::Ad;
        void Show() override { Note("show"); }
    };
    struct Banner : Ad<BannerAd> {
        using Ad::Ad;
        void Show(AdPosition position) override { Note(position == AdPosition::Top ? "top" : "bottom"); }
        void ShowAt(float x, float y) override { Note(ToText(x) + "," + ToText(y)); }
    };

    void Initialize(std::string_view) override { Calls += "videos; "; }
    void Initialize() override { Calls += "network; "; }
    bool IsReady(std::string_view) const override { return VideoReady; }
    void Show(std::string_view placement, std::function<void(AdResult)> onResult) override {
        Calls += "video(" + std::string(placement) + "); ";
        OnResult = std::move(onResult);
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view) override {
        // The size is read before the new element goes in, so an ad's logged name equals its
        // index: the first is 0.
        return Interstitials.emplace_back(
            std::make_shared<Interstitial>(*this, std::to_string(Interstitials.size())));
    }
    std::shared_ptr<BannerAd> CreateBanner(std::string_view, int) override {
        return std::make_shared<Banner>(*this, "banner");
    }

    std::string Calls;
    bool VideoReady = false;
    std::function<void(AdResult)> OnResult;
    std::vector<std::shared_ptr<Interstitial>> Interstitials;
};

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        Services::Current().VideoAds = services;
        Services::Current().Network = services;
        LoadScene("First", AddManager);
        RunFrames();
    }
    ~AdsTest() override { Restart(); }

    static void AddManager() { SceneObject::Create("Ads").Add<AdsManager>(); }
    static AdsManager& Ads() { return *AdsManager::Instance(); }
    // Reading also empties the log, so each expectation covers only what was asked since the
    // previous read.
    std::string Calls() { return std::exchange(services->Calls, {}); }

    std::shared_ptr<Recorder> services = std::make_shared<Recorder>();
};

TEST_F(AdsTest, OneManagerStartsTheServicesOnceForTheWholeRun) {
    const AdsManager* first = &Ads();
    LoadScene("Second", AddManager);
    RunFrames(2);
    EXPECT_EQ(&Ads(), first);
    EXPECT_EQ(SceneObject::All().size(), 1u);
    EXPECT_EQ(Calls(), "videos; network; load 0; ");
}

TEST_F(AdsTest, AnInterstitialIsShownOnceAndClosingItLeavesTheNextAlone) {
    Calls();
    services->Interstitials[0]->OnLoaded();
    Ads().ShowInterstitial();
    RunSeconds(2.9f);
    // At 2.9 seconds only the show may be logged. The request for ad 1, the disposal of ad 0 and
    // the request for ad 2 must all come later, in that order. Ad 1 never reports itself loaded,
    // so the second show requests another ad instead of showing it.
    EXPECT_EQ(Calls(), "show 0; ");
    RunSeconds(0.2f);
    services->Interstitials[0]->OnClosed();
    Ads().ShowInterstitial();
    EXPECT_EQ(Calls(), "load 1; dispose 0; load 2; ");
}

TEST_F(AdsTest, EachServiceStandsInForTheOther) {
    Calls();
    Ads().ShowInterstitialOrEngineAd();
    // Ad 0 has not loaded, so a new one is requested and the video is asked for, even though
    // VideoReady is still false.
    EXPECT_EQ(Calls(), "load 1; video(); ");
    services->Interstitials[1]->OnLoaded();
    services->VideoReady = true;
    Ads().ShowEngineAdOrInterstitial();
    Ads().ShowInterstitialOrEngineAd();
    EXPECT_EQ(Calls(), "video(); show 1; ");
    services->VideoReady = false;
    Ads().ShowEngineAdOrInterstitial();
    // Ad 1 was used up by the show above, so with no video ready the fallback can only request ad
    // 2.
    EXPECT_EQ(Calls(), "load 2; ");
}

TEST_F(AdsTest, ABannerReplacesTheLastAndCyclesThroughItsPlaces) {
    Calls();
    Ads().ChangePosition();
    Ads().LoadBanner();
    for (int i = 0; i < 3; ++i) Ads().ChangePosition();
    // The change made before a banner existed leaves no entry. After loading, three changes go
    // through bottom and the point 0,100 and come back to top.
    EXPECT_EQ(Calls(), "top banner; load banner; bottom banner; 0,100 banner; top banner; ");
    Ads().LoadBanner();
    Ads().BannerDestroy();
    // A second destroy finds no banner and must add nothing to the log.
    Ads().BannerDestroy();
    EXPECT_EQ(Calls(), "dispose banner; top banner; load banner; dispose banner; ");
}

TEST_F(AdsTest, ARewardedVideoLeavesItsResultInThePreferences) {
    Calls();
    Ads().ShowRewardedAd();
    services->VideoReady = true;
    Ads().ShowRewardedAd();
    // Only one entry for two calls: the first came while no video was ready and must not reach the
    // service.
    ASSERT_EQ(Calls(), "video(rewardedVideo); ");
    const auto flagsAfter = [&](AdResult result) {
        // One callback is answered three times in a row, so the flags add up: a skipped video sets
        // neither, and the failed one leaves the earlier 1 in place.
        services->OnResult(result);
        return std::pair(Preferences::GetInt("RVedioShows"), Preferences::GetInt("noVedioShows"));
    };
    EXPECT_EQ(flagsAfter(AdResult::Skipped), std::pair(0, 0));
    EXPECT_EQ(flagsAfter(AdResult::Finished), std::pair(1, 0));
    EXPECT_EQ(flagsAfter(AdResult::Failed), std::pair(1, 1));
}

}  // namespace
}  // namespace lanternfall
