#pragma once

#include "engine/scene/behaviour.h"

#include <array>
#include <vector>

namespace lw {

// What a mortar fires, from the template "clusterMortarShell". It waits at the target for its flight time and then
// lets its bomblets off one after another. The bomblets are kept for the next shot, and die with the shell.
class clusterMortarShellScript : public Behaviour {
public:
    // By bomblet grade, and by shell grade.
    static constexpr std::array BOMBLET_TEMPLATES{"clusterMortarWarheadStd", "clusterMortarWarheadMid",
                                                  "clusterMortarWarheadAdv"};
    static constexpr std::array TARGET_AREA_RADII{20.0f, 40.0f, 60.0f};

    // Set by the template. The body is optional.
    int numberOfWarheads = 1;
    float timeBetweenEachBlast = 0.1f;
    Ref<Renderer> mortarShellMeshRenderer;

    // The grades are 0..2: the bomblets' kind, and how widely they scatter.
    void activate(float flightTime, int bombGrade, int shellGrade, Vec3 target);

private:
    void onDestroy() override { destroyBomblets(); }
    void loadBomblets(int bombGrade);
    void destroyBomblets();
    void triggerBlasts();
    Routine triggerBlastsLogic();

    int bombletsGrade = 0;
    std::vector<Ref<SceneObject>> bomblets;
    std::vector<Vec2> randomPositions;
};

// A bomblet, from the template "clusterMortarWarheadStd", "...Mid" or "...Adv". Each time it is activated it hurts
// everything in the trigger on its own object once, friend or foe. Its BombletFuse switches it off after its blast.
class clusterMortarWarheadScript : public Behaviour {
public:
    // Set by the template. A structure takes half of it and a nest a third.
    int damage = 30;

private:
    void onEnable() override { alreadyHit.clear(); }
    void onTriggerStay(Collider& other) override;
    template <class Victim>
    bool isFirstHitOn(Ref<Victim> victim);

    std::vector<EntityId> alreadyHit;
};

// A bomblet hurts for a moment, and is switched off when its smoke has cleared.
class BombletFuse : public Behaviour {
    static constexpr float BLAST_SECONDS = 0.15f;

    void onEnable() override;
};

} // namespace lw
