/*
 * Turns hand-written poses into named states and blends their keys into one displacement per
 * joint. Keys pass through compile(), which replaces joint names by numbers shared by the whole
 * set, and define() stores the finished state under its name. Transitions and aliases copy a state
 * that is already there, so the order of calls matters. State::sample() then works on numbers
 * alone.
 */
#include "engine/animation/animation_set.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lw {
namespace {

// "leftArm" gives "rightArm" and "thighL" gives "thighR". The words are tried before the last
// letter, and a name with neither, such as "hips", comes back unchanged.
std::string counterpartOf(std::string joint) {
    using Swap = std::pair<std::string_view, std::string_view>;
    // Returning at the first match matters: the next pair would turn "right" back into "left".
    for (const auto& [side, otherSide] :
         {Swap{"left", "right"}, {"right", "left"}, {"Left", "Right"}, {"Right", "Left"}})
        if (const std::size_t at = joint.find(side); at != std::string::npos)
            return joint.replace(at, side.size(), otherSide);
    if (joint.ends_with('L') || joint.ends_with('R'))
        joint.back() = joint.back() == 'L' ? 'R' : 'L';
    return joint;
}

float eased(Ease ease, float fraction) {
    switch (ease) {
    case Ease::Linear:
        return fraction;
    case Ease::In:
        return fraction * fraction;
    case Ease::Out:
        return fraction * (2 - fraction);
    case Ease::Flowing:
    case Ease::Smooth:
        break;
    }
    return smoothStep(0, 1, fraction);
}

} // namespace

// A joint in both poses is simply listed twice; compile() adds the entries up.
Pose Pose::operator+(const Pose& other) const {
    Pose sum = *this;
    sum.joints.insert(sum.joints.end(), other.joints.begin(), other.joints.end());
    return sum;
}

Pose Pose::operator*(float factor) const {
    Pose scaled = *this;
    for (JointPose& joint : scaled.joints) {
        joint.angles *= factor;
        joint.offset *= factor;
    }
    return scaled;
}

// Reflects x: angles (10, 20, 30) become (10, -20, -30), and an offset (1, 2, 3) becomes (-1, 2,
// 3). A joint without a side keeps its name but leans the other way.
Pose Pose::mirrored() const {
    Pose mirror = *this;
    for (JointPose& joint : mirror.joints)
        joint = {counterpartOf(joint.joint), joint.angles * Vec3(1, -1, -1), joint.offset * Vec3(-1, 1, 1)};
    return mirror;
}

AnimationSet& AnimationSet::loop(std::string name, float length, const std::vector<Key>& keys) {
    // A length of 0 turns looping off, since sample() divides by the length of a loop.
    return define({.name = std::move(name), .frames = compile(keys), .length = length, .loops = length > 0});
}

AnimationSet& AnimationSet::cycle(std::string name, float length, const std::vector<Pose>& poses) {
    // Four poses over 0.6 s fall at 0, 0.15, 0.3 and 0.45; the last 0.15 s lead back to the first.
    std::vector<Key> keys;
    for (const Pose& pose : poses)
        keys.push_back({length * float(keys.size()) / float(poses.size()), pose});
    return loop(std::move(name), length, keys);
}

AnimationSet& AnimationSet::once(std::string name, const std::vector<Key>& keys, std::string next) {
    State clip{.name = std::move(name), .frames = compile(keys), .next = std::move(next)};
    clip.length = clip.frames.back().time;
    return define(std::move(clip));
}

AnimationSet& AnimationSet::hold(std::string name, const Pose& pose) {
    return once(std::move(name), {Key{0, pose}});
}

AnimationSet& AnimationSet::transition(std::string name, float seconds, std::string_view target) {
    State blend = state(target);
    blend.name = std::move(name);
    blend.next = target;
    blend.fadeSeconds = seconds;
    blend.isTransition = true;
    return define(std::move(blend));
}

AnimationSet& AnimationSet::alias(std::string name, std::string_view original, float pace) {
    State copy = state(original);
    copy.name = std::move(name);
    // Length and key times must change together: at pace 2, a 0.6 s loop takes 0.3 s. The pace
    // must be above 0.
    copy.length /= pace;
    for (Frame& frame : copy.frames)
        frame.time /= pace;
    return define(std::move(copy));
}

