#pragma once

namespace lanternfall {

class DataNode;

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
