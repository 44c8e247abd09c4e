#pragma once

#include "engine/fwd.h"

namespace lw {

struct ShopItem;

// Gives the object the item's look, upright and with nothing that works.
void addShopModel(SceneObject& object, const ShopItem& item);

} // namespace lw
