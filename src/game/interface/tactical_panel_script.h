#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

class MarineScriptNew;

// The maximized tactical panel, on which it sits: the selected marine's formation, and the order to board the truck.
// The scene sets every field but INSTANCE.
class TacticalPanelScript : public Behaviour {
public:
    static inline Ref<TacticalPanelScript> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);

    // The formation controls, and what stands in for them while the marine cannot lead.
    Ref<SceneObject> formationObjects;
    Ref<SceneObject> formationNotAvailableObjects;
    // The markers of the chosen shape.
    Ref<SceneObject> formationDisbandedSelected;
    Ref<SceneObject> formationOneSelected;
    Ref<SceneObject> formationTwoSelected;
    Ref<SceneObject> formationThreeSelected;
    // An object whose text is the wanted size, and beside it "of" the number who could join.
    Ref<SceneObject> formationSizeObject;
    Ref<Text> formationSizeText;

    // The whole truck section, its controls and what stands in for them. The toggle is the game controller's too.
    Ref<SceneObject> promptBoardTruck;
    Ref<SceneObject> boardTruckObjects;
    Ref<SceneObject> boardTruckNotAvailableObjects;
    Ref<Toggle> toggleMarineTacticalPanelBoardTruck;

    static void setInstance(Ref<TacticalPanelScript> panel) { INSTANCE = panel; }

    void refreshDetails();
    void refreshInsructionToBoardTruck();
    void incrementFormationSize();
    void decrementFormationSize();
    void formationDesiredSizeChanged();

private:
    void start() override;
    void showTruckSection(const MarineScriptNew& marine);
    void showFormationSection(const MarineScriptNew& marine);
    void recalibrateAvailableFormationSizes();
    void showDesiredSize();

    int countLivingMarinesInCatchment = 0;
};

// Takes the minimized tactical panel away when no marine is selected.
class TacticalPanelMinimizedScript : public Behaviour {
private:
    void physicsStep() override;
};

} // namespace lw
