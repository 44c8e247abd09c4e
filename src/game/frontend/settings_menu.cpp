/*
 * Runs the graphics settings menu, which outlives scene changes and keeps its state in its own
 * sliders and toggles. At start SetValues loads the stored choices into those controls, and
 * SetQuality then pushes them into Quality and Screen through one setter per setting. From then on
 * frame opens and closes the menu, re-applies vertical sync in each new scene, applies delayed
 * texture changes and counts frames. Closing the menu or quitting stores the choices, in the
 * preference store or in a text file as saveAs says. When storing fails, the controls go back to
 * the choices last loaded or stored.
 */
#include "game/frontend/settings_menu.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace lw {

namespace {

constexpr std::array<const char*, 4> SHADOW_NAMES{"Low", "Medium", "High", "VeryHigh"};
constexpr std::array<const char*, 4> TEXTURE_NAMES{"Eighth Res", "Quarter Res", "Half Res", "Full Res"};
constexpr std::array<const char*, 3> ANISOTROPY_NAMES{"Disabled", "Enabled", "ForceEnabled"};
// Sample counts by position of the anti-aliasing slider: position 2 gives 4 samples.
constexpr std::array<int, 4> SAMPLES{0, 2, 4, 8};

// The lines of the text file, in order, up to their "=".
constexpr std::array<const char*, settingsMenu::LINE_COUNT> LINE_KEYS{
    "Quality level", "Anti Alias level", "Anisotropic Mode",         "Anisotropic Level", "Show FPS",
    "Windowed Mode", "V Sync",           "Resolution(widthxheight)", "Shadow Resolution", "Texture Quality",
};
// The order must be that of LINE_KEYS, since a value is written and read back by its line's
// position. The text before the "=" is not compared on reading.
enum Line {
    QUALITY,
    ANTI_ALIAS,
    ANISOTROPIC_MODE,
    ANISOTROPIC_LEVEL,
    SHOW_FPS,
    WINDOWED,
    V_SYNC,
    RESOLUTION,
    SHADOW,
    TEXTURE
};

int valueOf(const Ref<Slider>& slider) {
    return roundToInt(slider->value());
}

// The number must fill the whole text: "", "4 ", "+4" and "4x" give nothing, and so does a number
// too large for int. A minus sign is accepted, so callers check the range themselves.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Splits at the first "x", so "1280x800" gives 1280 and 800, while "1280x800x2" fails because
// "800x2" is not a whole number.
std::optional<Resolution> resolutionOf(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = wholeNumber(text.substr(0, x));
    const std::optional<int> height = wholeNumber(text.substr(x + 1));
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return Resolution{*width, *height};
}

// The values of a file of exactly the ten lines that the menu writes, each with its "=" and a number where one
// belongs; nothing for any other text.
std::optional<std::array<std::string, settingsMenu::LINE_COUNT>> valuesOf(std::string_view file) {
    std::array<std::string, settingsMenu::LINE_COUNT> values;
    std::size_t count = 0;
    for (std::size_t start = 0; start < file.size();) {
        // Without a further line break find returns npos, and min turns that into the end of the
        // text. A line break at the very end leaves start equal to the size, so it does not count
        // as an eleventh, empty line.
        const std::size_t end = std::min(file.find('\n', start), file.size());
        std::string_view line = file.substr(start, end - start);
        start = end + 1;
        // Accepts a file whose lines end in "\r\n", as an editor on Windows may leave it;
        // otherwise the "\r" would make the number malformed.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        // The count is tested before the line is stored, so that an eleventh line is refused and
        // not written past the array.
        if (count == values.size() || equals == std::string_view::npos)
            return std::nullopt;
        values[count] = line.substr(equals + 1);
        const bool isWellFormed =
            count == RESOLUTION ? resolutionOf(values[count]).has_value() : wholeNumber(values[count]).has_value();
        if (!isWellFormed)
            return std::nullopt;
        ++count;
    }
    if (count != values.size())
        return std::nullopt;
    return values;
}

// The menu's file as it stands: its text, or nothing when there is none.
struct IniFile {
    std::optional<std::string> text;
    // Something is at its name that cannot be read.
    bool isUnreadable = false;
};

// Tells three cases apart: no file (no text, not unreadable), a readable one, and a damaged one.
// Only in the last two does loading warn or storing set anything aside.
IniFile readIniFile() {
    try {
        return {Store::loadText(settingsMenu::INI_FILE)};
    } catch (const Store::DamagedFile&) {
        return {std::nullopt, true};
    }
}

std::string preference(std::string_view key) {
    return SettingsString::plain(settingsMenu::PREFERENCES_FILE, key);
}

int preferenceOr(std::string_view key, int fallback) {
    return Store::loadOr(preference(key), fallback);
}

// storePreferences pairs its values with these names by position, so a name added or moved here
// needs the same change there. A value missing at the end of that array would compile and be
// stored as 0.
constexpr std::array<const char*, 12> PREFERENCE_KEYS{
    "prefsSaved",
    "graphicsSlider",
    "antiAliasSlider",
    "shadowResolutionSlider",
    "textureQualitySlider",
    "anisotropicModeSlider",
    "anisotropicLevelSlider",
    "wantedResolutionX",
    "wantedResolutionY",
    "FPSToggle",
    "vSyncToggle",
    "windowedModeToggle",
};

// A root object of the running scene, which dies with it.
Ref<SceneObject> aRootOfTheScene() {
    // The menu itself is kept across scenes, so an object of that kind would never show that a
    // scene has ended.
    for (const Ref<SceneObject>& root : Scene::roots())
        if (!root->isKeptAcrossScenes())
            return root;
    return nullptr;
}

} // namespace

