/*
 * Passes the class-wide fields of the game's classes to LW_KEEP one at a time, then gives keep
 * each flag that firstTimeFlags() lists, together with the flag's tag. It all happens in one
 * static member function, which a constant at the end of the file runs during static
 * initialisation, so no other code has to call it from here. The groups of fields come in the
 * order of the include list, so a group's place shows which header it belongs to. Three headers
 * have no group in that order: the two with sound effect types, which are needed as template
 * arguments further down, and first_time_flag.h, which the closing loop covers.
 */
#include "game/aliens/acid_effects_manager_script.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/aliens/keeping_it_interesting_xeno_force_generator.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"
#include "game/aliens/xeno_sound_effects.h"
#include "game/base/barrier_sound_effects.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/canvas_mortar_management_view_script.h"
#include "game/base/ground_dust_explosion_pool.h"
#include "game/base/handle_object_selection.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/placement_limits.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/dialog_message_window_script.h"
#include "game/control/game_instance.h"
#include "game/control/general_dialog_window.h"
#include "game/control/level_start_state_script.h"
#include "game/control/quake_script.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/control/sound_effects_manager.h"
#include "game/control/tip_windows_script.h"
#include "game/control/wave_end_links.h"
#include "game/control/wave_end_screens.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/edit_crew_member_panel_script.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/frontend/performance.h"
#include "game/frontend/photo_picking.h"
#include "game/frontend/picture_gallery.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/sandbox_fields.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/settings_screen_resolution_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/frontend/team_members_script.h"
#include "game/interface/advice_windows.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/display_state.h"
#include "game/interface/first_time_flag.h"
#include "game/interface/heart_monitor_display_manager.h"
#include "game/interface/helmet_camera_manager_script.h"
#include "game/interface/marine_profile_panel_script.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"
#include "game/interface/tactical_panel_script.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/a_star_work_queue.h"
#include "game/marines/marine_blood.h"
#include "game/marines/obstacle_avoidance_bounds.h"
#include "game/marines/squad_state.h"
#include "game/marines/voice_lines.h"
#include "game/saves/game_has_been_run_before.h"
#include "game/saves/store_failure_notice.h"
#include "game/support/base_commander_dialog_controller.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/drone_warning_alarm.h"
#include "game/support/drone_weapons.h"
#include "game/support/main_camera_ref.h"
#include "game/support/miner_script.h"
#include "game/support/missile_pool.h"
#include "game/support/supply_pod_script.h"
#include "game/support/truck_permission_dialogs.h"
#include "game/support/vehicle_script.h"
#include "support/program_start.h"

