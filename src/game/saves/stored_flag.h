#pragma once

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace lw {

// Stores a flag that is not worth interrupting the game for. False, after a warning, when it cannot be written.
inline bool tryToStoreFlag(std::string_view settings, bool value) {
    try {
        Store::save(settings, value);
        return true;
    } catch (const Store::Error& failure) {
        Log::warning("A setting could not be stored: {}", failure.what());
        return false;
    }
}

} // namespace lw
