#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace lw {

class AlienScriptNew;
class MarineScriptNew;
class ObjectPlacementScript;

// A motion scanner: a marine's tracker, or the head of a fixed scanner. It swings its pivot from side to side and
// sounds the pings of what the sweep touches. Its object is a child of its holder, and carries an AudioSource and the
// Renderer of the display.
class ScannerScript : public Behaviour {
public:
    // Set by the template. A fixed scanner has no marine. The pivot is a child, with the sweep below it.
    Ref<MarineScriptNew> marineScript;
    Ref<SceneObject> pivotPoint;
    AudioClip soundPingFar1;
    AudioClip soundPingMiddle1, soundPingMiddle2, soundPingMiddle3;
    AudioClip soundPingNear1, soundPingNear2, soundPingNear3;
    AudioClip soundClick1, soundClick2;
    bool isEnabled = true;
    // 34 degrees to each side instead of 90, at 0.4 of the speed.
    bool isNarrowScanner = true;
    // Degrees a second.
    float sweepSpeed = 20;

    void registerPositionOfLastScannerPing(Vec3 pingPosition);
    // The nearer the point, the more urgent the sound.
    void playPingFor(Vec3 point);

private:
    void start() override;
    void physicsStep() override;
    void turnSweep();

    Ref<AudioSource> audioSource;
    Ref<Renderer> display;
    // 1 is clockwise.
    float sweepDirection = 1;
};

// The sweep, somewhere below its scanner. It points arrows at distant supply pods and at the trapped miners' mine, and
// pings the pods that are near. An arrow's forward axis faces the holder.
class ScannerSweepScript : public Behaviour {
public:
    // Set by the template; the arrows are needed only when they are supported.
    bool supportsDirectionalIndicators = true;
    Ref<SceneObject> supplyPodDirectionIndicator, trappedMinersDirectionIndicator;

private:
    void start() override;
    void physicsStep() override;
    void plotSupplyPods();
    void plotTrappedMiners();
    static void performSupplyPodPing(SceneObject& pod);
    void pointArrow(SceneObject& arrow, Vec3 target) const;

    Ref<ScannerScript> scannerScript;
};

// The sweep's trigger, on an object named "scannerSweepCollider". It senses aliens.
class scannerSweepColliderScript : public Behaviour {
public:
    // Set by the template.
    Ref<ScannerScript> scannerScript;

private:
    void onTriggerEnter(Collider& other) override;
};

// Switches a placed scanner on while it has power. The template sets all its references.
class FixedScannerScript : public Behaviour {
public:
    Ref<SceneObject> scanner;
    Ref<ObjectPlacementScript> objectPlacementScript;
    Ref<BoxCollider> boxCollider;
    Ref<SphereCollider> sphereCollider;

private:
    void start() override;
    void periodicallyCheckIsOperational();
};

} // namespace lw
