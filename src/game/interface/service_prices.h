#pragma once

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

// The four buttons of a repair or a reload section. Each gives way to a greyed twin while its level is reached or
// costs more than the player has.
class ServiceLevelButtons {
public:
    // For the service "reload": the section's children "reload25pct" and "reload25pctUnavailable", each with a "price"
    // text, and likewise for 50, 75 and 100.
    void findIn(const SceneObject& section, const char* service);
    void showPrices(float fraction, float costPerPercentagePoint) const;

private:
    struct Level {
        Ref<SceneObject> button;
        Ref<Text> price;
        Ref<SceneObject> unavailable;
        Ref<Text> unavailablePrice;
    };

    std::array<Level, SERVICE_LEVELS.size()> levels;
};

// What a panel says an object would sell for.
struct ResaleOffer {
    Ref<SceneObject> sellButton;
    Ref<SceneObject> resalePriceObject;
    Ref<Text> resalePriceText;
    Ref<SceneObject> resaleUnavailableObject;
    Ref<SceneObject> resaleUnavailablePriceObject;
    Ref<Text> resaleUnavailablePriceText;

    // The panel's "resale", "resale/price", "resaleUnavailable" and "resaleUnavailable/price".
    void findIn(const SceneObject& panel);
    // A value of 0 or less cannot be had.
    void showValue(float value) const;
};

} // namespace lw
