#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <cstdint>
#include <optional>

namespace lw {

class ButtonClickSound;
class MarineScriptNew;
class MenuOptionsControllerScript;
class SchematicCameraScript;
class VehicleScript;

// The game scene's one reader of the mouse and of touches. The wheel and a pinch zoom; a long press selects; a short
// one orders the selected marine or truck to the ground under it, or aims a mortar; and any press drags an object that
// is being placed.
class HandleObjectSelection : public Behaviour {
public:
    // Where the last press came from.
    static inline bool usingMouse = false;
    LW_CLASS_WIDE(usingMouse);
    static inline bool usingTouch = true;
    LW_CLASS_WIDE(usingTouch);

    // The map camera, set at the start of each wave.
    static inline Ref<Camera> schematicCamera;
    LW_CLASS_WIDE(schematicCamera);
    static inline Ref<SchematicCameraScript> schematicCameraScript;
    LW_CLASS_WIDE(schematicCameraScript);

    // Set in the scene.
    Ref<ButtonClickSound> buttonClickSound;
    Ref<SceneObject> tooFarFromBuildingMessage;
    // For orders, mortar targets and drags. An order needs a hit on the object named "Terrain".
    LayerMask terrainLayerMask = 0;
    // For long presses: a collider named "objectPanelCollider" or tagged "Marine" or "Vehicle" selects its parent.
    LayerMask clickableLayerMask = 0;
    // Follows the finger while a press on the world is under way and may yet become a hold.
    Ref<SceneObject> holdRing;

    // How far the press under the ring has come towards a hold, from 0 to 1.
    [[nodiscard]] float holdProgress() const;

    void handleMarineIsSelected(Ref<SceneObject> marine);
    void handleVehicleIsSelected(Ref<SceneObject> vehicle);
    [[nodiscard]] Ref<MarineScriptNew> getClickedMarineScript() const;
    // The next tap on the ground gives no order.
    void clearClickedGameObject();
    // For buttons that vanish under the finger: no order is given for 0.5 s, and no drag starts for 0.1 s.
    void registerTimeMarineLastSelected();
    [[nodiscard]] static bool isPointerOverGui();

private:
    void start() override;
    void frame() override;
    void keepDroneInsidePlayingArea();
    void showHoldUnderWay();

    void handleObjectSelection();
    void zoomWithWheel(float wheel);
    void zoomWithPinch();
    void beginPress();
    void continuePress(bool isEnding);
    void cutOffRing();

    void processSpecificClicks(bool isEnding, bool clickHeldDown);
    void dragPlacedObject();
    [[nodiscard]] bool selectUnderPointer();
    [[nodiscard]] bool isOrderingAUnit() const;
    void orderSelectedUnit();
    void aimMortar() const;
    template <class Unit>
    void orderToMove(Ref<Unit> unit);
    [[nodiscard]] std::optional<Vec3> acceptedDestination();
    [[nodiscard]] std::optional<Vec3> groundUnderPointer() const;
    void showTooFarFromBuildingMessage();

    Ref<SceneObject> mainCamera;
    Ref<MenuOptionsControllerScript> menuOptionsControllerScript;

    // What the next tap gives its order to. It outlasts the game's own selection.
    Ref<SceneObject> clickedGameObject;
    Ref<VehicleScript> clickedVehicleScript;

    // Where a press of the finger or of the left button has got to. It only moves down this list, until the next press
    // begins; so a press orders the selected unit at most once, on passing from Pressing or Held to Decided.
    enum class PressState : std::uint8_t {
        // Shorter than a hold, nothing given yet, and the ring follows it: it began on the world, and no pause, second
        // finger or lift has cut it off.
        PressingWithRing,
        // The same without the ring. A lift orders the selected unit to the ground under it; with no unit to order,
        // each frame of it aims the targeting mortar.
        Pressing,
        // Longer than a hold, and nothing given yet: the next frame that reaches the world selects what is under the
        // pointer or, failing that, orders the selected unit to the ground there.
        Held,
        // It has given its order or made its selection, and orders nothing more. Held on, it selects again in every
        // frame whatever is under the pointer.
        Decided,
    };
    PressState press = PressState::Pressing;
    // When the current press began.
    float lastClickTime = 0;
    // The last selection of a marine or of the truck, or the last button that may vanish under the finger (see
    // registerTimeMarineLastSelected): no order until 0.5 s after it, and no drag until 0.1 s after.
    float timeMarineLastSelected = 0;
};

} // namespace lw