void settingsMenu::start() {
    object().keepAcrossScenes();
    fpsNextPeriod = Time::unscaledNow() + fpsMeasurePeriod;
    resolutionsPanelParent = resolutionsPanel->parent()->parent();
    SetValues();
}

void settingsMenu::SetValues() {
    // Comes before LoadPreferences, because linesOf checks the stored quality level against this
    // maximum.
    qualityLevelSlider->maxValue = float(Quality::LEVEL_NAMES.size() - 1);
    makeResolutionButtons();
    // A first launch keeps the window that it was given.
    windowedModeToggle->setOn(!Screen::isFullScreen());
    vSyncToggle->setOn(Screen::hasVerticalSync());
    // The toggles above are set beforehand so that they keep the screen's present state when
    // nothing has been stored.
    LoadPreferences();
    // The game's own setting decides the resolution at launch; the menu's stored one only echoes it.
    wantedResX = DisplaySettings::screenResolutionWidth;
    wantedResY = DisplaySettings::screenResolutionHeight;
    showWantedResolution();
    // Comes last, as SetWindowedMode switches the screen to the wanted size and the other setters
    // read the controls filled above.
    SetQuality();
}

void settingsMenu::makeResolutionButtons() {
    // The menu keeps its own copy of the modes, as each button refers to its mode by index in this
    // list.
    resolutions = Screen::displayModes();
    Resolution last{};
    for (int index = 0; index < std::ssize(resolutions); ++index) {
        const Resolution size = resolutions[index];
        // Compared with the last size that got a button, not with the previous mode. After
        // 1280x720, 1280x800 is skipped for its equal width, and 1366x768 gets a button as it
        // differs from 1280x720 in both.
        if (size.width == last.width || size.height == last.height)
            continue;
        SceneObject& button = Scene::instantiate(resButtonPrefab);
        button.setParentKeepingLocal(resolutionsPanel);
        Ref<Button> control = button.getInChildren<Button>();
        // The index is captured by value and counts skipped modes too, so it can differ from the
        // button's place in the panel.
        control->onClick = [this, index] { SetResolution(index); };
        if (const Ref<Text> label = control->object().getInChildren<Text>())
            label->setText(fmt::format("{}x{}", size.width, size.height));
        last = size;
    }
}

void settingsMenu::frame() {
    // Every scene's frame-rate cap turns vertical sync off as it starts, so the player's choice is applied again.
    if (!partOfThisScene) {
        partOfThisScene = aRootOfTheScene();
        SetVSync();
    }
    // The field's state in the previous frame counts as well: an Escape that ends typing may
    // already have taken the focus away, and would otherwise toggle the menu too.
    const bool isTyping = static_cast<bool>(InputField::focused());
    if (Input::wasPressed(KeyCode::Escape) && !isTyping && !wasTyping)
        OpenQualitySettingMenu();
    wasTyping = isTyping;

    // While setMenu is false a change of openMenu is still to be carried out. Both branches set
    // it, so showing, hiding and saving happen once per change and not in every frame.
    if (openMenu && !setMenu) {
        menuTransform->show();
        setMenu = true;
        // Whatever has switched the screen since then is what the window toggle keeps.
        wantedResX = Screen::width();
        wantedResY = Screen::height();
        showWantedResolution();
        windowedModeToggle->setOn(!Screen::isFullScreen());
        if (pauseTimeWhenMenuOpen)
            Time::setScale(0);
    } else if (!openMenu && !setMenu) {
        menuTransform->hide();
        // The menu opens again as it first did, with the list closed.
        hideResolutionOptions();
        // When storing fails, this puts the controls back to the choices last stored, so the menu
        // later opens with those.
        SavePreferences();
        setMenu = true;
        if (pauseTimeWhenMenuOpen)
            Time::setScale(1);
    }
    applyPendingTextureQuality();
    countFrames();
}

