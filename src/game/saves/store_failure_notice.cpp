#include "game/saves/store_failure_notice.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/saves/data_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace lw {

void StoreFailureNotice::shownBy(SceneObject& sceneLine, Text& text) {
    line = sceneLine;
    lineText = text;
    if (isWaitingForALine)
        show(shownText);
    else
        damagedTitles.clear();
}

bool StoreFailureNotice::tryToStore(std::string_view what, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const Store::Error& failure) {
        Log::error("{} could not be stored: {}", what, failure.what());
        show(TEXT);
        return false;
    }
}

void StoreFailureNotice::listenToTheStore() {
    Store::listenForDamage(tellDamaged);
}

std::string StoreFailureNotice::damagedText(const std::vector<std::string>& titles) {
    std::string names;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        std::string title = titles[i];
        if (i > 0 && !title.empty())
            title[0] = char(std::tolower(static_cast<unsigned char>(title[0])));
        names += (i == 0 ? "" : i + 1 == titles.size() ? " and " : ", ") + title;
    }
    return fmt::format("{} damaged.\nDefaults in use.", names);
}

void StoreFailureNotice::tellDamaged(std::string_view fileName) {
    const std::optional<std::string> title = damagedFileTitle(fileName);
    if (!title || std::ranges::find(damagedTitles, *title) != damagedTitles.end())
        return;
    damagedTitles.push_back(*title);
    show(damagedText(damagedTitles));
}

void StoreFailureNotice::show(std::string text) {
    shownText = std::move(text);
    isWaitingForALine = !line;
    if (!line)
        return;
    if (lineText)
        lineText->setText(shownText);
    // Hidden first, so that a second notice starts its time on the screen afresh.
    line->hide().show();
}

} // namespace lw
