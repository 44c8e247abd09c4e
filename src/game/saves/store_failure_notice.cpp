/*
 * Turns store failures and damaged files into a notice on the scene's line. tryToStore() and
 * tellDamaged() both end in show(), which keeps the text while there is no line; shownBy() then
 * delivers it once a scene provides one.
 */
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
    // The titles are cleared only when nothing waits, which lets a file be told of again in a
    // later scene. A waiting notice keeps them, so that a further damaged file joins the same
    // list.
    if (isWaitingForALine)
        show(shownText);
    else
        damagedTitles.clear();
}

bool StoreFailureNotice::tryToStore(std::string_view what, const std::function<void()>& write) {
    // Only the store's own errors are caught; others pass on to the caller.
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

// Two are named; of more, the first is, so that the words fit the line whatever was found.
std::string StoreFailureNotice::damagedText(const std::vector<std::string>& titles) {
    const auto lowered = [](std::string title) {
        // tolower() is undefined for a negative char other than EOF, hence the cast.
        if (!title.empty())
            title[0] = char(std::tolower(static_cast<unsigned char>(title[0])));
        return title;
    };
    std::string names = titles.empty() ? "" : titles[0];
    if (titles.size() == 2)
        names += " and " + lowered(titles[1]);
    else if (titles.size() > 2)
        names += fmt::format(" and {} other files", titles.size() - 1);
    return fmt::format("{} damaged.\nDefaults in use.", names);
}

void StoreFailureNotice::tellDamaged(std::string_view fileName) {
    const std::optional<std::string> title = damagedFileTitle(fileName);
    // Files without a title are passed over, and a title already listed is not told twice.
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
