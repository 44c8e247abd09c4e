/*
 * Turns the clips of an AnimationSet into joint poses. enter() picks the state, advance() moves
 * its clock and fade on each frame, and computePose() works out a pose from a Moment without
 * changing the animator. animate() then either writes that pose to the joints at once or, for a
 * culled figure in view, keeps just the Moment, which settleTransforms() turns into a pose later.
 * The pending pose and the fade share fadingFrom, so the order in which they are worked out
 * matters.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"

#include <utility>

namespace lw {
namespace {

// Worked out once a frame for all the animators. An engine reset winds the frame count back, but ends the first asker.
const std::vector<Frustum>& cameraViews(EntityId asker) {
    static std::vector<Frustum> views;
    static std::uint64_t frame = 0;
    static EntityId firstAsker;
    if (frame != Time::frameCount() || !Entity::exists(firstAsker)) {
        frame = Time::frameCount();
        firstAsker = asker;
        views.clear();
        for (const Camera* camera : Camera::live())
            views.push_back(camera->frustum());
    }
    return views;
}

} // namespace

Animator::Animator(AnimationSetPtr set, std::string_view firstState) : set(std::move(set)) {
    if (!firstState.empty())
        enter(firstState);
}

void Animator::play(std::string_view name) {
    // When the name is already playing, the state is not entered again: a stopped animator runs on
    // from the time at which it was held.
    if (name != stateName)
        playFromStart(name);
    stopped = false;
}

void Animator::playFromStart(std::string_view name) {
    if (set && !set->has(name)) {
        Log::error("{} has no animation state \"{}\"", object().path(), name);
        return;
    }
    stopped = false;
    enter(name);
}

void Animator::enter(std::string_view name) {
    // Without a set the state stays null, and animate() does nothing.
    const AnimationSet::State* next = set ? &set->state(name) : nullptr;
    // True also when play() asks for the transition's next state midway: the time and the
    // unfinished fade then carry over.
    const bool endsTransition = state && state->isTransition && state->next == name;
    stateName = name;
    if (endsTransition) {
        // The motion is the same, so the clip and the fade simply go on.
        state = next;
        return;
    }
    // Comes before the state and time change, because the fade starts from the pose that now()
    // still describes.
    if (next)
        beginFadeTo(*next);
    state = next;
    time = 0;
}

void Animator::beginFadeTo(const AnimationSet::State& next) {
    workOutPendingPose();
    // A separate vector, since computePose() may still read fadingFrom while it fills this one.
    std::vector<Displacement> leaving(set->jointNames.size());
    if (hasAnimated)
        computePose(now(), leaving);
    else
        next.sample(0, leaving);
    fadingFrom = std::move(leaving);
    // A transition keeps its fade even on a figure that has just appeared, because advance()
    // leaves it only when the fade is full. Any other state then gets 0 seconds and a fade of 1,
    // which also keeps advance() from dividing by 0.
    fadeSeconds = hasAnimated || next.isTransition ? next.fadeSeconds : 0;
    fade = fadeSeconds > 0 ? 0 : 1;
}

void Animator::start() {
    if (!set)
        return;
    for (const std::string& name : set->jointNames) {
        const Ref<SceneObject> joint = object().findDescendant(ObjectName(name));
        // A joint that is not found still gets an empty entry, so that joints[i] and pose[i] mean
        // the same joint.
        joints.push_back(joint ? Joint{joint, joint->localPosition(), joint->localRotation()} : Joint{});
        if (joint)
            pose(*joint);
    }
}

void Animator::onEnable() {
    hasAnimated = false;
}

void Animator::onDisable() {
    settleTransforms();
}

void Animator::onDestroy() {
    for (const Joint& joint : joints)
        if (joint.object)
            stopPosing(*joint.object);
}

void Animator::animate() {
    if (!state)
        return;
    if (!stopped)
        advance(Time::frameTime());
    // Set after advance(), so a state that ends within the first frame is not faded from.
    hasAnimated = true;
    if (cullingRadius <= 0) {
        // Shared by all animators for its memory alone.
        static std::vector<Displacement> pose;
        computePose(now(), pose);
        applyPose(pose);
    } else if (isSeen()) {
        // A newer seen frame overwrites a moment that was never applied; the poses between are
        // never computed.
        pendingMoment = now();
        hasPendingPose = true;
        pendingPoseIsWorkedOut = false;
        if (!std::exchange(isListedAsWaiting, true))
            listAsWaiting();
    }
}

// A program that never draws never settles them, so as the list grows it forgets those that have gone or settled.
void Animator::listAsWaiting() {
    if (waiting.size() >= forgetWaitingAt) {
        std::erase_if(waiting, [](const Ref<Animator>& animator) {
            if (animator && animator->hasPendingPose)
                return false;
            if (animator)
                animator->isListedAsWaiting = false;
            return true;
        });
        // With 100 left, the next sweep comes at 200 entries, so sweeps grow rarer as the crowd
        // grows.
        forgetWaitingAt = std::max<std::size_t>(64, waiting.size() * 2);
    }
    waiting.emplace_back(*this);
}

void Animator::settleWaitingPoses() {
    // The list is emptied before any pose is settled, so an animator listed meanwhile goes into
    // the new list and does not disturb this loop.
    for (const Ref<Animator>& animator : std::exchange(waiting, {}))
        if (Animator* listed = animator.get()) {
            listed->isListedAsWaiting = false;
            listed->settleTransforms();
        }
}

void Animator::workOutPendingPose() {
    if (hasPendingPose && !pendingPoseIsWorkedOut) {
        computePose(pendingMoment, pendingPose);
        pendingPoseIsWorkedOut = true;
    }
}

void Animator::settleTransforms() {
    if (!hasPendingPose)
        return;
    workOutPendingPose();
    // Cleared before the joints are written, so that a call back into this method from those
    // writes finds nothing waiting.
    hasPendingPose = false;
    applyPose(pendingPose);
}

void Animator::advance(float seconds) {
    const bool runsOn = !state->next.empty();
    // A state that leads on to another is never slowed: at speed 0.5 it still plays at 1, at speed
    // 2 it plays at 2.
    const float played = seconds * (runsOn ? std::max(speed, 1.0f) : speed);
    time += played;
    if (state->loops && time >= state->length)
        time = std::fmod(time, state->length);
    // A transition's fade follows its sped-up clock; any other fade takes fadeSeconds of frame
    // time whatever the speed.
    if (fade < 1)
        fade = std::min(fade + (state->isTransition ? played : seconds) / fadeSeconds, 1.0f);
    if (runsOn && (state->isTransition ? fade >= 1 : time >= state->length))
        enter(state->next);
}

void Animator::computePose(const Moment& moment, std::vector<Displacement>& pose) const {
    pose.resize(set->jointNames.size());
    moment.state->sample(moment.time, pose);
    // Past this point fadingFrom must hold one entry for each joint; with a full fade it may be
    // empty.
    if (moment.fade >= 1)
        return;
    const float weight = smoothStep(0, 1, moment.fade);
    for (std::size_t i = 0; i < pose.size(); ++i)
        pose[i] = {glm::mix(fadingFrom[i].angles, pose[i].angles, weight),
                   glm::mix(fadingFrom[i].offset, pose[i].offset, weight)};
}

void Animator::applyPose(const std::vector<Displacement>& pose) {
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (SceneObject* joint = joints[i].object.get()) {
            const Quat rest = joints[i].restRotation;
            // Displacements are relative to the rest pose, so zero angles give back exactly the
            // rest rotation.
            joint->setLocalRotation(pose[i].angles == ORIGIN ? rest : rest * euler(pose[i].angles));
            joint->setLocalPosition(joints[i].restPosition + pose[i].offset);
        }
}

bool Animator::isSeen() const {
    const Sphere figure{position(), cullingRadius};
    // With no live camera nothing is seen, and culled figures get no new pose.
    return std::ranges::any_of(cameraViews(id()), [&](const Frustum& view) { return view.touches(figure); });
}

std::string anyVariant(std::string_view family, int count) {
    return std::string(family) + std::to_string(Random::decoration().rangeInt(1, count + 1));
}

} // namespace lw
