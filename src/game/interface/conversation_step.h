#pragma once

#include <string_view>

namespace lw {

// One step of a scripted conversation.
struct ConversationStep {
    enum Speaker { MarineOne, MarineTwo, Miner, Nobody };

    std::string_view name;
    Speaker speaker;
    // Seconds until the next step.
    float delay;
    std::string_view line;
};

} // namespace lw
