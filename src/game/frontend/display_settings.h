#pragma once

#include "engine/core/class_wide.h"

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
    LW_CLASS_WIDE(BUILD_DEVICE);

    // The display, as measured at launch: its size in pixels, its height over its width, and the inverse of that.
    static inline int deviceNativeScreenResolutionWidth = 800;
    LW_CLASS_WIDE(deviceNativeScreenResolutionWidth);
    static inline int deviceNativeScreenResolutionHeight = 600;
    LW_CLASS_WIDE(deviceNativeScreenResolutionHeight);
    static inline float deviceNativeScreenAspectRatio = 600.0f / 800;
    LW_CLASS_WIDE(deviceNativeScreenAspectRatio);
    static inline float deviceNaticeScreenAspectRatioInverse = 800.0f / 600;
    LW_CLASS_WIDE(deviceNaticeScreenAspectRatioInverse);

    // Copies of the settings file; PrintScreenResolutionsScript says what the values mean.
    static inline int screenResolutionWidth = 800;
    LW_CLASS_WIDE(screenResolutionWidth);
    static inline int screenResolutionHeight = 600;
    LW_CLASS_WIDE(screenResolutionHeight);
    static inline int terrainTextureDrawDistance = 2;
    LW_CLASS_WIDE(terrainTextureDrawDistance);
    static inline int terrainHasBoulders = 1;
    LW_CLASS_WIDE(terrainHasBoulders);
    static inline int terrainAdditionalBaseTheming = 1;
    LW_CLASS_WIDE(terrainAdditionalBaseTheming);
    static inline int structuresDeform = 0;
    LW_CLASS_WIDE(structuresDeform);
    static inline int weatherEffects = 1;
    LW_CLASS_WIDE(weatherEffects);
    static inline int alienBloodEffects = 1;
    LW_CLASS_WIDE(alienBloodEffects);
    static inline std::string droneCameraEffects = "MAX";
    LW_CLASS_WIDE(droneCameraEffects);
    static inline std::string marineHeadcamEffects = "MAX";
    LW_CLASS_WIDE(marineHeadcamEffects);
    static inline std::string mapEffects = "MAX";
    LW_CLASS_WIDE(mapEffects);

    // screen_resolution.cpp
    static void setScreenResTo(int width, int height);
    static void setScreenResToUserSelected();
    // display_settings.cpp. Adds the templates "BouldersInTerrain" and "AdditionalBaseTheming", as far as the
    // settings want them.
    static void hideOrShowExtraDetail();
};

} // namespace lw
