#pragma once

#include "game/saves/save_record.h"

namespace lw {

// The record of the game as a whole. Most fields mirror the game controller's of the same name.
class GameStateDefinition : public SaveRecord {
public:
    // The run.
    bool isSandBoxGame = false;
    int waveNumber = 0;
    int creditBalance = 0;
    int baseHealth = 3000;
    int baseMaxHealth = 3000;
    bool lazarusChamberEnabled = false;
    bool hasNestBeenDiscoveredYet = false;

    // The miners at the base, who can repair the truck. Kept here alone.
    int totalNumberOfMiners = 0;

    // The wave's parameters.
    float waveDurationSeconds = 60;
    int wavePreparationSeconds = 200;
    std::string waveTimeOfDay = "night";
    int waveNumberConcurrentXenomorphs = 1;
    int waveNumberConcurrentBerserkers = 0;
    float waveBerserkerSpawnFrequency = 30;
    int waveNestCount = 0;
    int waveNestDestructionReward = 500;
    int waveNestStartHealth = 500;
    int waveCompletionReward = 200;
    int waveQuakeOccurenceSeconds = 0;
    int waveQuakeDamagePercentage = 0;
    int waveQuakeDuration = 0;
    float waveRecoverSupplyPodOccurenceSeconds = 0;
    int waveRecoverSupplyPodReward = 0;
    int waveRecoverPodLocationNumber = 0;
    int waveNumberOfMinersToRescue = 0;
    int waveNumberOfMinersGenerated = 0;
    float waveRescueMinersOccurenceSeconds = 0;
    bool waveDroneOutOfAction = false;
    float waveDroneOutOfActionDuration = 0;

    // The drone's display and weapons.
    bool displayRotorBlades = true;
    float hudTransparencyValue = 0.5f;
    bool droneWeaponsSystemEnabled = false;
    int missileCount = 0;

    // The truck. Its rotation is in Euler angles; its gun is 1, 2, or 0 for none.
    float truckPositionX = 0;
    float truckPositionY = 0;
    float truckPositionZ = 0;
    float truckRotationX = 0;
    float truckRotationY = 0;
    float truckRotationZ = 0;
    bool truckIsDead = false;
    bool truckHasEverBeenRepaired = false;
    int truckHealth = 1000;
    int truckBatteryLevel = 2000;
    int truckGunTurretInstalled = 0;
    float truckGunTurretAmmunitionCount = 0;

    // Saved, but not loaded.
    int countActiveAliens = 0;

    // Not saved.
    int countHostilesDispatchedDuringWave = 0;
    int creditsEarnedDuringWave = 0;
    int creditsSpentDuringWave = 0;
    float waveElapsedTime = 0;
    bool xenomorphsRetreat = false;
    bool haveHadQuake = false;
    bool haveHadSupplyPodPending = false;
    bool haveHadSupplyPodLand = false;

    void forEachField(const FieldVisitor& visit) override;

private:
    [[nodiscard]] bool isLoaded(Field field) override { return field != Field(&countActiveAliens); }
};

} // namespace lw
