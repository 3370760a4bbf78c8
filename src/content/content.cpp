/*
 * Sets the game up from an asset folder in a fixed order: the folder is opened, then settings,
 * screen resources, the cast and the list of scenes are read through it. Scenes are only
 * registered here, each with a function that builds it when called. The checked way in runs the
 * same steps and then examines the files.
 */
#include "content/content.h"

#include "content/cast/cast.h"
#include "content/comics/comic_scene.h"
#include "content/content_check.h"
#include "content/data/assets.h"
#include "content/levels/level.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_scenes.h"
#include "platform/application.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

/// Builds a scene from its entry in the list of scenes.
using SceneKind = void (*)(const DataNode& entry);

}  // namespace

void InstallScenes() {
    for (const DataNode& entry : Assets::Read("scenes.json").Items()) {
        const SceneKind build = entry["kind"].Choice<SceneKind>({
            // One line for each kind of scene.
            {"level", BuildLevelScene},
            {"comic", BuildComicScene},
            {"splash", BuildSplashScene},
            {"main menu", BuildMainMenuScene},
            {"score", BuildScoreScene},
            {"how to play", BuildHowToPlayScene},
            {"loading", BuildLoadingScene},
            {"vendor gate", BuildVendorGateScene},
            {"dialog test", BuildDialogTestScene},
            {"service test", BuildServiceTestScene},
        });
        // The entry and its builder are captured by value, because the scene is built long after
        // this loop and its list are gone.
        Scenes::Add(entry["name"].Text(), [build, entry] { build(entry); });
    }
}

namespace {

void Install(const std::string& assetFolder) {
    // Must come first: the steps below read their files from this folder.
    Assets::Open(assetFolder);
    InstallSettings();
    InstallScreenResources();
    InstallCast();
    InstallScenes();
}

}  // namespace

void InstallSettings() {
    for (const DataNode& setting : Assets::Read("settings.json").Members()) {
        Application::SetSetting(setting.Key(), setting.Text());
    }
}

void InstallContent(const std::string& assetFolder) {
    Install(assetFolder);
    // The checks follow the installation because they look scene names up among the registered
    // scenes.
    CheckMedia();
    CheckContent();
}

void InstallCheckedContent(const std::string& assetFolder) { Install(assetFolder); }

}  // namespace lanternfall