// SetTextureQuality restarts the delay at each change, so dragging the slider changes the textures
// once, after it has come to rest, and not at every step.
void settingsMenu::applyPendingTextureQuality() {
    if (!setTextQual)
        return;
    if (setTextQualDelay > 0) {
        setTextQualDelay -= Time::frameTime();
        return;
    }
    // The limit runs against the slider: position 3, "Full Res", gives 0, and position 0, "Eighth
    // Res", gives 3.
    Quality::current().textureLimit = 3 - std::clamp(valueOf(textureQualitySlider), 0, 3);
    setTextQual = false;
}

void settingsMenu::countFrames() {
    if (!showFPS) {
        fpsCounterText->setText("");
        // So that the first reading, once the counter is on, covers one period and not all the time it was off.
        fpsAccumulator = 0;
        fpsNextPeriod = Time::unscaledNow() + fpsMeasurePeriod;
        return;
    }
    ++fpsAccumulator;
    // Unscaled time keeps the counter going while the open menu has set the time scale to 0.
    if (Time::unscaledNow() > fpsNextPeriod) {
        // Frames counted, divided by the period in seconds: with a period of half a second, 30
        // frames read as 60.
        currentFps = static_cast<int>(float(fpsAccumulator) / fpsMeasurePeriod);
        fpsAccumulator = 0;
        // Moves on from the last deadline and not from the present time, so the little by which a
        // frame overshoots does not add up.
        fpsNextPeriod += fpsMeasurePeriod;
        fpsCounterText->setText(fmt::format("FPS:{}", currentFps));
    }
}

// The level is set first and the single settings after it, so that the player's own sliders have
// the last word whatever the level brings with it. Anything that changes the controls in code
// calls this to carry them over to the engine.
void settingsMenu::SetQuality() {
    Quality::current().setLevel(valueOf(qualityLevelSlider));
    qualityText->setText(Quality::LEVEL_NAMES[Quality::current().level]);
    SetWindowedMode();
    SetVSync();
    SetAntiAlias();
    SetShadowResolution();
    SetTextureQuality();
    SetAnisotropicFiltering();
    SetAnisotropicFilteringLevel();
}

void settingsMenu::SetWindowedMode() {
    // Remembered because SetResolution applies the same mode again after it has switched the size.
    fullScreenMode = !windowedModeToggle->isOn();
    Screen::setResolution(wantedResX, wantedResY);
    Screen::setFullScreen(fullScreenMode);
}

void settingsMenu::SetVSync() {
    Screen::setVerticalSync(vSyncToggle->isOn());
}

void settingsMenu::SetAntiAlias() {
    const int level = valueOf(antiAliasSlider);
    // A position outside the table leaves both the setting and its label as they were. The shadow
    // and anisotropic mode setters do the same.
    if (level < 0 || level >= std::ssize(SAMPLES))
        return;
    Quality::current().antiAliasing = SAMPLES[level];
    antiAliasText->setText(level == 0 ? std::string("Off")
                                      : fmt::format("{}x Multi Sampling", Quality::current().antiAliasing));
}

void settingsMenu::SetShadowResolution() {
    const int level = valueOf(shadowResolutionSlider);
    if (level < 0 || level >= std::ssize(SHADOW_NAMES))
        return;
    Quality::current().shadowResolution = level;
    shadowText->setText(SHADOW_NAMES[level]);
}

void settingsMenu::SetTextureQuality() {
    // Only the label changes at once; applyPendingTextureQuality sets the texture limit once a
    // tenth of a second has run down.
    setTextQualDelay = 0.1f;
    setTextQual = true;
    if (const int level = valueOf(textureQualitySlider); level >= 0 && level < std::ssize(TEXTURE_NAMES))
        textureText->setText(TEXTURE_NAMES[level]);
}

