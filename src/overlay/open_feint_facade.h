/*
 * Declares a C++ front for a Java social service and a small screen that drives it. The facade
 * owns its Java class references, so its lifetime bounds theirs, and it records whether Init was
 * called. The screen owns one facade, created on Start from the settings it read when it was
 * constructed.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/scene/behaviour.h"
#include "platform/services/java_bridge.h"

namespace lanternfall {

/// The social service (scores, achievements, dashboard), reached through the Java bridge.
class OpenFeintFacade : public Tracked {
public:
    OpenFeintFacade();
    virtual ~OpenFeintFacade();

    void setAppstore(const std::string& appstore);
    void Init(const std::string& name, const std::string& key, const std::string& secret,
              const std::string& id);
    // Tells that Init ran to its end, not that the service accepted the credentials or that a user
    // is logged in.
    bool isInitialized() const { return calledInit; }
    bool isUserLoggedIn();

    void OpenDashboard();
    void LaunchDashboard();
    void LaunchLeaderboards();
    void LaunchAchievements();
    void LaunchDashboardWithLeaderboardID(const std::string& leaderboard);
    void SubmitScore(const std::string& leaderboard, int score);
    void SubmitHighScore(std::int64_t highscore, const std::string& displayText,
                         const std::string& leaderBoardId, bool silent);
    void UnlockAchievement(int achievementID);
    void UpdateAchievement(int achievementID, float percentage);
    void SubmitAchievement(int achievementID);
    void SendSocialNotification(const std::string& text, const std::string& imageName);
    void InGameNotification(const std::string& text, const std::string& imageName);

    // Gives up three of the class references ahead of destruction and may be called repeatedly.
    // Methods that use those classes would afterwards pass an empty reference.
    virtual void Dispose();

private:
    void CallPlugIn(std::string_view method, const JavaArguments& arguments = {});
    void Release(JavaRef& reference);

    // Must stay declared before the class references: members are initialised in declaration
    // order, and the constructor uses the bridge to find the classes.
    std::shared_ptr<JavaBridge> java_;
    bool calledInit = false;
    JavaRef cls_OpenFeintFacade;
    JavaRef cls_OpenFeint;
    JavaRef cls_Dashboard;
    JavaRef cls_ofInternal;
};

/// A screen of buttons for trying the social service out.
class OFTest : public Behaviour {
public:
    std::string ofname = Application::Setting("socialName");
    std::string ofid = Application::Setting("socialId");
    std::string ofkey = Application::Setting("socialKey");
    std::string ofsecret = Application::Setting("socialSecret");
    // Has no setting behind it: it stays empty unless filled in before Start, which passes it on.
    std::string appstore;
    std::unique_ptr<OpenFeintFacade> mOpenFeint;

    void Start() override;
    void OnGui() override;
};

}  // namespace lanternfall
