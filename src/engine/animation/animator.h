#pragma once

#include "engine/animation/animation_set.h"
#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// Plays named states on a jointed figure. The joints are the descendants of its object that the set names; the way
// they stand when it starts is their rest pose. It poses all of them every frame, between the timers and the late
// call-backs, so a late call-back may turn a joint further. Disabling it freezes the figure.
//
// A culled figure's joints take each pose only when something next reads or writes one of them, which for most of a
// crowd is never: only the picture and the figure's own parts look at them.
class Animator : public Behaviour {
public:
    explicit Animator(AnimationSetPtr set = nullptr, std::string_view firstState = {});

    // Fades to a state. Playing the state that is playing changes nothing. An unknown name is logged as an error,
    // except by an animator without a set, which only remembers the name.
    void play(std::string_view state);
    // The same, but a state that is playing begins again.
    void playFromStart(std::string_view state);
    // Holds the pose until the next play.
    void stop() { stopped = true; }

    [[nodiscard]] const std::string& currentState() const { return stateName; }
    [[nodiscard]] bool isPlaying(std::string_view state) const { return !stopped && stateName == state; }

    // Gives every seen figure the pose that waits for it, so that reading its joints, or the parts that hang on them,
    // moves nothing until the next frame's animation. A renderer that reads the scene on several threads at once needs
    // this first: a read that settles a pose moves whatever hangs on the joints, and another thread's next read of
    // that would then write it.
    static void settleWaitingPoses();

    float speed = 1;
    // Above 0, the joints stay as they are while no camera sees a sphere of this radius round the object; time runs on.
    // Only for figures whose joints carry no collider and nothing else that hears of their moves.
    float cullingRadius = 0;

private:
    using Displacement = AnimationSet::Displacement;

    struct Joint {
        Ref<SceneObject> object;
        Vec3 restPosition{};
        Quat restRotation = NO_ROTATION;
    };

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void animate() override;
    void settleTransforms() override;
    void enter(std::string_view name);
    void beginFadeTo(const AnimationSet::State& next);
    void advance(float seconds);
    // Where the clips stand: enough to work out a pose.
    struct Moment {
        const AnimationSet::State* state = nullptr;
        float time = 0;
        float fade = 1;
    };

    [[nodiscard]] Moment now() const { return {state, time, fade}; }
    void computePose(const Moment& moment, std::vector<Displacement>& pose) const;
    void workOutPendingPose();
    void applyPose(const std::vector<Displacement>& pose);
    [[nodiscard]] bool isSeen() const;
    void listAsWaiting();

    AnimationSetPtr set;
    std::vector<Joint> joints;

    const AnimationSet::State* state = nullptr;
    std::string stateName;
    float time = 0;
    bool stopped = false;

    // The pose that is being faded out, and how far the fade has come, 0..1.
    std::vector<Displacement> fadingFrom;
    float fade = 1;
    float fadeSeconds = 0;
    // Nothing is faded from a state that has not had a frame since the figure appeared.
    bool hasAnimated = false;

    // The moment of a culled figure's latest seen frame, until its joints take that pose. The pose is worked out only
    // then, or before a fade replaces what it fades from.
    Moment pendingMoment;
    bool hasPendingPose = false;
    bool pendingPoseIsWorkedOut = false;
    std::vector<Displacement> pendingPose;
    // Whether it is in the list of those whose pose may wait, where each is once.
    bool isListedAsWaiting = false;
    static inline std::vector<Ref<Animator>> waiting;
    LW_CLASS_WIDE(waiting);
    // As the list grows to this, it forgets those that have gone or settled.
    static inline std::size_t forgetWaitingAt = 64;
    LW_CLASS_WIDE(forgetWaitingAt);
};

// One of the states "<family>1" to "<family><count>", drawn from the decoration generator: a crowd's variants of a
// pose.
[[nodiscard]] std::string anyVariant(std::string_view family, int count);

} // namespace lw
