#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Holds a cut-scene's marine in a stance: after the animation it aims his chest at a target and puts his weapons where
// the pose wants them. The scene sets the fields, and plays the animation that they name.
class MarineScriptSimplified : public Behaviour {
public:
    static constexpr int PRIMARY_WEAPON_PULSE_RIFLE = 0;
    static constexpr int PRIMARY_WEAPON_FLAMETHROWER = 1;

    // The parts of the figure. Only a croucher needs the camera mount.
    Ref<SceneObject> chest;
    Ref<SceneObject> pulseRifle;
    Ref<SceneObject> flameThrower;
    Ref<SceneObject> helmetCameraPosition;

    Ref<SceneObject> gunTarget;
    int primaryWeapon = PRIMARY_WEAPON_PULSE_RIFLE;

    // The stance.
    bool isACroucher = false;
    bool isRunning = false;
    bool isIdle = false;
    bool isFighting = false;
    float lastFiredTime = 0;
    std::string idleAnimationName;
    std::string runningAnimationName;
    std::string fightingAnimationName;

    // Euler angles: how much further the chest turns once it is aimed, and the flame thrower's rotation in "attack1".
    Vec3 chestRotationOffsetWhenStanding{};
    Vec3 chestRotationOffset{};
    Vec3 chestRotationOffsetWhenStandingFlameThrowwer{};
    Vec3 chestRotationOffsetFlameThrower{};
    Vec3 weaponAdjustRotationAttack1{11.757f, 365.222f, -268.423f};

    [[nodiscard]] std::string_view getIdleAnimationName() const;
    [[nodiscard]] std::string_view getFightingAnimationName() const;
    void repositionPulseRifleDependingOnAnimationNameForCurrentState();

private:
    void lateFrame() override;
    [[nodiscard]] bool carriesFlameThrower() const { return primaryWeapon == PRIMARY_WEAPON_FLAMETHROWER; }
    [[nodiscard]] Vec3 chestTurn() const;
};

} // namespace lw
