#pragma once

#include "engine/device/screen.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lw {

enum class saveFormat { preferenceStore = 0, iniFile = 1 };

// The desktop's graphics menu, opened and closed with Escape: the quality level, anti-aliasing, shadows, textures,
// anisotropic filtering, the window, vertical sync, a frame counter and the display's resolutions, and a way to quit.
// It outlives every scene. Its choices are kept in the preference store or in a text file of ten lines; the
// resolution chosen here is also the game's own, so that the next scene keeps it. A text file that is not as the
// menu writes it, or holds a value that none of its controls can take, is kept aside and the menu starts afresh;
// when its choices cannot be stored it says so and goes back to those that are.
class settingsMenu : public Behaviour {
public:
    static constexpr int LINE_COUNT = 10;
    static constexpr const char* INI_FILE = "QualitySettings.ini";
    static constexpr const char* PREFERENCES_FILE = "preferences.txt";

    // ---- Set by the scene ----

    saveFormat saveAs = saveFormat::iniFile;
    bool pauseTimeWhenMenuOpen = false;
    Ref<Slider> qualityLevelSlider, antiAliasSlider, shadowResolutionSlider, textureQualitySlider,
        anisotropicModeSlider, anisotropicLevelSlider;
    Ref<Text> qualityText, antiAliasText, shadowText, textureText, anisotropicModeText, anisotropicLevelText;
    Ref<Text> fpsCounterText;
    // Holds the resolution buttons; its grandparent is shown and hidden.
    Ref<SceneObject> resolutionsPanel;
    // The template of one resolution button: a Button somewhere within it, whose label is its child "Text".
    std::string resButtonPrefab;
    Ref<SceneObject> menuTransform;
    Ref<Text> currentResolutionText;
    Ref<Toggle> FPSToggle, windowedModeToggle, vSyncToggle;

    // ---- The controls ----

    void SetQuality();
    void SetWindowedMode();
    void SetVSync();
    void SetAntiAlias();
    void SetShadowResolution();
    void SetTextureQuality();
    void SetAnisotropicFiltering();
    void SetAnisotropicFilteringLevel();
    void SetResolution(int index);
    void ShowFPS();
    void ShowResolutionOptions();
    void OpenQualitySettingMenu();
    void QuitGame();
    void DeletePreferences();

    void SavePreferences();
    void LoadPreferences();

private:
    static constexpr float fpsMeasurePeriod = 0.2f;

    void start() override;
    void frame() override;
    void SetValues();
    void makeResolutionButtons();
    void applyPendingTextureQuality();
    void countFrames();
    [[nodiscard]] bool loadFromPreferenceStore();
    [[nodiscard]] bool loadFromIniFile();
    // The values of the file's ten lines, if it is as the menu writes it.
    [[nodiscard]] std::optional<std::array<std::string, LINE_COUNT>> linesOf(std::string_view file) const;
    void storePreferences();
    void showWantedResolution();
    // Once a resolution is picked, and whenever the menu closes.
    void hideResolutionOptions();

    // What the sliders and the toggles hold.
    struct Choices {
        std::array<float, 6> sliders{};
        std::array<bool, 3> toggles{};
    };
    [[nodiscard]] Choices choices() const;
    void applyChoices(const Choices& chosen);

    // ---- Working state ----

    std::vector<Resolution> resolutions;
    Ref<SceneObject> resolutionsPanelParent;
    bool openMenu = false;
    bool setMenu = false;
    bool showFPS = false;
    bool fullScreenMode = false;
    int wantedResX = 0;
    int wantedResY = 0;
    // Real seconds.
    float fpsNextPeriod = 0;
    int fpsAccumulator = 0;
    int currentFps = 0;
    bool setTextQual = false;
    float setTextQualDelay = 0;
    // Empty once the scene that it belongs to has ended.
    Ref<SceneObject> partOfThisScene;
    // Whether an input field had the keyboard last frame: its Escape is not the menu's.
    bool wasTyping = false;
    std::array<std::string, LINE_COUNT> outPut;
    std::array<std::string, LINE_COUNT> inPut;
    // As they were last loaded or stored, for a save that fails.
    Choices storedChoices;
};

} // namespace lw
