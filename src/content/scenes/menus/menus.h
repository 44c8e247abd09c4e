#pragma once

// The screens of the front end: those that lead into the game scene, and those that the game-mode menu opens besides.
namespace lw {

void buildGameModeMenu();
void buildCampaignScreen();
void buildSandboxForm();
void buildInitialisingScreen();

void buildManualScreen();
// The crew roster, with its editor and the road by which a photo is picked and cropped.
void buildTeamMembersScreen();
void buildSystemSettingsScreen();

} // namespace lw
