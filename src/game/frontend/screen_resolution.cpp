/*
 * Measures the display, builds the list of resolutions that suit its shape, and decides which one
 * the game uses. At launch StoreNativeScreenResolutionScript::start puts the native size into
 * DisplaySettings, then takes the stored size or picks one. The option list, the fit test and the
 * aspect lookup read those measured values, so they mean nothing before it has run. The behaviours
 * near the end switch the screen to the player's size, a fixed one or the native one. Sizes travel
 * as text such as "1280x720" between the list, the buttons and the settings, and are parsed back
 * where numbers are needed.
 */
#include "game/frontend/screen_resolution.h"

#include "engine/device/screen.h"
#include "engine/ui/text.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/survival_start_game_parameters.h"

#include <fmt/format.h>

#include <optional>
#include <ranges>

namespace lw {

namespace {

using Settings = PrintScreenResolutionsScript;

// The sizes that are offered on a display of exactly this height over width. Places left over are empty.
struct AspectRow {
    // Compared for exact equality, which works because both sides are a single float division of
    // the same ratio: 1080 / 1920 and 9 / 16 both give 0.5625. A 1366x768 panel gives about 0.5622
    // and matches no row.
    float aspect;
    // Only on these does the launch choose a size of the row.
    bool isCommon;
    // And on these the settings screens, when nothing is stored.
    bool isKnownToTheScreens;
    Resolution sizes[8];
};

// Within a row the sizes must go from largest to smallest, since the launch takes the last option
// as the smallest and storedOrDefaultResolution searches from the end.
constexpr AspectRow ASPECT_ROWS[]{
    {10.0f / 16, true, true, {{2560, 1600}, {1920, 1200}, {1680, 1050}, {1440, 900}, {1280, 800}}},
    {3.0f / 4,
     true,
     true,
     {{2224, 1668}, {2048, 1536}, {1920, 1440}, {1440, 1080}, {1280, 960}, {1112, 834}, {1024, 768}, {800, 600}}},
    {9.0f / 16, true, true, {{1920, 1080}, {1600, 900}, {1366, 768}, {1280, 720}}},
    {800.0f / 1024, true, true, {{1024, 800}}},
    {768.0f / 1280, true, true, {{1280, 768}}},
    {600.0f / 1024, true, true, {{1024, 600}}},
    {750.0f / 1624, false, true, {{1624, 750}}},
    {621.0f / 1344, false, true, {{1344, 621}}},
    {2048.0f / 2732, false, false, {{2732, 2048}, {1366, 1024}}},
};

constexpr Resolution SMALLEST{800, 600};

std::string textOf(Resolution size) {
    return ScreenResolution::of(size.width, size.height).resolution;
}

Resolution nativeSize() {
    return {DisplaySettings::deviceNativeScreenResolutionWidth, DisplaySettings::deviceNativeScreenResolutionHeight};
}

bool fitsDisplay(Resolution size) {
    return size.width <= nativeSize().width && size.height <= nativeSize().height;
}

const AspectRow* nativeRow() {
    const AspectRow* row =
        std::ranges::find(ASPECT_ROWS, DisplaySettings::deviceNativeScreenAspectRatio, &AspectRow::aspect);
    return row != std::end(ASPECT_ROWS) ? row : nullptr;
}

bool hasCommonAspect() {
    return nativeRow() && nativeRow()->isCommon;
}

// Phones and tablets start small, for speed.
bool prefersSmallest() {
    return DisplaySettings::BUILD_DEVICE == "ANDROID" && fitsDisplay(SMALLEST);
}

// The chosen resolution starts out as the native one, so it stays native when start finds nothing
// stored and picks nothing itself.
void measureDisplay() {
    const Resolution native = Screen::nativeResolution();
    DisplaySettings::screenResolutionWidth = DisplaySettings::deviceNativeScreenResolutionWidth = native.width;
    DisplaySettings::screenResolutionHeight = DisplaySettings::deviceNativeScreenResolutionHeight = native.height;
    DisplaySettings::deviceNativeScreenAspectRatio = float(native.height) / float(native.width);
    DisplaySettings::deviceNaticeScreenAspectRatioInverse = float(native.width) / float(native.height);
}

Resolution highest4by3() {
    for (const Resolution size : {Resolution{1920, 1440}, {1440, 1080}, {1280, 960}, {1024, 768}}) {
        // The comparison is strict: a display 1920 wide gets 1440x1080, and one 1024 wide falls
        // through to 800x600.
        if (nativeSize().width > size.width)
            return size;
    }
    return SMALLEST;
}

} // namespace

std::vector<ScreenResolution> resolutionOptions() {
    // The native size goes in first, so the list is never empty and back() on it is valid.
    std::vector<ScreenResolution> options{{textOf(nativeSize())}};
    if (const AspectRow* row = nativeRow()) {
        for (const Resolution size : row->sizes) {
            // Empty places have width 0. On a 1600x900 display 1920x1080 is left out, 1600x900 is
            // dropped as a duplicate of the native entry, and 1366x768 and 1280x720 are added.
            if (size.width > 0 && fitsDisplay(size))
                Settings::addScreenResolutionOption(options, {textOf(size)});
        }
    }
    // On a 4:3 display the row has already added 800x600 with its flag true. Equality looks at the
    // text alone, so this entry with false is then dropped.
    if (prefersSmallest())
        Settings::addScreenResolutionOption(options, {textOf(SMALLEST), false});
    return options;
}

// Only a size that the display can show: one within its own, as every size of the settings screens is and as another
// device's may be, or one of the display's modes, which the graphics menu offers. A file that holds a larger one, such
// as one far larger than any display, is not followed, as the game would draw at that size.
std::optional<Resolution> storedResolution() {
    const Resolution size{Settings::getScreenResolutionWidthFromFile(), Settings::getScreenResolutionHeightFromFile()};
    if ((std::min(size.width, size.height) > 0 && fitsDisplay(size)) ||
        std::ranges::find(Screen::displayModes(), size) != Screen::displayModes().end())
        return size;
    return std::nullopt;
}

std::string storedOrDefaultResolution(const std::vector<ScreenResolution>& options) {
    if (const std::optional<Resolution> stored = storedResolution())
        return textOf(*stored);
    if (prefersSmallest())
        return textOf(SMALLEST);
    if (nativeRow() && nativeRow()->isKnownToTheScreens) {
        // Searched from the end, so the smallest size of the display's aspect wins: 1280x720 on a
        // 1920x1080 display.
        const auto flagged =
            std::ranges::find(options | std::views::reverse, true, &ScreenResolution::matchesNativeAspcectRatio);
        if (flagged != options.rend())
            return flagged->resolution;
    }
    return textOf(nativeSize());
}

void ResolutionButtons::hideAllSelected() {
    for (const Ref<SceneObject>& marker : buttonScreenResolutionSelected)
        marker->hide();
}

void ResolutionButtons::showAvailableResolutionButtons(const std::vector<ScreenResolution>& list) {
    for (int k = 0; k < COUNT; ++k) {
        const bool isOffered = k < std::ssize(list);
        if (isOffered) {
            buttonScreenResolutionText[k]->setText(list[k].resolution);
            buttonScreenResolutionSelectedText[k]->setText(list[k].resolution);
        }
        buttonScreenResolution[k]->setActive(isOffered);
    }
    hideAllSelected();
}

// Shows a marker but hides none, so the markers must be hidden beforehand, as
// showAvailableResolutionButtons does.
void ResolutionButtons::highlightSelectedResolution(const std::vector<ScreenResolution>& list) {
    for (int k = 0; k < std::ssize(list); ++k) {
        if (list[k].width() == DisplaySettings::screenResolutionWidth &&
            list[k].height() == DisplaySettings::screenResolutionHeight) {
            // A match past the last button still ends the search, but there is no marker to show
            // for it.
            if (k < COUNT)
                buttonScreenResolutionSelected[k]->show();
            return;
        }
    }
}

// The pointer leads into the caller's list and holds only until that list changes. For the list of
// getAvailableResolutions that is the next call, which refills it.
const ScreenResolution* ResolutionButtons::choose(const std::vector<ScreenResolution>& list, int number) {
    if (number < 1 || number > std::min<int>(COUNT, std::ssize(list)))
        return nullptr;
    hideAllSelected();
    buttonScreenResolutionSelected[number - 1]->show();
    return &list[number - 1];
}

ScreenResolution ScreenResolution::of(int width, int height) {
    return {fmt::format("{}x{}", width, height)};
}

int ScreenResolution::width() const {
    // stoi stops at the "x", so "1280x800" gives 1280. It throws when the text does not begin with
    // a number.
    return std::stoi(resolution);
}

int ScreenResolution::height() const {
    return std::stoi(resolution.substr(resolution.find('x') + 1));
}

const std::vector<ScreenResolution>& Settings::getAvailableResolutions() {
    listOptions = resolutionOptions();
    return listOptions;
}

void Settings::addScreenResolutionOption(std::vector<ScreenResolution>& list, ScreenResolution option) {
    if (std::ranges::find(list, option) == list.end())
        list.push_back(std::move(option));
}

void DisplaySettings::setScreenResTo(int width, int height) {
    Screen::setResolution(width, height);
}

void DisplaySettings::setScreenResToUserSelected() {
    setScreenResTo(screenResolutionWidth, screenResolutionHeight);
}

void StoreNativeScreenResolutionScript::start() {
    // Has to come first, as storedResolution and the branches below compare with the native size
    // that it sets.
    measureDisplay();
    if (const std::optional<Resolution> stored = storedResolution();
        stored && Settings::hasSetScreenResolutionFromFile()) {
        DisplaySettings::screenResolutionWidth = stored->width;
        DisplaySettings::screenResolutionHeight = stored->height;
        showDebugText("file : " + textOf(*stored));
    } else if (prefersSmallest()) {
        setResolutionFromString(textOf(SMALLEST));
    } else if (hasCommonAspect()) {
        // The last option is the smallest size of the row that fits, so a 1920x1080 display starts
        // at 1280x720.
        setResolutionFromString(Settings::getAvailableResolutions().back().resolution);
    }
}

void StoreNativeScreenResolutionScript::setResolutionFromString(const std::string& resolution) {
    showDebugText(resolution);
    Settings::setResolutionFromString(resolution);
    Settings::setSetScreenResolutionToFile();
}

void StoreNativeScreenResolutionScript::showDebugText(const std::string& text) {
    if (debugText)
        debugText->setText(text);
}

void SetScreenResolution::stChangeTo(int width, int height) {
    if (width != Screen::width() || height != Screen::height())
        DisplaySettings::setScreenResTo(width, height);
}

void SetScreenResolution::start() {
    const Resolution size = useHighest4by3ResAvailable ? highest4by3() : Resolution{x, y};
    stChangeTo(size.width, size.height);
}

void setScreenResToNative::start() {
    DisplaySettings::setScreenResTo(nativeSize().width, nativeSize().height);
}

void setScreenResToUserSelected::setResToUserSelected() {
    DisplaySettings::setScreenResToUserSelected();
}

void setTheScreenResAsUserSelected::start() {
    // The fixed size goes straight to the screen and leaves the player's choice in DisplaySettings
    // alone, so a later scene can return to it.
    if (SurvivalStartGameParameters::type == RunType::TUTORIAL)
        DisplaySettings::setScreenResTo(SMALLEST.width, SMALLEST.height);
    else
        DisplaySettings::setScreenResToUserSelected();
}

} // namespace lw
