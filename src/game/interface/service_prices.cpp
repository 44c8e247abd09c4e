/*
 * Works out what repairs, reloads, medikits and resales cost or bring, and sets the panels'
 * buttons, greyed twins and price texts to match. The credit balance is read at each call, so the
 * offers have to be shown again after it changes.
 */
#include "game/interface/service_prices.h"

#include "engine/ui/text.h"
#include "game/control/credits_and_tallies.h"
#include "game/marines/marine_script_new.h"

#include <fmt/format.h>

namespace lw {

namespace {

std::string priceText(int credits) {
    return fmt::format("{}cr", credits);
}

} // namespace

std::optional<int> servicePrice(float fraction, int percentage, float costPerPercentagePoint) {
    const float level = float(percentage) / 100;
    // With 0.4 of full, a level of 75 and 2 credits a point, the price is 0.35 * 2 * 100 = 70. At
    // exactly the level there is no price.
    if (fraction < level)
        return roundToInt((level - fraction) * costPerPercentagePoint * 100);
    return std::nullopt;
}

void showMedikitOffer(const MarineScriptNew& marine, SceneObject& button, SceneObject& insufficientFunds) {
    const bool isWounded = !marine.isDead && marine.health < marine.maxHealth;
    button.setActive(isWounded);
    insufficientFunds.setActive(isWounded && CreditsAndTallies::creditBalance < MEDIKIT_PRICE);
}

void ServiceLevelButtons::showPrices(float fraction, float costPerPercentagePoint) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::optional<int> price = servicePrice(fraction, SERVICE_LEVELS[i], costPerPercentagePoint);
        // A balance equal to the price is enough. Without a price the level is already reached,
        // and the greyed twin's text is left blank; a level that is too dear shows its price
        // there.
        const bool canBeBought = price && *price <= CreditsAndTallies::creditBalance;
        const Level& level = levels[i];
        if (!level.button || !level.unavailable)
            continue;
        level.button->setActive(canBeBought);
        level.unavailable->setActive(!canBeBought);
        (canBeBought ? level.price : level.unavailablePrice)->setText(price ? priceText(*price) : "");
    }
}

void ResaleOffer::showValue(float value) const {
    if (!sellButton || !resaleUnavailableObject)
        return;
    const bool canBeSold = value > 0;
    sellButton->setActive(canBeSold);
    resalePriceObject->setActive(canBeSold);
    resaleUnavailableObject->setActive(!canBeSold);
    resaleUnavailablePriceObject->setActive(!canBeSold);
    if (canBeSold)
        resalePriceText->setText(priceText(roundToInt(value)));
    else
        resaleUnavailablePriceText->setText("n/a");
}

} // namespace lw