void settingsMenu::SetAnisotropicFiltering() {
    const int mode = valueOf(anisotropicModeSlider);
    if (mode < 0 || mode >= std::ssize(ANISOTROPY_NAMES))
        return;
    Quality::current().anisotropy = static_cast<Quality::Anisotropy>(mode);
    anisotropicModeText->setText(ANISOTROPY_NAMES[mode]);
}

void settingsMenu::SetAnisotropicFilteringLevel() {
    Quality::current().anisotropyLevel = valueOf(anisotropicLevelSlider);
    anisotropicLevelText->setText(std::to_string(Quality::current().anisotropyLevel));
}

void settingsMenu::SetResolution(int index) {
    // The index is a place in the list of modes, and at() throws if it is out of range.
    const Resolution size = resolutions.at(index);
    wantedResX = size.width;
    wantedResY = size.height;
    Screen::setResolution(wantedResX, wantedResY);
    Screen::setFullScreen(fullScreenMode);
    showWantedResolution();
    hideResolutionOptions();
    // Passed on to the game's own resolution setting as well, since SetValues takes the size from
    // there and not from the one stored with the menu's choices.
    PrintScreenResolutionsScript::setResolutionFromString(fmt::format("{}x{}", wantedResX, wantedResY));
}

void settingsMenu::ShowFPS() {
    // Flips the flag without reading FPSToggle, so code that sets the toggle has to set showFPS
    // too, as applyChoices and both loaders do.
    showFPS = !showFPS;
}

void settingsMenu::ShowResolutionOptions() {
    resolutionsPanelParent->setActive(!resolutionsPanelParent->isActiveSelf());
}

void settingsMenu::hideResolutionOptions() {
    resolutionsPanelParent->setActive(false);
}

void settingsMenu::OpenQualitySettingMenu() {
    // Only asks for the change; frame carries it out. Escape is read before that step, so the menu
    // reacts in the same frame.
    openMenu = !openMenu;
    setMenu = false;
}

// The menu may still be open here, and its choices would be lost without this, as otherwise they
// are stored when it closes.
void settingsMenu::QuitGame() {
    SavePreferences();
    Device::quit();
}

// Removes the entries by name, so others in the same file stay. The text file and the settings now
// in force are not touched.
void settingsMenu::DeletePreferences() {
    for (const char* key : PREFERENCE_KEYS)
        Store::remove(preference(key));
}

void settingsMenu::showWantedResolution() {
    currentResolutionText->setText(fmt::format("{}x{}", wantedResX, wantedResY));
}

// storedChoices follows what was last stored successfully, and a failed attempt returns the
// controls and the engine to it. The wanted resolution is not part of the choices and stays as it
// is.
void settingsMenu::SavePreferences() {
    if (StoreFailureNotice::tryToStore("The graphics settings", [this] { storePreferences(); }))
        storedChoices = choices();
    else
        applyChoices(storedChoices);
}

