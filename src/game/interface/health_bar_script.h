#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// A solid bar above a scripted marine. Its own object shrinks along z with the health, and its renderer turns yellow
// when that is low.
class HealthBarScript : public Behaviour {
public:
    // Set in the scene: the renderer that follows the overlay transparency.
    Ref<Renderer> healthBar;

    float initialHealth = 1;
    float health = 1;

    void setInitialHealth(float initHealth) { initialHealth = health = initHealth; }
    void setHealth(float givenHealth) { health = givenHealth; }
    void inflictDamage(int damage);

private:
    void start() override;
    void periodicallySetTransparency();
};

} // namespace lw
