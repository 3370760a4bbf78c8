/*
 * Plays the parts of the ad services and the Java side inside the game. The ads share the
 * LocalServices of the current Systems: one placard for videos and interstitials, one banner area
 * and a queue of callbacks. A request puts up the card or queues its answer, and Deliver later
 * advances the card and empties the queue, so answers do not arrive inside the request.
 */
#include "platform/services/local_services.h"

#include "platform/application.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 2;
constexpr const char* kAdCaption = "An advertisement would show here";

LocalServices& Local() { return Systems::Current().StandIns; }

bool PlacardsAreOn() { return Application::Setting("adPlacards") == "on"; }

class LocalVideoAds final : public VideoAdService {
public:
    void Initialize(std::string_view /*gameId*/) override { initialized_ = true; }

    // Without the setting, a named placement is ready once initialized, but the default one is
    // not.
    bool IsReady(std::string_view placement) const override {
        return initialized_ && !Local().Placard.IsShowing() && (!placement.empty() || PlacardsAreOn());
    }

    void Show(std::string_view placement, std::function<void(AdResult)> onResult) override {
        // The card counts as showing only while it holds a callback, so this wrapper is passed on
        // even when onResult is empty.
        const auto report = [onResult = std::move(onResult)](AdResult result) {
            if (onResult) onResult(result);
        };
        if (!IsReady(placement)) return Local().Post([report] { report(AdResult::Failed); });
        Local().Placard.Show(
            placement.empty() ? kAdCaption : "Your reward is on its way", kVideoSeconds,
            [report](bool finished) { report(finished ? AdResult::Finished : AdResult::Skipped); });
    }

private:
    bool initialized_ = false;
};

/// What the two kinds of network ad have in common.
template <class Kind>
class LocalAd : public Kind, public std::enable_shared_from_this<LocalAd<Kind>> {
public:
    void Register(SceneObject& owner) override { owner_ = &owner; }
    // Also silences callbacks already queued, since WhileAlive tests the owner when they run.
    void Dispose() override { owner_ = nullptr; }

    void Load() override {
        Local().Post(WhileAlive([this] {
            loaded_ = PlacardsAreOn();
            if (loaded_) return OnArrived();
            if (this->OnFailed) this->OnFailed("nothing to show");
        }));
    }

protected:
    virtual void OnArrived() {
        if (this->OnLoaded) this->OnLoaded();
    }

    // Copies the callback now, so a later change to the member does not reach it. The weak pointer
    // works only for an ad held by a shared_ptr and does not keep it alive; the lock does so
    // during the call, which Load's captured this relies on.
    std::function<void()> WhileAlive(std::function<void()> callback) {
        return [weak = this->weak_from_this(), callback = std::move(callback)] {
            if (const auto self = weak.lock(); self && self->owner_ && callback) callback();
        };
    }

    bool IsLoaded() const { return loaded_ && owner_; }

private:
    Handle<SceneObject> owner_;
    bool loaded_ = false;
};

class LocalInterstitial final : public LocalAd<InterstitialAd> {
public:
    // Does nothing, and reports nothing, when the ad is not loaded or a card is already up.
    // OnClosed follows a skipped card as well as a finished one.
    void Show() override {
        if (!IsLoaded() || Local().Placard.IsShowing()) return;
        Local().Post(WhileAlive(OnImpression));
        Local().Placard.Show(kAdCaption, kInterstitialSeconds,
                             [closed = WhileAlive(OnClosed)](bool) { closed(); });
    }
};

class LocalBanner final : public LocalAd<BannerAd> {
public:
    explicit LocalBanner(int height) : height_(static_cast<float>(height)) {}

    void Show(AdPosition position) override {
        const Rect screen = Screen::Area();
        ShowAt((screen.Width - kWidth) / 2, position == AdPosition::Bottom ? screen.Height - height_ : 0);
    }

    // Turns a distance from the top into one from the bottom: on a screen 720 high, a banner 50
    // high at y 670 gets 720 - 670 - 50 = 0. Before loading, the area is only remembered for
    // OnArrived.
    void ShowAt(float x, float y) override {
        area_ = Rect{x, Screen::Area().Height - y - height_, kWidth, height_};
        if (IsLoaded()) Local().Banner = area_;
    }

    void Dispose() override {
        // Must come before the base call, which clears the owner that IsLoaded tests.
        if (IsLoaded()) Local().Banner.reset();
        LocalAd::Dispose();
    }

private:
    static constexpr float kWidth = 320;

    void OnArrived() override {
        // Set before OnLoaded runs, so that a ShowAt made there has the last word.
        Local().Banner = area_;
        LocalAd::OnArrived();
    }

    float height_;
    std::optional<Rect> area_;
};

class LocalNetwork final : public AdNetwork {
public:
    void Initialize() override {}
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view /*placement*/) override {
        return std::make_shared<LocalInterstitial>();
    }
    std::shared_ptr<BannerAd> CreateBanner(std::string_view /*placement*/, int heightInPixels) override {
        return std::make_shared<LocalBanner>(heightInPixels);
    }
};

/// Logs class and method, and never an argument: those can be secrets.
class LoggingBridge final : public JavaBridge {
public:
    JavaRef FindClass(std::string_view name) override { return Remember(name); }
    JavaRef NewObject(std::string_view className, const JavaArguments& /*arguments*/) override {
        return Note(Remember(className), "<init>");
    }
    JavaValue CallStatic(JavaRef javaClass, std::string_view method,
                         const JavaArguments& /*arguments*/) override {
        Note(javaClass, method);
        return {};
    }
    JavaRef GetStaticObject(JavaRef javaClass, std::string_view field) override {
        Note(javaClass, field);
        return Remember(field);
    }
    void SetStatic(JavaRef javaClass, std::string_view field, const JavaValue& /*value*/) override {
        Note(javaClass, field);
    }
    void ClearException() override {}
    void Release(JavaRef reference) override { names_.erase(reference.Id); }

private:
    // Numbers start at 1, as 0 is null, and are not reused. Each call gets a new one even for the
    // same name, so releasing one leaves the others known.
    JavaRef Remember(std::string_view name) {
        names_[++lastId_] = name;
        return {lastId_};
    }

    JavaRef Note(JavaRef javaClass, std::string_view member) const {
        const auto found = names_.find(javaClass.Id);
        Log::Info("Java: " + (found == names_.end() ? "(released)" : found->second) + "." +
                  std::string(member));
        return javaClass;
    }

    std::map<int, std::string> names_;
    int lastId_ = 0;
};

}  // namespace

Services& Services::Current() { return Systems::Current().Services; }

Services LocalServices::Make() {
    return {std::make_shared<LocalVideoAds>(), std::make_shared<LocalNetwork>(),
            std::make_shared<LoggingBridge>()};
}

void LocalServices::Deliver(float unscaledDelta) {
    Placard.Advance(unscaledDelta);
    // The queue is swapped out first, as a callback may post another. That one waits for the next
    // call, while one posted by the card ending above still runs now.
    for (const auto& callback : std::exchange(posted_, {})) callback();
}

void LocalServices::Draw(DrawList& list) const {
    const GuiSkin& skin = *Systems::Current().Gui.DefaultSkin;
    if (Banner) {
        list.Screen.push_back({.Area = *Banner, .Tint = Color::Black(0.8f)});
        list.AddText({.Area = *Banner, .Tint = skin.LabelColor, .Font = skin.Font, .FontSize = 18}, kAdCaption);
    }
    Placard.Draw(list, skin);
}

}  // namespace lanternfall
