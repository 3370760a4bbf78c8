/*
 * Passes calls for scores, achievements, notifications and the dashboard on to static methods of
 * Java classes. The constructor looks the classes up by names built from a setting, and the facade
 * holds the references until Dispose or the destructor releases them. Most calls go through
 * CallPlugIn to the plug-in's own facade class, while a few address the dashboard or the service
 * directly. OFTest shows the order of use: construct, set the store, Init, then the calls behind
 * its buttons.
 */
#include "overlay/open_feint_facade.h"

#include <charconv>

#include "platform/services/services.h"
#include "platform/ui/immediate_gui.h"

namespace lanternfall {
namespace {

constexpr std::string_view kPlayerClass = "lanternfall.Player";

// Joins the configured package and a class name with a dot: package "a.b" and name "Dashboard"
// give "a.b.Dashboard".
std::string ServiceClass(std::string_view name) {
    return Application::Setting("socialPackage").append(".").append(name);
}

int NumberSetting(std::string_view key) {
    const std::string text = Application::Setting(key);
    int number = 0;
    // The result code is ignored because number keeps its 0 when the text is empty, does not start
    // with a number or overflows an int. Trailing text is dropped, so "42x" gives 42.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

OpenFeintFacade::OpenFeintFacade()
    : java_(Services::Current().Java),
      cls_OpenFeintFacade(java_->FindClass(ServiceClass("OpenFeintFacade"))),
      cls_OpenFeint(java_->FindClass(ServiceClass("OpenFeint"))),
      cls_Dashboard(java_->FindClass(ServiceClass("Dashboard"))),
      cls_ofInternal(java_->FindClass(ServiceClass("OpenFeintInternal"))) {}

OpenFeintFacade::~OpenFeintFacade() {
    // The qualified name states which version runs: within a destructor a virtual call cannot
    // reach a derived override. Dispose leaves cls_ofInternal held, so that one is released
    // separately below.
    OpenFeintFacade::Dispose();
    Release(cls_ofInternal);
}

void OpenFeintFacade::Dispose() {
    for (JavaRef* javaClass : {&cls_OpenFeintFacade, &cls_OpenFeint, &cls_Dashboard}) Release(*javaClass);
}

void OpenFeintFacade::Release(JavaRef& reference) {
    // The member is emptied before its old value is handed to the bridge, so releasing it again
    // does nothing. This lets the destructor follow an earlier Dispose.
    if (reference != JavaRef{}) java_->Release(std::exchange(reference, {}));
}

void OpenFeintFacade::setAppstore(const std::string& appstore) {
    java_->SetStatic(cls_ofInternal, "initAppstore", appstore);
}

void OpenFeintFacade::Init(const std::string& name, const std::string& key, const std::string& secret,
                           const std::string& id) {
    // These three references are needed only for this one call, so they are released below, in
    // reverse order of being obtained, instead of being kept as members.
    JavaRef player = java_->FindClass(kPlayerClass);
    JavaRef activity = java_->GetStaticObject(player, "currentActivity");
    JavaRef settings = java_->NewObject(ServiceClass("OpenFeintSettings"), {name, key, secret, id});
    CallPlugIn("Init", {activity, settings});
    for (JavaRef* reference : {&settings, &activity, &player}) Release(*reference);
    calledInit = true;
}

bool OpenFeintFacade::isUserLoggedIn() {
    const JavaValue answer = java_->CallStatic(cls_OpenFeint, "isUserLoggedIn", {});
    // Clears an exception the Java method may have thrown, so it is not left pending for later
    // bridge calls. An answer other than a true boolean then counts as not logged in.
    java_->ClearException();
    return answer == JavaValue(true);
}

void OpenFeintFacade::CallPlugIn(std::string_view method, const JavaArguments& arguments) {
    // The Java result is dropped, so callers of the submitting and unlocking methods learn nothing
    // about success.
    java_->CallStatic(cls_OpenFeintFacade, method, arguments);
}

void OpenFeintFacade::OpenDashboard() { java_->CallStatic(cls_Dashboard, "open", {}); }
void OpenFeintFacade::LaunchDashboard() { CallPlugIn("LaunchDashboard"); }
void OpenFeintFacade::LaunchLeaderboards() { CallPlugIn("LaunchLeaderboards"); }
void OpenFeintFacade::LaunchAchievements() { CallPlugIn("LaunchAchievements"); }

void OpenFeintFacade::LaunchDashboardWithLeaderboardID(const std::string& leaderboard) {
    java_->CallStatic(cls_Dashboard, "openLeaderboard", {leaderboard});
}

void OpenFeintFacade::SubmitScore(const std::string& leaderboard, int score) {
    CallPlugIn("SubmitScore", {leaderboard, score});
}

void OpenFeintFacade::SubmitHighScore(std::int64_t highscore, const std::string& displayText,
                                      const std::string& leaderBoardId, bool silent) {
    CallPlugIn("SubmitHighScore", {highscore, displayText, leaderBoardId, silent});
}

void OpenFeintFacade::UnlockAchievement(int achievementID) { CallPlugIn("UnlockAchievement", {achievementID}); }

void OpenFeintFacade::UpdateAchievement(int achievementID, float percentage) {
    CallPlugIn("UpdateAchievement", {achievementID, percentage});
}

void OpenFeintFacade::SubmitAchievement(int achievementID) { CallPlugIn("SubmitAchievement", {achievementID}); }

void OpenFeintFacade::SendSocialNotification(const std::string& text, const std::string& imageName) {
    CallPlugIn("SendSocialNotification", {text, imageName});
}

void OpenFeintFacade::InGameNotification(const std::string& text, const std::string& imageName) {
    CallPlugIn("InGameNotification", {text, imageName});
}

void OFTest::Start() {
    // A repeated Start keeps the existing facade and does not initialise the service a second
    // time.
    if (mOpenFeint) return;
    mOpenFeint = std::make_unique<OpenFeintFacade>();
    // The store name is set before Init, so it is already in place when the plug-in starts up.
    mOpenFeint->setAppstore(appstore);
    mOpenFeint->Init(ofname, ofkey, ofsecret, ofid);
}

void OFTest::OnGui() {
    const auto button = [](float y, std::string_view text) {
        // Buttons are 100 high and their tops are 100 apart, from 20 to 320, so they stack without
        // gaps or overlap.
        return ImmediateGui::Button({100, y, 200, 100}, text);
    };
    if (button(20, "open")) mOpenFeint->OpenDashboard();
    if (button(120, "submit score")) mOpenFeint->SubmitScore(Application::Setting("testLeaderboard"), 5000);
    if (button(220, "unlock achievement")) mOpenFeint->UnlockAchievement(NumberSetting("testAchievement"));
    if (button(320, "quit")) Application::Quit();
}

}  // namespace lanternfall