void settingsMenu::storePreferences() {
    if (saveAs == saveFormat::preferenceStore) {
        Store::Transaction transaction(PREFERENCES_FILE, Store::Transaction::KeepOtherTags);
        // In the order of PREFERENCE_KEYS. The leading 1 belongs to "prefsSaved", without which
        // loadFromPreferenceStore ignores the rest.
        const std::array<int, PREFERENCE_KEYS.size()> values{
            1,
            valueOf(qualityLevelSlider),
            valueOf(antiAliasSlider),
            valueOf(shadowResolutionSlider),
            valueOf(textureQualitySlider),
            valueOf(anisotropicModeSlider),
            valueOf(anisotropicLevelSlider),
            wantedResX,
            wantedResY,
            int(showFPS),
            int(vSyncToggle->isOn()),
            int(windowedModeToggle->isOn()),
        };
        // What the store holds already is not written again, so that storing it again cannot fail.
        bool isStored = true;
        // Stops looking things up at the first difference. An absent entry counts as a difference
        // too, so a first save writes all of them.
        for (std::size_t i = 0; i < values.size(); ++i)
            isStored = isStored && Store::tryLoadValue(preference(PREFERENCE_KEYS[i])) == Store::Value(values[i]);
        if (isStored)
            return;
        for (std::size_t i = 0; i < values.size(); ++i)
            Store::save(preference(PREFERENCE_KEYS[i]), values[i]);
        transaction.commit();
    } else if (saveAs == saveFormat::iniFile) {
        outPut[QUALITY] = std::to_string(valueOf(qualityLevelSlider));
        outPut[ANTI_ALIAS] = std::to_string(valueOf(antiAliasSlider));
        outPut[ANISOTROPIC_MODE] = std::to_string(valueOf(anisotropicModeSlider));
        outPut[ANISOTROPIC_LEVEL] = std::to_string(valueOf(anisotropicLevelSlider));
        outPut[SHOW_FPS] = std::to_string(int(showFPS));
        outPut[WINDOWED] = std::to_string(int(windowedModeToggle->isOn()));
        outPut[V_SYNC] = std::to_string(int(vSyncToggle->isOn()));
        outPut[RESOLUTION] = fmt::format("{}x{}", wantedResX, wantedResY);
        outPut[SHADOW] = std::to_string(valueOf(shadowResolutionSlider));
        outPut[TEXTURE] = std::to_string(valueOf(textureQualitySlider));
        std::string text;
        for (std::size_t line = 0; line < LINE_COUNT; ++line)
            text += fmt::format("{}={}\n", LINE_KEYS[line], outPut[line]);
        // A file that the menu could not read is set aside as it is replaced, as the store sets a damaged file aside.
        const IniFile old = readIniFile();
        // Equal text is not written again, so closing the menu without a change leaves the file
        // alone. With no old file the comparison is false and the text is written.
        if (old.text == text)
            return;
        // The last argument is true for a file that is unreadable or that linesOf refuses, which
        // are the cases in which loadFromIniFile has warned. An ordinary older file is simply
        // replaced.
        Store::saveText(INI_FILE, text, old.isUnreadable || (old.text && !linesOf(*old.text)));
    }
}

void settingsMenu::LoadPreferences() {
    // With any other saveAs nothing is read, and this counts as loaded, so the controls stay as
    // SetValues left them.
    const bool loaded = saveAs == saveFormat::preferenceStore ? loadFromPreferenceStore()
                        : saveAs == saveFormat::iniFile       ? loadFromIniFile()
                                                              : true;
    if (!loaded) {
        wantedResX = Screen::width();
        wantedResY = Screen::height();
        showWantedResolution();
    }
    // Taken whether or not anything was loaded, so that even a failed first save has choices to go
    // back to.
    storedChoices = choices();
}

// Goes beyond valuesOf by checking each number against its slider's range, so the ranges must be
// set up before. One unsuitable value, such as 2 for a switch, refuses the whole file and not just
// its line.
std::optional<std::array<std::string, settingsMenu::LINE_COUNT>> settingsMenu::linesOf(std::string_view file) const {
    const std::optional<std::array<std::string, LINE_COUNT>> values = valuesOf(file);
    if (!values)
        return std::nullopt;
    // The dereference holds because valuesOf has already parsed this text as a number. RESOLUTION
    // is the exception and goes through resolutionOf.
    const auto number = [&values](Line line) { return *wholeNumber((*values)[line]); };
    const auto suits = [&number](Line line, const Ref<Slider>& slider) {
        return float(number(line)) >= slider->minValue && float(number(line)) <= slider->maxValue;
    };
    const auto isSwitch = [&number](Line line) { return number(line) == 0 || number(line) == 1; };
    const Resolution wanted = *resolutionOf((*values)[RESOLUTION]);
    const bool isSensible = suits(QUALITY, qualityLevelSlider) && suits(ANTI_ALIAS, antiAliasSlider) &&
                            suits(ANISOTROPIC_MODE, anisotropicModeSlider) &&
                            suits(ANISOTROPIC_LEVEL, anisotropicLevelSlider) && suits(SHADOW, shadowResolutionSlider) &&
                            suits(TEXTURE, textureQualitySlider) && isSwitch(SHOW_FPS) && isSwitch(WINDOWED) &&
                            isSwitch(V_SYNC) && std::max(wanted.width, wanted.height) <= Screen::LONGEST_SIDE;
    return isSensible ? values : std::nullopt;
}

// The order of the sliders and toggles here is the order in which applyChoices puts them back;
// change both together.
settingsMenu::Choices settingsMenu::choices() const {
    return {{qualityLevelSlider->value(), antiAliasSlider->value(), shadowResolutionSlider->value(),
             textureQualitySlider->value(), anisotropicModeSlider->value(), anisotropicLevelSlider->value()},
            {showFPS, vSyncToggle->isOn(), windowedModeToggle->isOn()}};
}

