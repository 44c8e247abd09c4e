#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/scene_object.h"
#include "game/marines/squad_size.h"

#include <array>
#include <string>
#include <vector>

namespace lw {

// What a mission starts with: the crew, the barriers round the base, and the nests of each combat phase.
class LevelStartStateScript {
public:
    static constexpr int NEST_COUNT = 8;

    // The crew, marine n at index n - 1: the built-in one, with the player's roster laid over it.
    static constexpr const char* teamMembersFileName = "zmznxbx";
    static inline std::array<std::string, SQUAD_SIZE> defaultFirstNameMarine{"Mara",  "Tomas", "Imani",
                                                                             "Jonah", "Ruth",  "Kenji"};
    LW_CLASS_WIDE(defaultFirstNameMarine);
    static inline std::array<std::string, SQUAD_SIZE> defaultSurnameMarine{"Okafor",   "Lindqvist", "Reyes",
                                                                           "Whitlock", "Brandt",    "Sato"};
    LW_CLASS_WIDE(defaultSurnameMarine);
    static inline std::array<std::string, SQUAD_SIZE> defaultRankMarine{"Corporal", "Private",  "Private",
                                                                        "Private",  "Sergeant", "Private"};
    LW_CLASS_WIDE(defaultRankMarine);
    static inline std::array<std::string, SQUAD_SIZE> defaultSerialNumberMarine{"USCM/ARC-9/MAR.1", "USCM/ARC-9/MAR.2",
                                                                                "USCM/ARC-9/MAR.3", "USCM/ARC-9/MAR.4",
                                                                                "USCM/ARC-9/MAR.5", "USCM/ARC-9/MAR.6"};
    LW_CLASS_WIDE(defaultSerialNumberMarine);
    static inline std::array<PicturePtr, SQUAD_SIZE> customProfilePhotoMarine;
    LW_CLASS_WIDE(customProfilePhotoMarine);

    // Nest n at index n - 1, from the start of combat.
    static inline std::array<Ref<SceneObject>, NEST_COUNT> alienNest;
    LW_CLASS_WIDE(alienNest);

    // crew_defaults.cpp
    static void setDefaultTeamMemberValues();
    [[nodiscard]] static std::string customProfilePhotoFileName(int marineNumber);

    // new_mission.cpp
    static void initialize();
    static void placeTutorialSentryGun();
    static void clearStartObjects();

    // nest_sites.cpp
    static void initializeNests();
    static void activateNestsForWave(int nestCount);
    static void destroyNests();

private:
    // The marines and barriers that initialize() made.
    static inline std::vector<Ref<SceneObject>> startObjects;
    LW_CLASS_WIDE(startObjects);
};

} // namespace lw
