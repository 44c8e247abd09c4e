/*
 * Takes a snapshot of the balance, the earnings, the wave's state and the standing structures'
 * resale values on each call, and holds the rise in the balance against what the last two
 * snapshots can explain. It has to be called often, since a gain and an equal spend between two
 * calls cancel out.
 */
#include "monkey/credit_watch.h"

#include "engine/scene/scene.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_instance.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"

#include <fmt/format.h>

namespace lw {
namespace {

// Resale values are rounded when paid, once for each structure sold.
constexpr float ROUNDING = 0.5f;

bool isStanding(const SceneObject& object) {
    const Ref<ObstacleScript> obstacle = object.get<ObstacleScript>();
    return object.isActive() && !(obstacle && obstacle->isDead());
}

} // namespace

CreditWatch::Look CreditWatch::lookNow() {
    Look now{GameInstance::INSTANCE, CreditsAndTallies::creditBalance, CreditsAndTallies::creditsEarnedDuringWave};
    if (!now.game)
        return now;
    now.waveWon = RunState::waveCompleted && RunState::hasPlayStopped && !RunState::waveFailed;
    for (const Ref<SceneObject>& object : Scene::allObjects())
        if (const Ref<ObjectPlacementScript> placement = object->get<ObjectPlacementScript>();
            placement && placement->isResellable && isStanding(*object))
            now.resale[object->id()] = placement->resaleValue;
    return now;
}

std::optional<std::string> CreditWatch::look() {
    const Look now = lookNow();
    // The new snapshot replaces the old one even when nothing is compared, so the next call starts
    // from here.
    const std::optional<Look> before = std::exchange(last, now);
    if (!now.game || !before || before->game != now.game)
        return std::nullopt;

    // A tally that fell, from 50 to 0 say, counts as nothing earned instead of lowering the
    // allowance.
    float allowed = static_cast<float>(std::max(now.earned - before->earned, 0));
    // Looks for the change to won, so the reward is allowed once and not again on later looks.
    if (now.waveWon && !before->waveWon)
        allowed += static_cast<float>(WaveParameters::waveCompletionReward +
                                      std::max(WaveParameters::waveEarlyCompletionBonus, 0));
    for (const auto& [id, value] : before->resale)
        if (!now.resale.contains(id))
            allowed += value + ROUNDING;

    // With 30 earned and a structure worth 25 gone, the allowance is 55.5: a rise of 55 passes and
    // one of 56 is reported.
    const int rise = now.balance - before->balance;
    if (static_cast<float>(rise) <= allowed)
        return std::nullopt;
    return fmt::format("the balance rose from {} to {}, but only {:.0f} was earned, won or sold", before->balance,
                       now.balance, allowed);
}

} // namespace lw
