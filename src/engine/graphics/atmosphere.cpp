/*
 * Builds a ready-made time of day from a table: addTo() copies one row into a new Atmosphere and
 * gives the same object a child that carries the matching sun light. Changing the Atmosphere
 * afterwards leaves that light as it is.
 */
#include "engine/graphics/atmosphere.h"

#include "engine/graphics/light.h"
#include "engine/scene/scene_object.h"

#include <array>

namespace lw {
namespace {

// One row of the table. Colours are hex values, and the sun's pitch and yaw are Euler angles in
// degrees. The rows fill these fields by position, so a change of order here must be made in every
// row.
struct Look {
    std::uint32_t zenith, horizon, cloudColor, skyLight, groundLight, sunColor;
    float sunIntensity, sunPitch, sunYaw, clouds, stars, fogStart, fogEnd, pallor;
};

// In the order of Atmosphere::Preset.
constexpr std::array<Look, 5> LOOKS{{
    {0x4a5a8c, 0xd9a3a0, 0xf7cdb8, 0x8683a8, 0x52434e, 0xffc2a0, 0.95f, 27, 250, 0.5f, 0.15f, 110, 1650, 0.15f},
    {0x6c93b4, 0xd8c8a6, 0xf4ecdc, 0x7f8ca2, 0x5a5046, 0xfff0d0, 0.74f, 48, 295, 0.45f, 0, 150, 1900, 0},
    {0x2c2a55, 0xb8603e, 0xee9558, 0x706c98, 0x463440, 0xffa05c, 1.1f, 24, 105, 0.55f, 0.3f, 110, 1650, 0.15f},
    {0x050a1e, 0x1f3258, 0x2c3d66, 0x42568e, 0x222a46, 0x8fb0ee, 0.6f, 40, 130, 0.3f, 1, 90, 1500, 0.7f},
    {0x02030a, 0x050816, 0x241a48, 0x384260, 0x1c2032, 0xfff4e0, 1, 20, 60, 0.4f, 1, 0, 0, 0},
}};

} // namespace

Atmosphere& Atmosphere::addTo(SceneObject& object, Preset preset) {
    // The preset's number is the row's index, so a new preset needs a row at the same place.
    const Look& look = LOOKS[preset];
    auto& atmosphere = object.add<Atmosphere>();
    atmosphere.zenith = Color::hex(look.zenith);
    atmosphere.horizon = Color::hex(look.horizon);
    atmosphere.cloudColor = Color::hex(look.cloudColor);
    atmosphere.skyLight = Color::hex(look.skyLight);
    atmosphere.groundLight = Color::hex(look.groundLight);
    atmosphere.pallor = look.pallor;
    atmosphere.clouds = look.clouds;
    atmosphere.stars = look.stars;
    atmosphere.fogStart = look.fogStart;
    atmosphere.fogEnd = look.fogEnd;

    SceneObject& sun = object.addChild("sun").setEulerAngles({look.sunPitch, look.sunYaw, 0});
    sun.add<Light>(Light::Sun, Color::hex(look.sunColor), look.sunIntensity);
    return atmosphere;
}

} // namespace lw