AnimationSet& AnimationSet::fadingIn(float seconds) {
    states.at(states.size() - 1).fadeSeconds = seconds;
    return *this;
}

AnimationSet& AnimationSet::define(State state) {
    // Taken before the push, which moves the name away and raises the size. A name defined again
    // leads to the newer state.
    indexOfState[state.name] = states.size();
    states.push_back(std::move(state));
    return *this;
}

const AnimationSet::State& AnimationSet::state(std::string_view name) const {
    const auto found = indexOfState.find(name);
    if (found == indexOfState.end())
        throw std::invalid_argument(fmt::format("no animation state \"{}\"", name));
    return states[found->second];
}

std::vector<AnimationSet::Frame> AnimationSet::compile(const std::vector<Key>& keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        throw std::invalid_argument("an animation needs keys, in order of time");
    std::vector<Frame> frames;
    for (const Key& key : keys) {
        Frame& frame = frames.emplace_back(Frame{key.time, key.ease, {}});
        for (const JointPose& joint : key.pose.joints) {
            const std::size_t number = std::ranges::find(jointNames, joint.joint) - jointNames.begin();
            if (number == jointNames.size())
                jointNames.push_back(joint.joint);
            frame.joints.resize(jointNames.size());
            frame.joints[number].angles += joint.angles;
            frame.joints[number].offset += joint.offset;
        }
    }
    return frames;
}

// The pose is a weighted sum of the two keys round the time and, on a flowing curve, of their neighbours.
void AnimationSet::State::sample(float time, std::vector<Displacement>& pose) const {
    const int count = int(frames.size());
    // Key numbers may run past either end. With four even keys in a 0.6 s loop, key -1 is the last
    // key a lap earlier, at 0.45 - 0.6 = -0.15 s, and key 4 is the first, at 0.6 s. Without a loop
    // they stop at the nearest end.
    const auto lapOf = [&](int key) { return loops ? floorToInt(float(key) / float(count)) : 0; };
    const auto frameOf = [&](int key) -> const Frame& {
        return frames[std::clamp(key - lapOf(key) * count, 0, count - 1)];
    };
    const auto timeOf = [&](int key) { return frameOf(key).time + float(lapOf(key)) * length; };
    const auto mixIn = [&](int key, float weight) {
        const std::vector<Displacement>& joints = frameOf(key).joints;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            pose[i].angles += joints[i].angles * weight;
            pose[i].offset += joints[i].offset * weight;
        }
    };

    if (loops)
        time -= std::floor(time / length) * length;
    const int to = int(std::ranges::upper_bound(frames, time, {}, &Frame::time) - frames.begin());
    const int from = to - 1;
    const float span = timeOf(to) - timeOf(from);
    // Beyond the ends of a clip that does not loop, both keys are the same frame and the span is
    // 0, so its pose holds.
    const float fraction = span > 0 ? (time - timeOf(from)) / span : 0;
    const float weight = eased(frameOf(to).ease, fraction);

    // A flowing curve passes each key at the speed that it takes from the key before to the key after.
    float leaving = 0;
    float arriving = 0;
    if (frameOf(to).ease == Ease::Flowing && span > 0) {
        // The first key of a clip that does not loop has none before it to take a speed from, so
        // the curve starts from rest.
        if (loops || from > 0)
            leaving = fraction * (1 - fraction) * (1 - fraction) * span / (timeOf(to) - timeOf(from - 1));
        if (loops || to < count - 1)
            arriving = fraction * fraction * (fraction - 1) * span / (timeOf(to + 1) - timeOf(from));
    }
    // Cleared first because mixIn() adds, and a frame may hold fewer joints than the pose.
    std::ranges::fill(pose, Displacement{});
    // The four weights add up to 1. Half-way between evenly spaced flowing keys they are -0.0625,
    // 0.5625, 0.5625 and -0.0625.
    mixIn(from - 1, -leaving);
    mixIn(from, 1 - weight - arriving);
    mixIn(to, weight + leaving);
    mixIn(to + 1, arriving);
}

} // namespace lw
