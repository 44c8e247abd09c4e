#pragma once

#include "engine/scene/behaviour.h"
#include "game/interface/service_prices.h"

namespace lw {

// Keeps the prices on the selected object's panel current.
class ObjectProfilePanelScript : public Behaviour {
private:
    void start() override;
};

// On the selected object's panel: its enable switch, and the two buttons that only a mortar has.
class refreshObjectProfile : public Behaviour {
public:
    // Set by the scene. `enabledButton` is the row that holds the toggle.
    Ref<SceneObject> customiseEquipButton;
    Ref<SceneObject> fireControlButton;
    Ref<SceneObject> enabledButton;
    Ref<Toggle> toggleEnabledButton;

    void toggleEnabledChanged();
    void fireControlButtonClicked();
    void customiseEquipButtonClicked();

private:
    void onEnable() override;
    void onDisable() override { cancelTimers(); }
    void performRefresh();
};

// On the panel of the truck's gun: its enable switch, its resale value and its reload prices.
class refreshObjectProfileTruckMounted : public Behaviour {
public:
    // Set by the scene. `enabledButton` is the row that holds the toggle.
    Ref<SceneObject> enabledButton;
    Ref<Toggle> toggleEnabledButton;
    ServiceSection reload;
    ResaleOffer resaleOffer;

    void toggleEnabledChanged();

private:
    void start() override;
    void onEnable() override;
    void onDisable() override { cancelTimers(); }
    void performRefresh();
};

} // namespace lw
