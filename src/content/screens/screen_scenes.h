#pragma once

#include <string>
#include <vector>

namespace lanternfall {

class DataNode;

/// A splash screen's entry in the list of scenes: the store whose logo it adds, the scene after it, and the
/// seconds of each fade and of each logo's hold.
struct SplashEntry {
    int Channel = 0;
    std::string Next;
    float Fade = 0;
    float Hold = 0;
};

SplashEntry ReadSplashEntry(const DataNode& entry);
/// A dialog test's "pages".
std::vector<std::string> ReadDialogPages(const DataNode& entry);
/// A service test's "store".
std::string ReadServiceStore(const DataNode& entry);

// The scenes that are neither levels nor comics. Each is built from its entry in the list of scenes.

/// The logos, then the scene "next".
void BuildSplashScene(const DataNode& entry);
void BuildMainMenuScene(const DataNode& entry);
/// The score table with the level-complete strip below it.
void BuildScoreScene(const DataNode& entry);
/// Illustrated pages. There is no mission here, so reading them never touches a checkpoint.
void BuildHowToPlayScene(const DataNode& entry);

// These lie outside the normal start-up.
/// Lists what is loaded in the log, and goes on to the menu.
void BuildLoadingScene(const DataNode& entry);
void BuildVendorGateScene(const DataNode& entry);
/// The test button and a dialog of the entry's "pages".
void BuildDialogTestScene(const DataNode& entry);
void BuildServiceTestScene(const DataNode& entry);

}  // namespace lanternfall