void settingsMenu::applyChoices(const Choices& chosen) {
    const std::array sliders{qualityLevelSlider,   antiAliasSlider,       shadowResolutionSlider,
                             textureQualitySlider, anisotropicModeSlider, anisotropicLevelSlider};
    for (std::size_t i = 0; i < sliders.size(); ++i)
        sliders[i]->setValue(chosen.sliders[i]);
    showFPS = chosen.toggles[0];
    FPSToggle->setOn(showFPS);
    vSyncToggle->setOn(chosen.toggles[1]);
    windowedModeToggle->setOn(chosen.toggles[2]);
    // Brings the quality level, textures, window mode and the rest back in line with the restored
    // controls.
    SetQuality();
}

bool settingsMenu::loadFromPreferenceStore() {
    // Anything but a stored 1 means that no set of choices was saved, and the caller then falls
    // back to the screen's present size.
    if (preferenceOr("prefsSaved", 0) != 1)
        return false;
    // A slider whose entry is missing keeps its present value, whereas a toggle below counts as
    // off unless a 1 is stored.
    qualityLevelSlider->setValue(float(preferenceOr("graphicsSlider", valueOf(qualityLevelSlider))));
    antiAliasSlider->setValue(float(preferenceOr("antiAliasSlider", valueOf(antiAliasSlider))));
    shadowResolutionSlider->setValue(float(preferenceOr("shadowResolutionSlider", valueOf(shadowResolutionSlider))));
    textureQualitySlider->setValue(float(preferenceOr("textureQualitySlider", valueOf(textureQualitySlider))));
    anisotropicModeSlider->setValue(float(preferenceOr("anisotropicModeSlider", valueOf(anisotropicModeSlider))));
    anisotropicLevelSlider->setValue(float(preferenceOr("anisotropicLevelSlider", valueOf(anisotropicLevelSlider))));
    wantedResX = preferenceOr("wantedResolutionX", Screen::width());
    wantedResY = preferenceOr("wantedResolutionY", Screen::height());
    FPSToggle->setOn(preferenceOr("FPSToggle", 0) == 1);
    showFPS = FPSToggle->isOn();
    vSyncToggle->setOn(preferenceOr("vSyncToggle", 0) == 1);
    windowedModeToggle->setOn(preferenceOr("windowedModeToggle", 0) == 1);
    showWantedResolution();
    return true;
}

bool settingsMenu::loadFromIniFile() {
    const IniFile file = readIniFile();
    const auto values = file.text ? linesOf(*file.text) : std::nullopt;
    if (!values) {
        // A missing file is the normal first launch and passes in silence. One that is damaged or
        // refused is reported to the log and the player, but stays untouched until the next save.
        if (file.text || file.isUnreadable) {
            Log::warning("{} cannot be read, or is not as the menu writes it, so the graphics settings start afresh; "
                         "it is kept aside when they are stored",
                         INI_FILE);
            StoreFailureNotice::tellDamaged(INI_FILE);
        }
        return false;
    }
    inPut = *values;
    // Every line has passed linesOf by now, so the number is there to dereference. RESOLUTION is
    // read separately below.
    const auto number = [this](Line line) { return float(*wholeNumber(inPut[line])); };
    qualityLevelSlider->setValue(number(QUALITY));
    antiAliasSlider->setValue(number(ANTI_ALIAS));
    anisotropicModeSlider->setValue(number(ANISOTROPIC_MODE));
    anisotropicLevelSlider->setValue(number(ANISOTROPIC_LEVEL));
    shadowResolutionSlider->setValue(number(SHADOW));
    textureQualitySlider->setValue(number(TEXTURE));
    const Resolution wanted = *resolutionOf(inPut[RESOLUTION]);
    wantedResX = wanted.width;
    wantedResY = wanted.height;
    showWantedResolution();
    FPSToggle->setOn(number(SHOW_FPS) == 1);
    // Follows the toggle, as countFrames looks at the flag and not at the control.
    showFPS = FPSToggle->isOn();
    windowedModeToggle->setOn(number(WINDOWED) == 1);
    vSyncToggle->setOn(number(V_SYNC) == 1);
    return true;
}

} // namespace lw
