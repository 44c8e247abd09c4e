#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class ObstacleScript;

// A priced button in a row of the Maintenance list. It is covered while it has nothing to offer or costs too much.
class ObjectProfilesButton : public Behaviour {
public:
    // Set by the template.
    Ref<SceneObject> hideOption;
    Ref<Text> priceText;

protected:
    void showPrice(int price);
    // Clicks and charges, unless the price is nothing or too much.
    static bool pay(int price);
};

// Reloads the row's sentry gun or mortar, and keeps the row's ammunition cell current.
class ObjectProfilesReloadButtonScript : public ObjectProfilesButton {
public:
    // Set by the template.
    float reloadPercentage = 100;
    // Set by the list.
    Ref<SceneObject> objectBeingReloaded;
    Ref<Text> objectsAmmoCountBarOnObjectsProfile;

    void repairClicked();

private:
    void frame() override;
    [[nodiscard]] int priceFrom(int currentPercentage) const;
};

// Repairs the row's structure, and keeps the row's health cell current.
class ObjectProfilesRepairButtonScript : public ObjectProfilesButton {
public:
    // Set by the template.
    int repairPercentage = 100;
    // Set by the list.
    Ref<ObstacleScript> obstacleBeingRepaired;
    Ref<Text> objectsHealthBarOnObjectsProfile;

    void repairClicked();

private:
    void frame() override;
};

} // namespace lw
