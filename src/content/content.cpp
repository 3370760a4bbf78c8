#include "content/content.h"

#include "content/data/assets.h"
#include "platform/application.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

/// Builds a scene from its entry in the list of scenes.
using SceneKind = void (*)(const DataNode& entry);

void InstallSettings() {
    for (const DataNode& setting : Assets::Read("settings.json").Members()) {
        Application::SetSetting(setting.Key(), setting.Text());
    }
}

void InstallScenes() {
    for (const DataNode& entry : Assets::Read("scenes.json").Items()) {
        const SceneKind build = entry["kind"].Choice<SceneKind>({
            // One line for each kind of scene.
        });
        Scenes::Add(entry["name"].Text(), [build, entry] { build(entry); });
    }
}

}  // namespace

void InstallContent(const std::string& assetFolder) {
    Assets::Open(assetFolder);
    InstallSettings();
    InstallScenes();
}

}  // namespace lanternfall
