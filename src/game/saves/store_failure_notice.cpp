#include "game/saves/store_failure_notice.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/store/store.h"

namespace lw {

void StoreFailureNotice::shownBy(SceneObject& sceneLine) {
    line = sceneLine;
    if (isWaitingForALine)
        show();
}

bool StoreFailureNotice::tryToStore(std::string_view what, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const Store::Error& failure) {
        Log::error("{} could not be stored: {}", what, failure.what());
        show();
        return false;
    }
}

void StoreFailureNotice::show() {
    isWaitingForALine = !line;
    // Hidden first, so that a second failure starts its time on the screen afresh.
    if (line)
        line->hide().show();
}

} // namespace lw
