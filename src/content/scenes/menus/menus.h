#pragma once

// The screens that lead into the game scene.
namespace lw {

void buildGameModeMenu();
void buildCampaignScreen();
void buildSandboxForm();
void buildInitialisingScreen();

} // namespace lw
