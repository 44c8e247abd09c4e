#include "engine/store/file_format.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/control/save_links.h"
#include "game/saves/obfuscated_save_tag_names.h"
#include "support/workshop_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace lw {
namespace {

// What a save of a base that has been built up and equipped holds, down to the last value. The texts were taken from
// saves of this very base, so a changed line means that a save now holds something else: either a field has stopped
// reaching its record, or an old save no longer loads as it did.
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

    // Every value of the save but its date, one a line: under its record's index, if it has one, and its plain tag,
    // in that order.
    [[nodiscard]] std::string contentsOf(std::string_view saveName) const {
        std::ifstream file(dataFolder.path() / UniqueSaveManager::fileNameOf(saveName), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const std::optional<Store::Tags> tags = Store::decodeFile(bytes, "Vomelquin");
        EXPECT_TRUE(tags) << saveName;
        std::map<std::string, std::string> plainOf;
        for (const auto& [plain, stored] : ObfuscatedSaveTagNames::tagToObfuscatedNameMap())
            plainOf.emplace(stored, plain);
        std::map<std::pair<int, std::string>, std::string> lines;
        for (const auto& [tag, value] : tags.value_or(Store::Tags{})) {
            // A stored tag holds no digits, so those at the end are the index.
            const std::size_t digits = tag.find_last_not_of("0123456789") + 1;
            const int index = digits == tag.size() ? -1 : std::stoi(tag.substr(digits));
            const std::string& plain = plainOf.at(tag.substr(0, digits));
            if (plain != "saveDate")
                std::visit([&](const auto& held) { lines[{index, plain}] = fmt::format("{}", held); }, value);
        }
        std::string contents;
        for (const auto& [key, value] : lines)
            contents += fmt::format("{}{}={}\n", key.first < 0 ? "" : fmt::format("{} ", key.first), key.second, value);
        return contents;
    }

    // What the save held when the test was written, in save_contents/ beside it.
    [[nodiscard]] static std::filesystem::path expectedFile(std::string_view saveName) {
        return std::filesystem::path(LONGWATCH_TESTS_FOLDER) / "play/save_contents" / (std::string(saveName) + ".txt");
    }

    [[nodiscard]] static std::string expectedContents(std::string_view saveName) {
        std::ifstream file(expectedFile(saveName));
        EXPECT_TRUE(file) << saveName;
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // With LONGWATCH_WRITE_SAVE_CONTENTS set, the texts are written afresh from this save instead, for a change that
    // is meant to change what a save holds; the difference then shows in the change itself.
    [[nodiscard]] testing::AssertionResult holdsAsBefore(std::string_view saveName) const {
        const std::string contents = contentsOf(saveName);
        if (std::getenv("LONGWATCH_WRITE_SAVE_CONTENTS")) {
            std::ofstream(expectedFile(saveName), std::ios::binary) << contents;
            return testing::AssertionSuccess();
        }
        return holdsAsBefore(contents, expectedContents(saveName));
    }

    // A failure lists the lines that the save no longer holds, marked -, and those that it holds instead, marked +.
    [[nodiscard]] static testing::AssertionResult holdsAsBefore(const std::string& contents,
                                                                const std::string& expected) {
        const auto linesOf = [](const std::string& text) {
            std::set<std::string> lines;
            std::istringstream stream(text);
            for (std::string line; std::getline(stream, line);)
                lines.insert(line);
            return lines;
        };
        const std::set<std::string> now = linesOf(contents), before = linesOf(expected);
        testing::AssertionResult result = now == before ? testing::AssertionSuccess() : testing::AssertionFailure();
        std::ranges::for_each(before, [&](const std::string& line) {
            if (!now.contains(line))
                result << "\n-" << line;
        });
        std::ranges::for_each(now, [&](const std::string& line) {
            if (!before.contains(line))
                result << "\n+" << line;
        });
        return result;
    }
};

TEST_F(SaveContentsPlay, ABuiltUpBaseSavesAndReloadsAsItAlwaysHas) {
    begin(30000);
    buildAndEquip();
    SaveLinks::saveGame("written");
    EXPECT_TRUE(holdsAsBefore("written"));

    saveAndLoad();
    SaveLinks::saveGame("reloaded");
    EXPECT_TRUE(holdsAsBefore("reloaded"));
}

} // namespace
} // namespace lw
