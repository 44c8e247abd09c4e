#pragma once

#include "engine/fwd.h"

// The colony as it looks, without any behaviour: the game scene and the cut-scenes stage it alike.
namespace lw {

// On an object that stands at the bunker's place. The door's leaves are its child "doorLeaves".
void furnishBaseBuilding(SceneObject& building);
SceneObject& addHelipad();
SceneObject& addCrashedDropShip();
// The lamp posts and stores of the compound.
SceneObject& addBaseDetritus();
// The ground and everything on it that was there before the squad came.
void addColony();

} // namespace lw
