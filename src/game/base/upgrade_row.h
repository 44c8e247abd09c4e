#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>

namespace lw {

// One row of an upgrade view: three grades, of which the first is always owned and the other two are bought in two
// steps, buy and then confirm.
class UpgradeRow {
public:
    // As the marines' armour levels and the mortars' grades count them.
    enum Grade { Standard, Medium, Heavy };

    constexpr UpgradeRow(const char* folder, int mediumPrice, int heavyPrice)
        : folder(folder), prices{0, mediumPrice, heavyPrice} {}

    // The row is the child of `parent` named after its folder. It holds "standardAvailable" (the equip button) and
    // "standardEquipped"; "mediumAvailable", "mediumEquipped", "mediumBuy" and "mediumInsufficientFunds"; the same four
    // for "heavy"; and "medBuyConfirmPurchase" and "hvyBuyConfirmPurchase".
    void findIn(const SceneObject& parent);

    void showGrade(Grade grade, bool isOwned, bool isEquipped) const;
    // Any other number than a grade's shows the standard one as equipped.
    void show(int equippedGrade, bool ownsMedium, bool ownsHeavy) const;

    // Asks for confirmation, if the player has the credits.
    void offer(Grade grade) const;
    // Takes the confirm button away and charges for the grade, unless it is owned or the credits are short.
    [[nodiscard]] bool purchase(Grade grade, bool isOwned) const;
    void hideConfirmButtons() const;

private:
    struct Controls {
        Ref<SceneObject> available;
        Ref<SceneObject> equipped;
        Ref<SceneObject> buy;
        Ref<SceneObject> insufficientFunds;
        Ref<SceneObject> buyConfirmButton;
    };

    [[nodiscard]] bool canAfford(Grade grade) const;

    const char* folder;
    std::array<int, 3> prices;
    std::array<Controls, 3> controls;
};

// A full-screen view takes the place of the console and of the map camera while it is open.
void coverBattleScreen();
void uncoverBattleScreen();

} // namespace lw
