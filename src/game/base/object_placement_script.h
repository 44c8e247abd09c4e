#pragma once

#include "engine/scene/behaviour.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/placeable_object_definition.h"

#include <string>
#include <string_view>

namespace lw {

// What makes an object placeable: the link to its save record, the rules for where it may stand, its moves under the
// placement controls, its building, and whether it works. The record is destroyed with the object.
class ObjectPlacementScript : public Behaviour {
public:
    static constexpr int STATE_BUILDING = 0;
    static constexpr int STATE_BUILT = 1;

    // The answers of isObjectPlaceableAtPosition.
    static constexpr std::string_view PLACEABLE = "yes";
    static constexpr std::string_view NO_POWER = "power";
    static constexpr std::string_view TOO_CLOSE = "tooCloseToBuilding";
    static constexpr std::string_view TOO_FAR = "tooFarFromBuilding";

    // Set by the template: what the kind is and what its panel offers. Prices are in credits.
    std::string objectProfileHeading;
    std::string objectPanelRepairHeadingValue;
    bool isMortarGun = false;
    bool canBePlacedOnTruck = false;
    bool canBeEnabledDisabled = false;
    bool isResellable = true;
    bool isRepairable = false;
    bool isReloadable = false;
    bool objectRequiresPower = false;
    int defensiveScore = 0;
    float resaleValue = 0;
    float percentagePointReloadCost = 0;
    // Counted seconds, which pass at twice the clock's speed.
    float buildTime = 60;
    bool requiresAStarPathRecalcAfterPlacement = true;
    float collisionGraphSize = 50;

    // Set by the template: how it is placed. The object keeps the two fixed tilts through every turn, and with
    // `dontModifyRotationOnStartup` takes them from the start. The angle and the scale are a whole slider's worth.
    bool cannotBePlacedNearToBaseBuilding = true;
    float minDistanceToBaseBuildingAllowed = 50;
    float objectPlacementHeightAdjustment = 0;
    bool isHeightAdjustable = true;
    float heightAdjustmentScale = 10;
    bool isRotationAdjustable = true;
    float angleOfRotationSupported = 180;
    float fixRotationX = 0;
    float fixRotationZ = 0;
    bool dontModifyRotationOnStartup = false;
    bool diableSitOnLandscapeScriptsWhenPurchaseConfirmed = true;

    // Set by the template, all optional. Only an object with a build label (a TextMesh) is ever built: one without,
    // such as a gun on the truck, has `state` and `isOperational` set by its scene.
    Ref<SceneObject> buildProgressBarLabel;
    bool displayBuildProgessBarBackwards = false;
    Ref<SceneObject> powerOutageIndicator;
    Ref<SceneObject> objectSelectedIndicator;
    Ref<SceneObject> placeableObjectCollider;

    // `isEnabled` is the player's switch; operational means built, and powered where that is needed.
    int state = STATE_BUILDING;
    float timeSpentBuilding = 0;
    bool isEnabled = true;
    bool hasPower = false;
    bool isOperational = false;

    // The save record.
    Ref<SceneObject> placeableObjectDefinitionObject;
    Ref<PlaceableObjectDefinition> placeableObjectDefinitionScript;

    void setValuesFromFlyWeight(Ref<SceneObject> podObj);
    void storeCurrentPositionToPlaceableObjectDefinition();
    void storeCurrentRotationToPlaceableObjectDefinition();

    // While it is being placed. The factors are slider values, 0..1.
    [[nodiscard]] std::string_view isObjectPlaceableAtPosition() const;
    void rotateFromOrigPos(float rotationFactor);
    void adjustHeightFromOrigPos(float adjustmentFactor);
    void adjustPositionX(float adjustment);
    void adjustPositionZ(float adjustment);
    void purchaseConfirmed();
    void disablePlaceableObjectCollider();

    void showObjectSelectedIndicator();
    void hideObjectSelectedIndicator();
    // Has the path graphs round the object updated, if it is a kind that blocks the way.
    void queuePathUpdate() const;

private:
    void onCreate() override { startUp(); }
    void start() override { startUp(); }
    void onDestroy() override;

    void startUp();
    void restoreHealth();
    void restoreAmmunition();
    void restoreDents();
    void nudge(Vec3 offset);
    void periodicallyCheckPowerSourceAvailability();
    void progressBuild();
    void setBuilt();
    void finishBuild();
    void showHealthBar(bool isShown);
    [[nodiscard]] std::string getbuildProgressBarDisplayTextValue() const;

    Ref<TextMesh> buildProgressBarTextMesh;
};

// The fields that a placed object and its record hold alike. A rebuilt object starts building again whatever its
// recorded state; its place, health and ammunition are its object's, its structure's and its gun's.
template <class Visit>
void forEachMirroredField(ObjectPlacementScript& live, PlaceableObjectDefinition& record, Visit visit) {
    visit(live.isEnabled, record.isEnabled);
    visit(live.state, record.state, Mirror::ToRecord);
}

} // namespace lw
