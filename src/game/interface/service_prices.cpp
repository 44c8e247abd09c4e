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
    if (fraction < level)
        return roundToInt((level - fraction) * costPerPercentagePoint * 100);
    return std::nullopt;
}

void showMedikitOffer(const MarineScriptNew& marine, SceneObject& button, SceneObject& insufficientFunds) {
    const bool isWounded = !marine.isDead && marine.health < marine.maxHealth;
    button.setActive(isWounded);
    insufficientFunds.setActive(isWounded && CreditsAndTallies::creditBalance < MEDIKIT_PRICE);
}

void ServiceLevelButtons::findIn(const SceneObject& section, const char* service) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = fmt::format("{}{}pct", service, SERVICE_LEVELS[i]);
        Level& level = levels[i];
        level.button = section.find(name);
        level.price = level.button->find("price")->get<Text>();
        level.unavailable = section.find(name + "Unavailable");
        level.unavailablePrice = level.unavailable->find("price")->get<Text>();
    }
}

void ServiceLevelButtons::showPrices(float fraction, float costPerPercentagePoint) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::optional<int> price = servicePrice(fraction, SERVICE_LEVELS[i], costPerPercentagePoint);
        const bool canBeBought = price && *price <= CreditsAndTallies::creditBalance;
        const Level& level = levels[i];
        level.button->setActive(canBeBought);
        level.unavailable->setActive(!canBeBought);
        (canBeBought ? level.price : level.unavailablePrice)->setText(price ? priceText(*price) : "");
    }
}

void ResaleOffer::findIn(const SceneObject& panel) {
    sellButton = panel.find("resale");
    resalePriceObject = panel.find("resale/price");
    resalePriceText = resalePriceObject->get<Text>();
    resaleUnavailableObject = panel.find("resaleUnavailable");
    resaleUnavailablePriceObject = panel.find("resaleUnavailable/price");
    resaleUnavailablePriceText = resaleUnavailablePriceObject->get<Text>();
}

void ResaleOffer::showValue(float value) const {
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
