#pragma once

#include "engine/core/math.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// How one joint differs from the way the figure was built: Euler angles about its own axes, and an offset in its
// parent's space.
struct JointPose {
    std::string joint;
    Vec3 angles{};
    Vec3 offset{};
};

// The joints that a pose does not name are at rest.
struct Pose {
    std::vector<JointPose> joints;

    Pose() = default;
    Pose(std::initializer_list<JointPose> joints) : joints(joints) {}

    // Adds angles and offsets joint by joint: `crouch + aim`.
    [[nodiscard]] Pose operator+(const Pose& other) const;
    [[nodiscard]] Pose operator*(float factor) const;
    // The same pose on the other side of the body. Joints pair up by a last letter of L and R ("thighL", "thighR"), or
    // by "left" and "right" or "Left" and "Right" in their names.
    [[nodiscard]] Pose mirrored() const;
};

// How the figure moves into a key from the one before. Flowing is a curve through the keys that does not stop at
// them, which suits gaits; Smooth starts and stops gently; In gathers speed, like a fall; Out loses it, like a recoil.
enum class Ease { Flowing, Linear, Smooth, In, Out };

struct Key {
    // Seconds from the start of the clip.
    float time = 0;
    Pose pose;
    Ease ease = Ease::Flowing;
};

// The named states that a kind of figure can play. Build it once and share it among the figures:
//
//     const Pose stride{{"thighL", {-35, 0, 0}}, {"thighR", {25, 0, 0}}, {"hips", {}, {0, -0.05f, 0}}};
//     auto set = std::make_shared<AnimationSet>();
//     set->cycle("running", 0.6f, {stride, passing, stride.mirrored(), passing.mirrored()})
//         .once("death", {{0, {}}, {0.3f, reeling, Ease::Out}, {0.9f, fallen, Ease::In}})
//         .transition("standUp", 0.3f, "idle");
class AnimationSet {
public:
    // After its last key it moves on to the first, which it reaches again `length` seconds later.
    AnimationSet& loop(std::string name, float length, const std::vector<Key>& keys);
    // A loop through evenly spaced poses.
    AnimationSet& cycle(std::string name, float length, const std::vector<Pose>& poses);
    // Ends on its last key and stays there, or runs on into the state `next`.
    AnimationSet& once(std::string name, const std::vector<Key>& keys, std::string next = {});
    AnimationSet& hold(std::string name, const Pose& pose);
    // Blends from wherever the figure is into `target`, which must be defined already, and then becomes that state.
    // States that run on play at no less than normal speed, so that a slow idle does not leave a figure half-way.
    AnimationSet& transition(std::string name, float seconds, std::string_view target);
    // Another name for the motion of a state defined already, `pace` times as fast.
    AnimationSet& alias(std::string name, std::string_view original, float pace = 1);
    // The seconds over which the state defined last fades in; 0 cuts to it.
    AnimationSet& fadingIn(float seconds);

    [[nodiscard]] bool has(std::string_view state) const { return indexOfState.contains(state); }

private:
    friend class Animator;

    struct Displacement {
        Vec3 angles{};
        Vec3 offset{};
    };
    struct Frame {
        float time;
        Ease ease;
        // By joint number. Joints beyond its end are at rest.
        std::vector<Displacement> joints;
    };
    struct State {
        std::string name;
        std::vector<Frame> frames;
        float length = 0;
        bool loops = false;
        float fadeSeconds = 0.15f;
        std::string next;
        // A transition shows its target's motion and gives way to it when the fade is over.
        bool isTransition = false;

        void sample(float time, std::vector<Displacement>& pose) const;
    };

    AnimationSet& define(State state);
    [[nodiscard]] const State& state(std::string_view name) const;
    [[nodiscard]] std::vector<Frame> compile(const std::vector<Key>& keys);

    std::vector<std::string> jointNames;
    std::vector<State> states;
    std::map<std::string, std::size_t, std::less<>> indexOfState;
};

using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

} // namespace lw
