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

    // A grade's equip button, the sign that takes its place once equipped, and for the two grades that are sold the buy
    // button, the note that the credits are short and the confirm button.
    struct Controls {
        Ref<SceneObject> available;
        Ref<SceneObject> equipped;
        Ref<SceneObject> buy;
        Ref<SceneObject> insufficientFunds;
        Ref<SceneObject> buyConfirmButton;
    };

    constexpr UpgradeRow(const char* folder, int mediumPrice, int heavyPrice)
        : folder(folder), prices{0, mediumPrice, heavyPrice} {}

    // The name of the row's object.
    [[nodiscard]] const char* name() const { return folder; }

    // Set by whoever makes the row, in the order of the grades. Until then the row shows and sells nothing.
    std::array<Controls, 3> controls;

    void showGrade(Grade grade, bool isOwned, bool isEquipped) const;
    // Any other number than a grade's shows the standard one as equipped.
    void show(int equippedGrade, bool ownsMedium, bool ownsHeavy) const;

    // Asks for confirmation, if the player has the credits.
    void offer(Grade grade) const;
    // Takes the confirm button away and charges for the grade, unless it is owned or the credits are short.
    [[nodiscard]] bool purchase(Grade grade, bool isOwned) const;
    void hideConfirmButtons() const;

private:
    [[nodiscard]] bool isMade() const { return bool(controls[Heavy].buyConfirmButton); }
    [[nodiscard]] bool canAfford(Grade grade) const;

    const char* folder;
    std::array<int, 3> prices;
};

// A full-screen view takes the place of the console and of the map camera while it is open.
void coverBattleScreen();
void uncoverBattleScreen();

} // namespace lw
