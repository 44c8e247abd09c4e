#include "engine/store/file_format.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/control/save_links.h"
#include "game/saves/obfuscated_save_tag_names.h"
#include "support/workshop_test.h"

#include <fstream>
#include <iterator>

namespace lw {
namespace {

// What a save of a base that has been built up and equipped holds, down to the last value. The figures were taken
// from saves of this very base, so a change of one means that a save now holds something else: either a field has
// stopped reaching its record, or an old save no longer loads as it did.
class SaveContentsPlay : public WorkshopTest {
protected:
    void buyGrade(const std::string& row, std::string_view grade) {
        const std::string upper = grade == "medium" ? "med" : "hvy";
        tap(row + "/" + std::string(grade) + "Buy");
        pay(row + "/" + upper + "BuyConfirmPurchase");
        if (!row.ends_with("trigger"))
            tap(row + "/" + std::string(grade) + "Available");
    }

    void buildAndEquip() {
        buy("wall2", site(60, 100));
        buy("sentryGun1", site(120, 100));
        mortarGunScript& mortar = *buy("mortarGun", site(0, 105))->get<mortarGunScript>();
        openServices(mortar.object());
        tap("Upgrades");
        for (const std::string row : {"mortar", "shells", "bomblets", "trigger"})
            buyGrade("/MortarManagementView/mortar/" + row, row == "shells" ? "heavy" : "medium");
        tap("/MortarManagementView/Header/Close");
        tap("Fire control");
        tap("Select target");
        const Vec3 target = site(0, 200);
        flyOver(target);
        driver.pressWorld(target, 0.1f);
        tap("Lock target");
        driver.wait(2.5f);
        tap("MANUAL");
        tap("TIMER");
        tap("Shorter");
        tap("Fire on the timer");
        tap("Equip");

        tap("Marines");
        tap("Overview");
        CanvasMarinesKitViewScript::display(2);
        const std::string kit = "/CanvasMarinesKitView/marine/";
        buyGrade(kit + "grenades", "heavy");
        buyGrade(kit + "bodyArmour", "medium");
        buyGrade(kit + "bullets", "medium");
        tap(kit + "flameGunAvailable");
        tap("Close");

        tap("Drone");
        const std::string drone = "/DroneManagementView/drone/";
        buyGrade(drone + "armourPlating", "heavy");
        buyGrade(drone + "charger", "medium");
        tap("Close");
    }

    // Every tag and value of the save but its date, one a line.
    [[nodiscard]] std::string contentsOf(std::string_view saveName) const {
        std::ifstream file(dataFolder.path() / UniqueSaveManager::fileNameOf(saveName), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const std::optional<Store::Tags> tags = Store::decodeFile(bytes, "Vomelquin");
        EXPECT_TRUE(tags) << saveName;
        const std::string& date = ObfuscatedSaveTagNames::tagToObfuscatedNameMap().at("saveDate");
        std::string contents;
        for (const auto& [tag, value] : tags.value_or(Store::Tags{}))
            if (tag != date)
                std::visit([&](const auto& held) { contents += fmt::format("{}={}\n", tag, held); }, value);
        return contents;
    }

    [[nodiscard]] static std::uint64_t hashOf(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char c : text)
            hash = (hash ^ std::uint8_t(c)) * 0x100000001b3;
        return hash;
    }
};

TEST_F(SaveContentsPlay, ABuiltUpBaseSavesAndReloadsAsItAlwaysHas) {
    begin(30000);
    buildAndEquip();
    SaveLinks::saveGame("written");
    const std::string written = contentsOf("written");
    EXPECT_EQ(fmt::format("{:016x}", hashOf(written)), "416b16bbbdf0daab") << written;

    saveAndLoad();
    SaveLinks::saveGame("reloaded");
    const std::string reloaded = contentsOf("reloaded");
    EXPECT_EQ(fmt::format("{:016x}", hashOf(reloaded)), "60bfbb077276b9e9") << reloaded;
}

} // namespace
} // namespace lw
