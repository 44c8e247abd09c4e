#pragma once

#include "engine/scene/ref.h"

#include <map>
#include <optional>
#include <string>

namespace lw {

class GameSettingsScript;

// Tells credits that come from nowhere. Between two looks within one game scene the balance may rise by no more than
// was earned (a bounty, a rescue), the wave's rewards if the wave was won meanwhile, and the full resale value of every
// structure that stood at the first look and is gone at the second. Spending only lowers the balance, so it is left
// out, and so is any change across a scene load, which sets the balance from a save.
class CreditWatch {
public:
    // Nothing, or what was wrong.
    [[nodiscard]] std::optional<std::string> look();

private:
    struct Look {
        Ref<GameSettingsScript> game;
        int balance = 0;
        int earned = 0;
        bool waveWon = false;
        // The resale value of each standing structure, by its object's id.
        std::map<EntityId, float> resale;
    };

    [[nodiscard]] static Look lookNow();

    std::optional<Look> last;
};

} // namespace lw