namespace lw {

// Every class-wide field of the game, grouped by header. ClassWideFields fails on one that is missing here.
void ProgramStart::keepGameFields() {
    // The compiler guards one direction only: a field that is renamed or removed breaks the build
    // here, while a new field compiles quietly without a line. The names are looked up from inside
    // a member of ProgramStart, so a field must be public or its class must grant ProgramStart
    // access.
    LW_KEEP(AcidEffectsManagerScript::INSTANCE);

    // A blank line separates headers, not classes. This group holds three classes, one field each,
    // all in the place of alien_pool.h. To find where a new field belongs, go by the header that
    // declares it and not by the name of its class.
    LW_KEEP(AlienPool::stackAliens);
    LW_KEEP(AlienQueenPool::stackAlienQueens);
    LW_KEEP(RegisteredXenos::listXenos);

    LW_KEEP(DefensiveSectorMonitor::baseBuilding);
    LW_KEEP(DefensiveSectorMonitor::baseBuildingVector);
    LW_KEEP(DefensiveSectorMonitor::defensiveScores);
    LW_KEEP(DefensiveSectorMonitor::defensiveScoresIncludingMarines);

    // This defensiveSectorMonitor is a field of the generator. The class DefensiveSectorMonitor,
    // with a capital, has its own group just above, and the lines there do not stand in for this
    // one.
    LW_KEEP(KeepingItInterestingXenoForceGenerator::defensiveSectorMonitor);
    LW_KEEP(KeepingItInterestingXenoForceGenerator::sectorsToNests);

    // The name defaultProfilePhotoMarine comes back under EditCrewMemberPanelScript and
    // EditMarinePanelScript. Search and replace by the full name with its class, since the bare
    // name finds all three lines.
    LW_KEEP(RequestingPermissionToEngageNestScript::defaultProfilePhotoMarine);
    LW_KEEP(RequestingPermissionToEngageNestScript::marineNameText);
    LW_KEEP(RequestingPermissionToEngageNestScript::marineProfilePhoto);
    LW_KEEP(RequestingPermissionToEngageNestScript::requestPermissionToEngageNestPanel);
    // A field called statics, or state in many classes below, is listed as one object and its
    // members get no lines of their own. So a value moved into such an object gives up its line
    // here, and a value moved out into a separate static needs a new one.
    LW_KEEP(RequestingPermissionToEngageNestScript::statics);

    // The names within this class run alphabetically, which makes a gap easy to spot: a field
    // called helmet, for example, would go between grenades and isSupportingMarineSwitching.
    LW_KEEP(CanvasMarinesKitViewScript::armour);
    LW_KEEP(CanvasMarinesKitViewScript::bullets);
    LW_KEEP(CanvasMarinesKitViewScript::buttonNext);
    LW_KEEP(CanvasMarinesKitViewScript::buttonPrev);
    LW_KEEP(CanvasMarinesKitViewScript::currentMarineNumber);
    LW_KEEP(CanvasMarinesKitViewScript::currentMarineScript);
    LW_KEEP(CanvasMarinesKitViewScript::firstnameText);
    LW_KEEP(CanvasMarinesKitViewScript::flameGunAvailable);
    LW_KEEP(CanvasMarinesKitViewScript::flameGunSelected);
    LW_KEEP(CanvasMarinesKitViewScript::flameThrowerModelGameObject);
    LW_KEEP(CanvasMarinesKitViewScript::fromAllMarinesProfilePage);
    LW_KEEP(CanvasMarinesKitViewScript::grenades);
    LW_KEEP(CanvasMarinesKitViewScript::isSupportingMarineSwitching);
    LW_KEEP(CanvasMarinesKitViewScript::lazarusMessage);
    LW_KEEP(CanvasMarinesKitViewScript::marineIsDeceasedWarning);
    LW_KEEP(CanvasMarinesKitViewScript::marineModelArmourHeavy);
    LW_KEEP(CanvasMarinesKitViewScript::marineModelArmourHeavyPad);
    LW_KEEP(CanvasMarinesKitViewScript::marineModelArmourMedium);
    LW_KEEP(CanvasMarinesKitViewScript::pulseRifleAvailable);
    LW_KEEP(CanvasMarinesKitViewScript::pulseRifleModelGameObject);
    LW_KEEP(CanvasMarinesKitViewScript::pulseRifleSelected);
    LW_KEEP(CanvasMarinesKitViewScript::rankText);
    LW_KEEP(CanvasMarinesKitViewScript::surnameText);
    LW_KEEP(CanvasMarinesKitViewScript::theCanvas);

    LW_KEEP(CanvasMortarManagementViewScript::bomblets);
    LW_KEEP(CanvasMortarManagementViewScript::currentMortarGunScript);
    LW_KEEP(CanvasMortarManagementViewScript::mortar);
    LW_KEEP(CanvasMortarManagementViewScript::shells);
    // The name theCanvas is listed for three classes: the kit view above, this one, and
    // DroneManagementViewScript near the end. Each line names its class, so a change to one leaves
    // the other two lines as they are.
    LW_KEEP(CanvasMortarManagementViewScript::theCanvas);
    LW_KEEP(CanvasMortarManagementViewScript::trigger);

    LW_KEEP(GroundDustExplosionPool::stackObjects);

    LW_KEEP(HandleObjectSelection::schematicCamera);
    // SceneLinks also has a schematicCameraScript, listed in its own group. Removing the field
    // from one class does not make the other line superfluous.
    LW_KEEP(HandleObjectSelection::schematicCameraScript);
    LW_KEEP(HandleObjectSelection::usingMouse);
    LW_KEEP(HandleObjectSelection::usingTouch);

    LW_KEEP(InVicinityOfPowerSourceScript::listPowerSources);

    // mortarGunScript is the name of a class although it starts with a small letter like the
    // fields do. A search for MortarGunScript that respects case does not find this line.
    LW_KEEP(mortarGunScript::currentlyTargettingMortarGun);

    LW_KEEP(PlacementLimits::currentInventoryMode);
    LW_KEEP(PlacementLimits::state);

    LW_KEEP(CreditsAndTallies::state);

    LW_KEEP(DialogMessageWindowScript::instance);

    LW_KEEP(GameInstance::INSTANCE);

    LW_KEEP(GeneralDialogWindow::statics);

    LW_KEEP(LevelStartStateScript::alienNest);
    LW_KEEP(LevelStartStateScript::customProfilePhotoMarine);
    LW_KEEP(LevelStartStateScript::defaultFirstNameMarine);
    LW_KEEP(LevelStartStateScript::defaultRankMarine);
    LW_KEEP(LevelStartStateScript::defaultSerialNumberMarine);
    LW_KEEP(LevelStartStateScript::defaultSurnameMarine);
    LW_KEEP(LevelStartStateScript::startObjects);

    LW_KEEP(QuakeScript::objectsToDamage);

    // RunState has separate statics next to the object called state, so both kinds of line are
    // needed: the one for state does not reach canRetryWave or the wave times, which are fields of
    // the class itself.
    LW_KEEP(RunState::canRetryWave);
    LW_KEEP(RunState::hasNestBeenDiscoveredYet);
    LW_KEEP(RunState::isSandBoxGame);
    LW_KEEP(RunState::isTutorialMode);
    LW_KEEP(RunState::missionTimerRandomSecondsOffset);
    LW_KEEP(RunState::state);
    LW_KEEP(RunState::waveElapsedTime);
    LW_KEEP(RunState::waveStartedTime);

    LW_KEEP(SaveLinks::saveGameHandler);
    LW_KEEP(SaveLinks::state);
    LW_KEEP(SaveLinks::uniqueSaveManagerScript);

    // Capitals sort before small letters here, as they do by character code, so SalvagableVehicle
    // stands ahead of audioSourceStatic. For the same reason INSTANCE comes first in classes such
    // as PictureGallery and DroneScript, which have other fields as well.
    LW_KEEP(SceneLinks::SalvagableVehicle);
    LW_KEEP(SceneLinks::audioSourceStatic);
    LW_KEEP(SceneLinks::baseEntrance);
    LW_KEEP(SceneLinks::border);
    LW_KEEP(SceneLinks::buildPhasePromptSt);
    LW_KEEP(SceneLinks::cameraRainFX);
    LW_KEEP(SceneLinks::drone);
    LW_KEEP(SceneLinks::droneCamEffectGlitch);
    LW_KEEP(SceneLinks::droneCamEffectTvArcade);
    LW_KEEP(SceneLinks::droneCamEffectVignetting);
    LW_KEEP(SceneLinks::droneRotors);
    LW_KEEP(SceneLinks::droneScript);
    LW_KEEP(SceneLinks::gameControlMapCameraObjectSt);
    LW_KEEP(SceneLinks::gameControlMapCameraSt);
    LW_KEEP(SceneLinks::handleObjectSelectionSt);
    LW_KEEP(SceneLinks::lightDawn);
    LW_KEEP(SceneLinks::lightDay);
    LW_KEEP(SceneLinks::lightDusk);
    LW_KEEP(SceneLinks::lightNight);
    LW_KEEP(SceneLinks::mainBaseBuilding);
    LW_KEEP(SceneLinks::mainCamera);
    LW_KEEP(SceneLinks::mainCameraScript);
    LW_KEEP(SceneLinks::mainCameraStarsSkyBox);
    LW_KEEP(SceneLinks::mainCanvas);
    LW_KEEP(SceneLinks::mainTerrain);
    LW_KEEP(SceneLinks::mainTruckMinerPosition);
    LW_KEEP(SceneLinks::mainTruckVehicleScript);
    LW_KEEP(SceneLinks::menuOptionsControllerScript);
    LW_KEEP(SceneLinks::mineEntrance);
    LW_KEEP(SceneLinks::minerOnMissionGeneratorScript);
    LW_KEEP(SceneLinks::pingPool);
    LW_KEEP(SceneLinks::quakeScript);
    LW_KEEP(SceneLinks::sceneSelector);
    LW_KEEP(SceneLinks::schematicCameraScript);
    LW_KEEP(SceneLinks::supplyPodDirectionIndicatorPool);
    LW_KEEP(SceneLinks::supplyPodPingPool);
    LW_KEEP(SceneLinks::truckSentryGunOne);
    LW_KEEP(SceneLinks::truckSentryGunTwo);

    // A class template has a separate static for each type argument, so no single line can cover
    // SharedSoundEffects as a whole. Three types are used, which makes three lines, and a fourth
    // type would need its own. The argument types are the reason for including the sound effect
    // headers from the aliens and base folders.
    LW_KEEP(SharedSoundEffects<BarrierSoundEffects>::INSTANCE);
    LW_KEEP(SharedSoundEffects<XenoSoundEffectsManagerScript>::INSTANCE);
    LW_KEEP(SharedSoundEffects<XenoHittingSoundEffectsManagerScript>::INSTANCE);

    LW_KEEP(TipWindowsScript::hasBeenClosed);

    LW_KEEP(WaveEndLinks::audioDoorsBreached);
    LW_KEEP(WaveEndLinks::audioHorribleDeath);
    LW_KEEP(WaveEndLinks::audioPodInbound);
    LW_KEEP(WaveEndLinks::audioTheyreInsideTheBuilding);
    LW_KEEP(WaveEndLinks::audioTheyveFoundMe);
    LW_KEEP(WaveEndLinks::bloodSplatterObject);
    LW_KEEP(WaveEndLinks::waveCompleteEarlyCompletionField);
    LW_KEEP(WaveEndLinks::waveCompleteEarlyCompletionHeading);
    LW_KEEP(WaveEndLinks::waveCompleteScreen);
    LW_KEEP(WaveEndLinks::waveCompleteWindow);
    LW_KEEP(WaveEndLinks::waveFailedScreen);
    LW_KEEP(WaveEndLinks::waveFailedWindow);

    // This class stands in the place of wave_end_screens.h. The similar names waveCompleteScreen
    // and waveCompleteWindow above belong to WaveEndLinks, so openWindow is not one of that
    // class's links.
    LW_KEEP(WaveCompleteScreenScript::openWindow);

    // As in RunState, the separate statics stand beside an object called state. A wave setting
    // that is a static of the class needs a line here, while one that is a member of state is
    // reached only through the line for state.
    LW_KEEP(WaveParameters::countQueensInEachNest);
    LW_KEEP(WaveParameters::queenSpawnFrequency);
    LW_KEEP(WaveParameters::ratioOfArmouredXenos);
    LW_KEEP(WaveParameters::state);
    LW_KEEP(WaveParameters::waveBerserkerSpawnFrequency);
    LW_KEEP(WaveParameters::waveCompletionReward);
    LW_KEEP(WaveParameters::waveCountMarines);
    LW_KEEP(WaveParameters::waveDurationSeconds);
    LW_KEEP(WaveParameters::waveEarlyCompletionBonus);
    // waveNestCount and waveNestCountStatic are two fields and both are class-wide, whatever the
    // ending of the second suggests. This function has no WaveParameters object at hand, so the
    // plain Class::field form can name a static only.
    LW_KEEP(WaveParameters::waveNestCount);
    LW_KEEP(WaveParameters::waveNestCountStatic);
    LW_KEEP(WaveParameters::waveNestDestructionReward);
    LW_KEEP(WaveParameters::waveNestStartHealth);
    LW_KEEP(WaveParameters::waveNumber);
    LW_KEEP(WaveParameters::waveNumberConcurrentBerserkers);
    LW_KEEP(WaveParameters::waveNumberConcurrentXenomorphs);
    LW_KEEP(WaveParameters::waveNumberOfMinersGenerated);
    LW_KEEP(WaveParameters::wavePreparationSeconds);
    LW_KEEP(WaveParameters::waveRecoverPodLocationNumber);
    LW_KEEP(WaveParameters::waveRecoverSupplyPodOccurenceSeconds);
    LW_KEEP(WaveParameters::waveRecoverSupplyPodReward);
    LW_KEEP(WaveParameters::waveRescueMinersOccurenceSeconds);
    LW_KEEP(WaveParameters::waveTrucksAreRepairable);

    LW_KEEP(DisplaySettings::alienBloodEffects);
    // The spelling follows the declaration letter for letter. This name has Natice where the next
    // one has Native, so a search for deviceNative passes over the inverse ratio.
    LW_KEEP(DisplaySettings::deviceNaticeScreenAspectRatioInverse);
    LW_KEEP(DisplaySettings::deviceNativeScreenAspectRatio);
    // BUILD_DEVICE stands in the middle of its class and not at the top, where the capitals-first
    // order of the other groups would put it. Look through the whole group before you decide that
    // a field of DisplaySettings is missing.
    LW_KEEP(DisplaySettings::BUILD_DEVICE);
    LW_KEEP(DisplaySettings::deviceNativeScreenResolutionWidth);
    LW_KEEP(DisplaySettings::deviceNativeScreenResolutionHeight);
    LW_KEEP(DisplaySettings::droneCameraEffects);
    LW_KEEP(DisplaySettings::mapEffects);
    LW_KEEP(DisplaySettings::marineHeadcamEffects);
    LW_KEEP(DisplaySettings::screenResolutionHeight);
    LW_KEEP(DisplaySettings::screenResolutionWidth);
    LW_KEEP(DisplaySettings::structuresDeform);
    LW_KEEP(DisplaySettings::terrainAdditionalBaseTheming);
    LW_KEEP(DisplaySettings::terrainHasBoulders);
    LW_KEEP(DisplaySettings::terrainTextureDrawDistance);
    LW_KEEP(DisplaySettings::weatherEffects);

    LW_KEEP(EditCrewMemberPanelScript::defaultProfilePhotoMarine);
    LW_KEEP(EditCrewMemberPanelScript::editMarineFirstnameField);
    LW_KEEP(EditCrewMemberPanelScript::editMarinePanel);
    LW_KEEP(EditCrewMemberPanelScript::editMarineRankDropDown);
    LW_KEEP(EditCrewMemberPanelScript::editMarineSerialNumberField);
    LW_KEEP(EditCrewMemberPanelScript::editMarineSurnameField);
    LW_KEEP(EditCrewMemberPanelScript::marineBeingEdited);
    LW_KEEP(EditCrewMemberPanelScript::marineProfilePhotoPreview);
    LW_KEEP(EditCrewMemberPanelScript::photoChanged);

    // Three names, defaultProfilePhotoMarine, marineBeingEdited and photoChanged, appear for both
    // this panel and EditCrewMemberPanelScript. The crew member panel lists nine fields and this
    // one just these three, so the two groups are not copies to be kept in step.
    LW_KEEP(EditMarinePanelScript::defaultProfilePhotoMarine);
    LW_KEEP(EditMarinePanelScript::marineBeingEdited);
    LW_KEEP(EditMarinePanelScript::photoChanged);

    // The header in this place is performance.h, and its class starts with a small letter, so
    // neither the header's name nor a capital B leads to it.
    LW_KEEP(benchmarkPerformanceScript::framesOfLastRun);
    LW_KEEP(benchmarkPerformanceScript::gatheringStats);
    LW_KEEP(benchmarkPerformanceScript::hasUnseenResult);
    LW_KEEP(benchmarkPerformanceScript::numberOfFramesProcessed);
    LW_KEEP(benchmarkPerformanceScript::secondsOfLastRun);
    LW_KEEP(benchmarkPerformanceScript::startTime);
    LW_KEEP(benchmarkPerformanceScript::wasLastRunStored);

    // Two classes share the place of photo_picking.h. The first has only these two lines, and the
    // rest of the group belongs to PhotoCroppingPanel, whose name differs from its field
    // photoCroppingPanel by the first letter alone.
    LW_KEEP(CrewMembersPhotoCroppingCanvasScript::operationNotAvailableSt);
    LW_KEEP(CrewMembersPhotoCroppingCanvasScript::workingPromptSt);
    LW_KEEP(PhotoCroppingPanel::cropFrameHeight);
    LW_KEEP(PhotoCroppingPanel::cropFrameStatic);
    LW_KEEP(PhotoCroppingPanel::cropFrameWidth);
    LW_KEEP(PhotoCroppingPanel::hasSavedCropFrameStartPos);
    LW_KEEP(PhotoCroppingPanel::imageStartingPosition);
    LW_KEEP(PhotoCroppingPanel::isActive);
    LW_KEEP(PhotoCroppingPanel::maxAllowedPosX);
    LW_KEEP(PhotoCroppingPanel::maxAllowedPosY);
    LW_KEEP(PhotoCroppingPanel::minAllowedPosX);
    LW_KEEP(PhotoCroppingPanel::minAllowedPosY);
    LW_KEEP(PhotoCroppingPanel::newPosX);
    LW_KEEP(PhotoCroppingPanel::newPosY);
    LW_KEEP(PhotoCroppingPanel::openRoad);
    LW_KEEP(PhotoCroppingPanel::photoCroppingPanel);
    LW_KEEP(PhotoCroppingPanel::photoToCropImageHeight);
    LW_KEEP(PhotoCroppingPanel::photoToCropImageWidth);
    LW_KEEP(PhotoCroppingPanel::photoToCropStartPosition);
    LW_KEEP(PhotoCroppingPanel::photoToCropStatic);

    LW_KEEP(PictureGallery::INSTANCE);
    // listeners and listenersEver are separate fields, so each has its line; keeping one does not
    // bring in the other.
    LW_KEEP(PictureGallery::listeners);
    LW_KEEP(PictureGallery::listenersEver);

    // SettingsScreenResolutionScript has the same two field names, availableResolutions and
    // listOptions, in its own group below. A change to either class has to be made in the right
    // group.
    LW_KEEP(PrintScreenResolutionsScript::availableResolutions);
    LW_KEEP(PrintScreenResolutionsScript::listOptions);

    // Four classes with one field each make up the group for sandbox_fields.h. A further field
    // class in that header would add its line here.
    LW_KEEP(SandBoxNestStrengthFieldScript::nestStrength);
    LW_KEEP(SandBoxQuakeFrequencyFieldScript::quakeFrequency);
    LW_KEEP(SandBoxQuakeSeverityFieldScript::quakeSeverity);
    LW_KEEP(SandBoxTimeOfDayFieldScript::timeOfDay);

    // AbandonedGameNotice stands in the place of scene_selector_script.h, whose name gives no hint
    // of it.
    LW_KEEP(AbandonedGameNotice::pendingReason);

    LW_KEEP(SettingsScreenResolutionScript::availableResolutions);
    LW_KEEP(SettingsScreenResolutionScript::listOptions);

    LW_KEEP(SurvivalStartGameParameters::statics);
    LW_KEEP(SurvivalStartGameParameters::truckIsOperational);

    LW_KEEP(TeamMembersScript::marineCustomProfilePhoto);
    LW_KEEP(TeamMembersScript::marineDefaultProfilePhoto);
    LW_KEEP(TeamMembersScript::marineFirstnameField);
    LW_KEEP(TeamMembersScript::marineRankField);
    LW_KEEP(TeamMembersScript::marineSerialNumberField);
    LW_KEEP(TeamMembersScript::marineSurnameField);

    LW_KEEP(AdviceWindows::adviceWindowBlastDoors);
    LW_KEEP(AdviceWindows::adviceWindowDockDrone);
    LW_KEEP(AdviceWindows::adviceWindowMarineKilled);
    LW_KEEP(AdviceWindows::adviceWindowMarineLowHealth);
    LW_KEEP(AdviceWindows::adviceWindowMinersLocated);
    LW_KEEP(AdviceWindows::adviceWindowObjectNeedsRepair);
    LW_KEEP(AdviceWindows::adviceWindowOutOfCredits);
    LW_KEEP(AdviceWindows::adviceWindowSupplyPod);
    LW_KEEP(AdviceWindows::adviceWindowTruckRepairable);
    LW_KEEP(AdviceWindows::adviceWindowTruckRepaired);

    LW_KEEP(AllInteractableObjectsPanelScript::statics);

    LW_KEEP(AllMarineProfilesScript::rows);

    LW_KEEP(ConsoleLinks::allMarineProfiles);
    LW_KEEP(ConsoleLinks::allMarinesMarinePhoto);
    LW_KEEP(ConsoleLinks::countMinersRescuedTextField);
    LW_KEEP(ConsoleLinks::dialogMessageWindowMarinePhoto);
    LW_KEEP(ConsoleLinks::droneFollowMarineButton);
    LW_KEEP(ConsoleLinks::droneFollowMarineButtonUnselected);
    LW_KEEP(ConsoleLinks::editMarineMarinePhoto);
    LW_KEEP(ConsoleLinks::marineCustomProfilePhoto);
    LW_KEEP(ConsoleLinks::marineDropDownMarineCamDisabledIcon);
    LW_KEEP(ConsoleLinks::marineDropDownMarineCamEnabledIcon);
    LW_KEEP(ConsoleLinks::marineNameTextField);
    LW_KEEP(ConsoleLinks::marineProfileHealthBar);
    LW_KEEP(ConsoleLinks::marineProfilePhoto);
    LW_KEEP(ConsoleLinks::marineRankTextField);
    LW_KEEP(ConsoleLinks::marineSerialNumberTextField);
    // The sets of panel fields differ in size, so do not complete them by pattern. objectPanel and
    // profilePanel have four fields each: the panel, its heading, the minimized panel and that
    // one's heading. vehiclePanel has three, without a heading for the full panel, and
    // tacticalPanel and vehicleMountedObjectPanel have two.
    LW_KEEP(ConsoleLinks::objectPanel);
    LW_KEEP(ConsoleLinks::objectPanelHeadingText);
    LW_KEEP(ConsoleLinks::objectPanelMinimized);
    LW_KEEP(ConsoleLinks::objectPanelMinimizedHeadingText);
    LW_KEEP(ConsoleLinks::profileEquipment);
    LW_KEEP(ConsoleLinks::profilePanel);
    LW_KEEP(ConsoleLinks::profilePanelHeadingText);
    LW_KEEP(ConsoleLinks::profilePanelMinimized);
    LW_KEEP(ConsoleLinks::profilePanelMinimizedHeadingText);
    LW_KEEP(ConsoleLinks::settingsDroneVideoGlitchSlider);
    LW_KEEP(ConsoleLinks::settingsTerminalOverlaysTransparencySlider);
    LW_KEEP(ConsoleLinks::tacticalPanel);
    LW_KEEP(ConsoleLinks::tacticalPanelMinimized);
    LW_KEEP(ConsoleLinks::toggleHealthBarsDefenses);
    LW_KEEP(ConsoleLinks::toggleHealthBarsMarines);
    LW_KEEP(ConsoleLinks::toggleHealthBarsMisc);
    LW_KEEP(ConsoleLinks::toggleHealthBarsStructures);
    LW_KEEP(ConsoleLinks::toggleMarineLabels);
    LW_KEEP(ConsoleLinks::vehicleMountedObjectPanel);
    LW_KEEP(ConsoleLinks::vehicleMountedObjectPanelMinimized);
    LW_KEEP(ConsoleLinks::vehiclePanel);
    LW_KEEP(ConsoleLinks::vehiclePanelMinimized);
    LW_KEEP(ConsoleLinks::vehiclePanelMinimizedHeadingText);

    LW_KEEP(ConsolePanels::combatHotZoneIndicatorMarine);
    LW_KEEP(ConsolePanels::healthTextField);
    LW_KEEP(ConsolePanels::toggleMarineTacticalPanelBoardTruck);
    LW_KEEP(ConsolePanels::truckMountedPanelLabel);
    LW_KEEP(ConsolePanels::truckMountedPanelLabelMinimized);

    LW_KEEP(ConsoleServices::confirmSaleOfItemPanel);
    LW_KEEP(ConsoleServices::confirmSaleOfTruckMountedObjectPanel);

    LW_KEEP(DisplayState::hudAltPrompt);
    LW_KEEP(DisplayState::hudAltPrompt2);
    LW_KEEP(DisplayState::hudAltitudeMarker);
    LW_KEEP(DisplayState::hudAltitudeScale);
    LW_KEEP(DisplayState::hudArmourMarker);
    LW_KEEP(DisplayState::hudArmourPrompt);
    LW_KEEP(DisplayState::hudHeadingPrompt);
    LW_KEEP(DisplayState::hudHeadingValue);
    LW_KEEP(DisplayState::hudHeadingValue2);
    LW_KEEP(DisplayState::hudHealthMarker);
    // hudHealthPromp2 and hudHealthPrompt are two fields that differ only in the last character, a
    // 2 in place of the t. Neither line is a repeat of the other.
    LW_KEEP(DisplayState::hudHealthPromp2);
    LW_KEEP(DisplayState::hudHealthPrompt);
    LW_KEEP(DisplayState::hudHealthScale);
    LW_KEEP(DisplayState::hudPowerMarker);
    LW_KEEP(DisplayState::hudPowerPrompt);
    LW_KEEP(DisplayState::marineHeadCamMinimizedIsLeftAligned);
    LW_KEEP(DisplayState::marineScriptCurrentlyDisplayingHeadCam);
    LW_KEEP(DisplayState::state);

    // Going by the include list, the group for first_time_flag.h would come just before this one.
    // Its flags are reached through the list that firstTimeFlags() returns, in the loop at the end
    // of the function, and so have no lines by name.
    LW_KEEP(HeartMonitorDisplayManager::INSTANCE);

    LW_KEEP(HelmetCameraManagerScript::INSTANCE);
    LW_KEEP(HelmetCameraManagerScript::currentCamAlignment);

    LW_KEEP(MarineProfilePanelScript::textGrenadeCost);

    LW_KEEP(MenuButtonsControllerScript::lastButtonClicked);
    LW_KEEP(MenuButtonsControllerScript::lightning);

    LW_KEEP(MenuOptionsControllerScript::droneHUDHealthMarker);
    LW_KEEP(MenuOptionsControllerScript::marineNumberBeingEdited);
    LW_KEEP(MenuOptionsControllerScript::objectPlacedObjectPlacementScriptStatic);
    LW_KEEP(MenuOptionsControllerScript::objectPlacedStatic);
    LW_KEEP(MenuOptionsControllerScript::processingObjectPlacementConfirmClicked);

    LW_KEEP(SelectionState::currentlySelectedObjectPlacementScript);
    LW_KEEP(SelectionState::currentlySelectedObstacleScript);
    LW_KEEP(SelectionState::currentlySelectedVehicleScript);
    // SquadState has a field marineScripts, one letter longer than this marineScript. They belong
    // to different classes and each is listed in its own group.
    LW_KEEP(SelectionState::marineScript);
    LW_KEEP(SelectionState::state);
    LW_KEEP(SelectionState::targetMarker);
    LW_KEEP(SelectionState::targetMarkerMeshRenderer);

    // ObjectPanelServices stands in the place of service_prices.h, so look there for these four
    // fields and not in console_services.h, which goes with ConsoleServices.
    LW_KEEP(ObjectPanelServices::reload);
    LW_KEEP(ObjectPanelServices::repair);
    LW_KEEP(ObjectPanelServices::repairHeading);
    LW_KEEP(ObjectPanelServices::resale);

    LW_KEEP(TacticalPanelScript::INSTANCE);

    LW_KEEP(TutorialLocks::state);
    LW_KEEP(TutorialLocks::tutorial);
    LW_KEEP(TutorialLocks::tutorialSentryGun);

    LW_KEEP(AStarWorkQueue::queueObjectsToProcess);

    LW_KEEP(MarineBloodEffectsManagerScript::INSTANCE);

    LW_KEEP(ObstacleAvoidanceBounds::colliderSt);

    LW_KEEP(SquadState::audioDisbandSt);
    LW_KEEP(SquadState::audioFormationSt);
    LW_KEEP(SquadState::audioMultipleSignalsSt);
    LW_KEEP(SquadState::flameThrowerParticlesMarine);
    LW_KEEP(SquadState::formationLeader);
    LW_KEEP(SquadState::formationTargetLocation);
    LW_KEEP(SquadState::marine);
    LW_KEEP(SquadState::marineScripts);
    LW_KEEP(SquadState::state);

    LW_KEEP(MarineDialogController::statics);
    // VoiceLineSwitch is a template with two statics for each voice line type. Four types with two
    // fields each give the eight lines here, first the four lastOn fields and then the four
    // lineObject fields with the types in the same order. A fifth type would need two lines, one
    // in each half.
    LW_KEEP(VoiceLineSwitch<Affirmative>::lastOn);
    LW_KEEP(VoiceLineSwitch<YesSir>::lastOn);
    LW_KEEP(VoiceLineSwitch<WeAreReadyLetsDoThis>::lastOn);
    LW_KEEP(VoiceLineSwitch<ShortControlledBursts>::lastOn);
    LW_KEEP(VoiceLineSwitch<Affirmative>::lineObject);
    LW_KEEP(VoiceLineSwitch<YesSir>::lineObject);
    LW_KEEP(VoiceLineSwitch<WeAreReadyLetsDoThis>::lineObject);
    LW_KEEP(VoiceLineSwitch<ShortControlledBursts>::lineObject);

    // The class and its field have the same name except for the first letter, so a search that
    // ignores case finds both on this line.
    LW_KEEP(GameHasBeenRunBefore::gameHasBeenRunBefore);

    LW_KEEP(StoreFailureNotice::damagedTitles);
    LW_KEEP(StoreFailureNotice::isWaitingForALine);
    LW_KEEP(StoreFailureNotice::line);
    LW_KEEP(StoreFailureNotice::lineText);
    LW_KEEP(StoreFailureNotice::shownText);

    LW_KEEP(BaseCommanderDialogController::INSTANCE);
    LW_KEEP(BaseCommanderDialogController::timeNextPlaySound);

    LW_KEEP(ControlModes::state);

    LW_KEEP(DroneConsole::hudTransparencySlider);
    LW_KEEP(DroneConsole::imageDockDroneCurrentState);
    LW_KEEP(DroneConsole::imageFlyToPointOfInterestCurrentState);
    LW_KEEP(DroneConsole::imageFollowMarineCurrentState);
    LW_KEEP(DroneConsole::imageReturnToBaseCurrentState);
    LW_KEEP(DroneConsole::panelDroneLookaroundMaximized);
    LW_KEEP(DroneConsole::panelDroneLookaroundMinimized);
    LW_KEEP(DroneConsole::panelDroneMovementMaximized);
    LW_KEEP(DroneConsole::panelDroneMovementMinimized);
    LW_KEEP(DroneConsole::panelFlyToPointOfInterestSelection);
    LW_KEEP(DroneConsole::panelPositionWithoutBezelFlyToMarineIcon);
    LW_KEEP(DroneConsole::panelPositionWithoutBezelFollowMarineIcon);
    LW_KEEP(DroneConsole::panelPositionWithoutBezelReturnToDockIcon);
    LW_KEEP(DroneConsole::panelPositionWithoutBezelReturnToHomeIcon);
    LW_KEEP(DroneConsole::panelRotation);
    LW_KEEP(DroneConsole::panelToBlockInteractionsWhenDroneIsDead);
    LW_KEEP(DroneConsole::panelWeaponsSystemMinimized);
    LW_KEEP(DroneConsole::settingsDroneDisplayRotorBladesToggle);
    LW_KEEP(DroneConsole::state);

    LW_KEEP(DroneManagementViewScript::droneArmourHeavy);
    LW_KEEP(DroneManagementViewScript::droneArmourMed);
    LW_KEEP(DroneManagementViewScript::droneModel);
    LW_KEEP(DroneManagementViewScript::droneModelMissile);
    LW_KEEP(DroneManagementViewScript::droneNotDockedWarning);
    // This is a field of the management view. SceneLinks has a droneScript too, and DroneScript
    // with a capital is the class whose group comes next.
    LW_KEEP(DroneManagementViewScript::droneScript);
    LW_KEEP(DroneManagementViewScript::rows);
    LW_KEEP(DroneManagementViewScript::theCanvas);
    LW_KEEP(DroneManagementViewScript::turnSlider);

    LW_KEEP(DroneScript::INSTANCE);
    LW_KEEP(DroneScript::droneAltitudeSlider);
    LW_KEEP(DroneScript::droneAutopilotEngagedPanel);
    // isAirborn and isDocked are statics of the class itself, outside both state and statics, so
    // neither of those two objects' lines covers them.
    LW_KEEP(DroneScript::isAirborn);
    LW_KEEP(DroneScript::isDocked);
    LW_KEEP(DroneScript::state);
    LW_KEEP(DroneScript::statics);

    // DroneState is a class of its own, not the type name of the group above. DroneState::state
    // and DroneScript::state are therefore two entries, and both are needed.
    LW_KEEP(DroneState::countMinersCurrentlyDeployedForVehicleRepair);
    LW_KEEP(DroneState::mainCameraOrigRotationY);
    LW_KEEP(DroneState::missile);
    LW_KEEP(DroneState::missileTargetLayerMask);
    LW_KEEP(DroneState::state);
    LW_KEEP(DroneState::weaponsLaunchButton);

    LW_KEEP(DroneWarningAlarm::droneWarningAlarm);

    LW_KEEP(DroneWeapons::missileCounterDisplay);
    LW_KEEP(DroneWeapons::missileCounterDisplayMinimized);
    LW_KEEP(DroneWeapons::missileSystemActive);
    LW_KEEP(DroneWeapons::missileSystemInactive);
    LW_KEEP(DroneWeapons::missilesNotEquipped);

    LW_KEEP(MainCameraRef::INSTANCE);

    LW_KEEP(MinerScript::statics);

    LW_KEEP(MissilePool::stackMissiles);

    LW_KEEP(SupplyPodScript::activeSupplyPods);

    // Two classes share the place of truck_permission_dialogs.h, each with an INSTANCE listed
    // under its own class name.
    LW_KEEP(RequestingPermissionToLeaveVehicle::INSTANCE);
    LW_KEEP(RequestingPermissionToOpenTruckDoors::INSTANCE);

    // DroneScript has an isDocked as well, so this line is not a repeat. The loop after it asks
    // firstTimeFlags() for its list once: a flag on the list by then needs no line here, and one
    // that joins later is not passed on by this call. The loop follows each pointer without a
    // test, so the list must hold no null.
    LW_KEEP(VehicleScript::isDocked);

    // The flags file's values, as they were last read or written.
    for (FirstTimeFlag* flag : firstTimeFlags())
        keep(flag->tag(), *flag);
}

namespace {

// keepGameFields returns nothing and so cannot give a bool its value. The comma operator runs it
// first, drops its result and yields true. The initialiser runs once per program, normally before
// main, so nobody has to call the function by hand. Standing below the includes, it comes after
// the ordinary and inline variables that the headers define for this file. If this file is put in
// a static library, something must make the linker take in its object file, or the call never
// happens.
const bool gameFieldsKept = (ProgramStart::keepGameFields(), true);

} // namespace

} // namespace lw
