#pragma once

#include <string>

namespace lw {

// The platform, the display and the copies of the settings file. Nothing resets them. The controller inherits them.
struct DisplaySettings {
    // The platform of the build. Only tests change it.
#ifdef __ANDROID__
    static inline std::string BUILD_DEVICE = "ANDROID";
#else
    static inline std::string BUILD_DEVICE = "DESKTOP";
#endif

    // The display, as measured at launch: its size in pixels, its height over its width, and the inverse of that.
    static inline int deviceNativeScreenResolutionWidth = 800;
    static inline int deviceNativeScreenResolutionHeight = 600;
    static inline float deviceNativeScreenAspectRatio = 600.0f / 800;
    static inline float deviceNaticeScreenAspectRatioInverse = 800.0f / 600;

    // Copies of the settings file; PrintScreenResolutionsScript says what the values mean.
    static inline int screenResolutionWidth = 800;
    static inline int screenResolutionHeight = 600;
    static inline int terrainTextureDrawDistance = 2;
    static inline int terrainHasBoulders = 1;
    static inline int terrainAdditionalBaseTheming = 1;
    static inline int structuresDeform = 0;
    static inline int weatherEffects = 1;
    static inline int alienBloodEffects = 1;
    static inline std::string droneCameraEffects = "MAX";
    static inline std::string marineHeadcamEffects = "MAX";
    static inline std::string mapEffects = "MAX";

    // screen_resolution.cpp
    static void setScreenResTo(int width, int height);
    static void setScreenResToUserSelected();
    // display_settings.cpp. Adds the templates "BouldersInTerrain" and "AdditionalBaseTheming", as far as the
    // settings want them.
    static void hideOrShowExtraDetail();
};

} // namespace lw
