#pragma once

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
    static inline std::array<std::string, SQUAD_SIZE> defaultSurnameMarine{"Okafor",   "Lindqvist", "Reyes",
                                                                           "Whitlock", "Brandt",    "Sato"};
    static inline std::array<std::string, SQUAD_SIZE> defaultRankMarine{"Corporal", "Private",  "Private",
                                                                        "Private",  "Sergeant", "Private"};
    static inline std::array<std::string, SQUAD_SIZE> defaultSerialNumberMarine{"USCM/ARC-9/MAR.1", "USCM/ARC-9/MAR.2",
                                                                                "USCM/ARC-9/MAR.3", "USCM/ARC-9/MAR.4",
                                                                                "USCM/ARC-9/MAR.5", "USCM/ARC-9/MAR.6"};
    static inline std::array<PicturePtr, SQUAD_SIZE> customProfilePhotoMarine;

    // Nest n at index n - 1, from the start of combat.
    static inline std::array<Ref<SceneObject>, NEST_COUNT> alienNest;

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
    // The tests put this class's class-wide fields back as the program starts them.
    friend struct ProgramStart;

    // The marines and barriers that initialize() made.
    static inline std::vector<Ref<SceneObject>> startObjects;
};

} // namespace lw
