#pragma once

#include "content/sounds/synth.h"

// Every sound of the game, by family. These files are compiled into the baking tool, not into the game.
namespace lw::synth {

void addWeaponSounds(SoundBank& bank);
void addCreatureSounds(SoundBank& bank);
void addWorldSounds(SoundBank& bank);
void addMachineSounds(SoundBank& bank);
void addConsoleSounds(SoundBank& bank);

void addMarineVoices(SoundBank& bank);
void addBaseVoices(SoundBank& bank);
void addRadioCalls(SoundBank& bank);
void addStoryVoices(SoundBank& bank);

inline constexpr void (*SOUND_FAMILIES[])(SoundBank&) = {addWeaponSounds,  addCreatureSounds, addWorldSounds,
                                                         addMachineSounds, addConsoleSounds,  addMarineVoices,
                                                         addBaseVoices,    addRadioCalls,     addStoryVoices};

} // namespace lw::synth
