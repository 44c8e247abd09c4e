#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>
#include <optional>

namespace lw {

class MarineScriptNew;

inline constexpr int MEDIKIT_PRICE = 200;
// Repairs and reloads are sold up to these percentages of full.
inline constexpr std::array SERVICE_LEVELS{25, 50, 75, 100};

// The credits for raising health or ammunition from `fraction` of full to `percentage`; nothing when it is there
// already.
[[nodiscard]] std::optional<int> servicePrice(float fraction, int percentage, float costPerPercentagePoint);

// What an object's panel goes by, 0..1.
[[nodiscard]] float shownHealthFraction(const SceneObject& placedObject);
[[nodiscard]] float shownAmmunitionFraction(const SceneObject& gun);

// The button shows for a wounded marine, with the note over it while the credits are short.
void showMedikitOffer(const MarineScriptNew& marine, SceneObject& button, SceneObject& insufficientFunds);

// The four buttons of a repair or a reload section, one for each of SERVICE_LEVELS, filled in by whoever makes them.
// Each gives way to a greyed twin while its level is reached or costs more than the player has.
struct ServiceLevelButtons {
    struct Level {
        Ref<SceneObject> button;
        Ref<Text> price;
        Ref<SceneObject> unavailable;
        Ref<Text> unavailablePrice;
    };

    std::array<Level, SERVICE_LEVELS.size()> levels;

    // Passes over a level that the screen lacks.
    void showPrices(float fraction, float costPerPercentagePoint) const;
};

// A repair or a reload section of a panel: the section, which shows while the service applies, and its buttons.
struct ServiceSection {
    Ref<SceneObject> section;
    ServiceLevelButtons buttons;
};

// What a panel says an object would sell for: the sell button and its greyed twin, each with its price.
struct ResaleOffer {
    Ref<SceneObject> sellButton;
    Ref<SceneObject> resalePriceObject;
    Ref<Text> resalePriceText;
    Ref<SceneObject> resaleUnavailableObject;
    Ref<SceneObject> resaleUnavailablePriceObject;
    Ref<Text> resaleUnavailablePriceText;

    // A value of 0 or less cannot be had. Does nothing on a panel without an offer.
    void showValue(float value) const;
};

// What the selected object's panel offers; set by the scene.
struct ObjectPanelServices {
    static inline ResaleOffer resale;
    LW_CLASS_WIDE(resale);
    static inline ServiceSection reload, repair;
    LW_CLASS_WIDE(reload);
    LW_CLASS_WIDE(repair);
    static inline Ref<Text> repairHeading;
    LW_CLASS_WIDE(repairHeading);
};

} // namespace lw
