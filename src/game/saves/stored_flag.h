#pragma once

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace lw {

// Stores a flag that is not worth interrupting the game for: a failure is only logged.
inline void tryToStoreFlag(std::string_view settings, bool value) {
    try {
        Store::save(settings, value);
    } catch (const Store::Error& failure) {
        Log::error("A flag could not be stored: {}", failure.what());
    }
}

} // namespace lw
