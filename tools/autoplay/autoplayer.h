#pragma once

#include "drive/driver.h"
#include "game/marines/squad_size.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lw {

class MarineScriptNew;
class ObstacleScript;
struct ShopItem;

// Plays the campaign as a steady player would: it starts each wave, grants the marines' requests, sends idle marines
// at the nearest nest and the trapped miners' mine, and moves on to the next wave or retries the last. It reads any
// state it likes, but acts only through what the player's taps and orders call.
class Autoplayer {
public:
    struct Options {
        int firstWave = 1;
        int lastWave = 30;
        // Only starts the waves and answers what must be answered.
        bool idle = false;
        // A wave failed this often more ends the run.
        int retryLimit = 4;
        // Prints the squad's states every ten seconds of a wave.
        bool trace = false;
        // With the trace, a picture of the fight from the drone, which follows the third marine.
        std::filesystem::path shots;
    };

    struct WaveResult {
        int wave = 0;
        bool won = false;
        int retries = 0;
        int credits = 0;
        int doorHealth = 0;
        int marinesAlive = 0;
        float seconds = 0;
        // What the last try cost: marines who fell (some of them revived), sentry guns destroyed, and the health lost
        // by the guns and the door.
        int marinesFallen = 0;
        int gunsLost = 0;
        int structureDamage = 0;
        // Credits spent on mending the defences in the try's build phase and combat: repairs of the guns and the
        // door, and reloads of the guns. What the build phase mends is what the wave before left.
        int mendingCredits = 0;
    };

    Autoplayer(Driver& driver, Options options) : driver(driver), options(options) {}

    // Prints a row for each wave and returns the number won.
    int run();

private:
    enum class Outcome { Won, Failed, Stuck };

    Outcome playWave();
    void meetTheRescue();
    void prepareDefences();
    [[nodiscard]] bool endWindowShown() const;
    void trace();
    void watchTheLosses();
    void treatTheSquad();
    void reviveTheFallen();
    void startCombat();
    void command();
    void sendIdleMarinesAtNests();
    void repairTheDoor();
    void mendSelection(bool reload);
    void upgradeKit();
    void serviceTheGuns(float below = 1);
    void buildSentryGuns();
    void buyTheLazarusChamber();
    bool buyAndPlace(const std::string& kind, Vec3 site);
    void openShopPage(const ShopItem& item);
    void stockGrenades();
    void chooseWeapons();
    void patchUpTheWounded();
    void fetchTrappedMiners();
    [[nodiscard]] static bool isRescueUnderWay();
    [[nodiscard]] static std::vector<Ref<MarineScriptNew>> escorts();
    void answerRequests();
    [[nodiscard]] WaveResult tally(int wave, bool won, int retries, float seconds) const;
    void advance(bool won);

    Driver& driver;
    Options options;
    float lastServiced = 0;

    // What watchTheLosses saw at the last look: the health of each gun and of the door, and whether each marine was
    // down; and what the try has cost so far.
    struct Watched {
        Ref<ObstacleScript> structure;
        int health = 0;
    };
    std::vector<Watched> watched;
    std::array<bool, SQUAD_SIZE> wasDown{};
    int marinesFallen = 0;
    int gunsLost = 0;
    int structureDamage = 0;
    int mendingCredits = 0;
};

} // namespace lw
