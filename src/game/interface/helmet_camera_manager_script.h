#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/interface/heart_monitor_display_manager.h"

#include <array>
#include <string>

namespace lw {

// One of the three windows that can show a helmet feed. Everything is set in the scene.
struct HelmetCameraWindow {
    // Carries the camera, which draws into a texture. Inactive to begin with; it rides on the marine's head while open.
    Ref<SceneObject> rig;
    Ref<Camera> camera;

    // Only the noise may be left out.
    Ref<ImageEffect> noise;
    Ref<ImageEffect> effectGreen;
    Ref<ImageEffect> effectTvArcade;
    Ref<ImageEffect> effectFog;

    // On the console, and shown together with the rig.
    Ref<SceneObject> panel;
    Ref<RawImage> feed;
    HeartMonitor heartMonitor;
    Ref<Text> heading;
    Ref<Text> marineCode;
    Ref<Text> missionTimeValue;
};

// Opens, aims and closes the helmet-camera windows: a small one at either edge of the screen and a large one. It starts
// after the game controller, whose effects level it reads, and before the marines.
class HelmetCameraManagerScript : public Behaviour {
public:
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;
    static constexpr int MAX = 3;
    // Degrees for each call.
    static constexpr float rotationLerpSpeed = 120;

    static inline Ref<HelmetCameraManagerScript> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
    // The window that was opened last.
    static inline int currentCamAlignment = LEFT;
    LW_CLASS_WIDE(currentCamAlignment);

    HelmetCameraWindow helmetCameraMinimizedLeft;
    HelmetCameraWindow helmetCameraMinimizedRight;
    HelmetCameraWindow helmetCameraMaximized;

    // 0 while closed.
    int currentMarineNumber = 0;

    // Opening a window leaves the other two as they are.
    void showForMarine(int alignment, int marineNumber);
    void closeAllCams();
    static void closeAll() { INSTANCE->closeAllCams(); }

    // The look of the feed. The first three act only for the marine who is shown.
    void setCamEffectsMarineDead(int marineNumber);
    void setCamEffectsMarineAlive(int marineNumber);
    void adjustCameraIfMarineIsDead(int marineNumber);
    void setFarClipPlane(float distance);
    void setCullingMask(LayerMask mask);
    void setCameraNoise(float strength);
    void setHeadingValue(const std::string& surname, const std::string& firstName, const std::string& serialNumber);

    // Aiming, in the space of the marine's head. A turn is at most `speed` degrees, but for a window just opened.
    void adjustRotation(float x, float y, float z, float speed);
    void adjustPosition(Vec3 position);

private:
    void onCreate() override { INSTANCE = this; }
    void start() override;
    void physicsStep() override;

    [[nodiscard]] std::array<HelmetCameraWindow*, 3> windows();
    void showReadouts();
    void rotateCameraNoise();
    void turnTowards(Quat rotation, float speed);

    float timeCameraLastEnabled = 0;
};

// The buttons on a helmet-camera window.
class CanvasMarineHeadcamScript : public Behaviour {
public:
    // For the parts of the window that only swallow taps.
    static void blockButtonClicksWasClicked();
    static void closeClicked();
    static void maximizeClicked();
    static void minimizeClicked();
    static void leftAlignClicked();
    static void rightAlignClicked();
};

// Lifts a helmet window above the dead screen of a drone that is down.
class HeadCamCanvasSetSortOrder : public Behaviour {
public:
    // Set in the scene.
    Ref<Canvas> canvas;
    int sortOrder = 999999;
    int defaultSortOrder = 0;

private:
    void physicsStep() override;
};

} // namespace lw
