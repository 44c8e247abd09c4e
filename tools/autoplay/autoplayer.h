#pragma once

#include "drive/driver.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lw {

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
    void treatTheSquad();
    void startCombat();
    void command();
    void sendIdleMarinesAtNests();
    void repairTheDoor();
    void upgradeKit();
    void serviceTheGuns();
    void buildSentryGuns();
    void buyTheLazarusChamber();
    bool buyAndPlace(const std::string& kind, Vec3 site);
    void openShopPage(const ShopItem& item);
    void stockGrenades();
    void chooseWeapons();
    void patchUpTheWounded();
    void fetchTrappedMiners();
    void answerRequests();
    [[nodiscard]] WaveResult tally(int wave, bool won, int retries, float seconds) const;
    void advance(bool won);

    Driver& driver;
    Options options;
    float lastServiced = 0;
};

} // namespace lw
