#pragma once

// Each of these defines a group of scenes under their build indices. The game scene has a folder of its own.
namespace lw {

// The launch, the title, the briefing, the crash, the prologue, the truck conversation and the ending.
void defineStoryScenes();
// The game-mode menu, the choice of a saved game, the sandbox form and the initialising screen.
void defineMenuScenes();
// The crew roster and the system settings.
void defineOptionScenes();
void defineSystemSettingsScene();
void defineManualScene();

// Adds the desktop quality menu to the launch scene.
void addDesktopQualityMenu();

} // namespace lw
